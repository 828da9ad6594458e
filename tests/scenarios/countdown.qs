#! --now 2027-03-01T21:14:05 --seed 25
# The countdown shows the time left until midnight while a run is on.
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
expect active "Countdown until" = false
tap InputField
type 6
key enter
frames 1
expect active "Countdown until" = true
clock set 2027-03-01T21:14:05
frames 1
expect text Countdown = "2h 45min 54s"
clock set 2027-03-01T23:59:59
frames 1
expect text Countdown = "0h 0min 0s"
