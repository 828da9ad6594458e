#! --now 2027-03-01T09:00:00 --seed 4
# Thirteen days for the eight hearts: only every other press moves the Thing on.
# The dot records are earned already, so no notification covers the evolve button.
set pref Achievement18 = 1
set pref Achievement22 = 1
restart
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 13
key enter
frames 2
tap Button
expect pref timesButtonPressed = 1
expect pref n = 1.0
clock +1d
frames 2
tap Button
expect pref n = 2.0
clock +1d
frames 2
tap Button
expect pref n = 2.0
clock +1d
frames 2
tap Button
expect pref n = 3.0
# Unspent dots pile up without a limit.
clock +5d
frames 2
expect pref daysSinceLast = 5
tap Button
frames 2
tap Button
expect pref daysSinceLast = 3
expect pref n = 4.0
