#! --now 2027-03-01T09:00:00 --seed 3
# The shortest wait, played day by day: every press advances, the last one on the finish date
# completes the heart.
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 6
key enter
expect pref finishDate = "2027-03-07"
frames 2
tap Button
expect pref n = 2.0
expect pref daysSinceLast = 0
frames 2
expect interactable Button = false
clock +1d
frames 2
expect pref daysSinceLast = 1
tap Button
expect pref n = 3.0
clock +1d
frames 2
tap Button
clock +1d
frames 2
tap Button
clock +1d
frames 2
tap Button
clock +1d
frames 2
tap Button
expect pref n = 7.0
expect pref thingComplete = 0
expect active Complete = false
clock +1d
frames 2
expect pref lastDay = "2027-03-07"
# Seven days with the game open are a week in a row: that achievement, confirmed.
wait 1.0
tap ConfirmAchievementButton
wait 1.0
tap Button
expect pref n = 8.0
expect pref thingComplete = 1
expect pref timesButtonPressed = 7
expect active Complete = true
frames 2
expect interactable Button = false
expect active "Countdown until" = false
# Days still count once complete, but nothing can be pressed.
clock +1d
frames 2
expect pref daysSinceLast = 1
expect interactable Button = false
