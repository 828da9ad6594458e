#! --now 2027-03-01T09:00:00 --seed 26
# A tap wiggles the Thing at rest; taps during a wiggle do nothing.
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap Thing
expect event "sound: Wiggle"
tap Thing
expect no-event "sound: Wiggle"
wait 0.5
tap Thing
expect event "sound: Wiggle"
