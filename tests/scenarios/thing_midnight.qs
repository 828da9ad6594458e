#! --now 2027-03-01T23:59:30 --seed 5
# The app stays open across midnight: the new day is noticed in the first frame after it.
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
tap Button
expect pref daysSinceLast = 0
expect pref lastDay = "2027-03-01"
wait 20
expect pref daysSinceLast = 0
wait 10
expect pref lastDay = "2027-03-02"
expect pref daysSinceLast = 1
expect interactable Button = true
