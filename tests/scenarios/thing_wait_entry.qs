#! --now 2027-03-01T09:00:00 --seed 2
# What the wait field makes of what is typed into it. The heart has eight images, so its
# shortest wait is six days.
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap InputField
# Letters do nothing visible at all, and store nothing.
type abc
key enter
frames 2
expect no-event "sound: Error"
expect pref finishDate = ""
# Neither does a decimal.
tap InputField
key backspace
key backspace
key backspace
type 2.5
key enter
frames 2
expect no-event "sound: Error"
expect pref finishDate = ""
# A negative number reads as a number and is refused by the minimum.
tap InputField
key backspace
key backspace
key backspace
type -3
key enter
expect event "sound: Error"
expect pref finishDate = "2027-02-26"
expect pref firstTime = 0
# Five days are too few: the error flashes, "finishDate" is written, nothing else.
tap InputField
key backspace
key backspace
type 5
key enter
expect event "sound: Error"
expect pref finishDate = "2027-03-06"
expect pref firstTime = 0
expect pref days = 0
expect active InputField = true
# Blanks around a number are fine: " 7 " waits seven days.
tap InputField
key backspace
type " 7 "
key enter
expect pref firstTime = 1
expect pref days = 7
expect pref finishDate = "2027-03-08"
expect pref daysSinceLast = 1
expect pref darkModeSwitchedSinceEntering = 0
expect active InputField = false
frames 2
expect interactable Button = true
