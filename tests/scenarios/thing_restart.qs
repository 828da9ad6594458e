#! --now 2027-03-01T09:00:00 --seed 8
# A restart in the middle of a run keeps every key.
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 9
key enter
frames 2
tap Button
clock +1d
frames 2
tap Button
clock +2d
frames 2
expect pref daysSinceLast = 2
restart
frames 2
expect pref firstTime = 1
expect pref days = 9
expect pref timesButtonPressed = 2
expect pref n = 2.0
expect pref daysSinceLast = 2
expect pref lastDay = "2027-03-04"
expect pref finishDate = "2027-03-10"
expect pref currentThing = "heart"
expect active InputField = false
expect interactable Button = true
