#! --now 2027-03-01T09:00:00 --seed 7
# Once complete, turning the clock back changes nothing but the day of the last credit. The
# egg has six images: a wait of four days.
set pref currentThing = "egg"
restart
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 4
key enter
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
clock +1d
frames 2
tap Button
expect pref thingComplete = 1
expect pref n = 6.0
clock -2d
frames 2
expect pref thingComplete = 1
expect pref n = 6.0
expect pref timesButtonPressed = 5
expect pref lastDay = "2027-03-03"
