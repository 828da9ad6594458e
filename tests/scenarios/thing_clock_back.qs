#! --now 2027-03-10T12:00:00 --seed 6
# Turning the device clock back right after an entry (no press yet, one dot) ends the run.
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 6
key enter
frames 2
clock -1d
frames 2
expect pref firstTime = 0
expect pref days = 0
expect pref daysSinceLast = 1
expect pref lastDay = "2027-03-09"
expect active InputField = true
expect interactable Button = false
# A new run: two presses on two days, then five dots unspent.
clock +1d
frames 2
tap InputField
key backspace
type 6
key enter
frames 2
tap Button
clock +1d
frames 2
tap Button
expect pref timesButtonPressed = 2
expect pref n = 3.0
clock +5d
frames 2
expect pref daysSinceLast = 5
# Back by less than a day: the same date, nothing changes.
clock -2h
frames 2
expect pref daysSinceLast = 5
expect pref timesButtonPressed = 2
# Back three days: two steps back, dots 5 -> 4 -> 3 and then kept at 3.
clock -3d
frames 2
expect pref timesButtonPressed = 0
expect pref n = 1.0
expect pref daysSinceLast = 3
expect pref lastDay = "2027-03-13"
expect pref firstTime = 1
