#! --now 2027-03-01T09:00:00 --seed 3
# From the second start on the game asks for a rating. "Rate now" opens the game's page in the
# store app and the request never comes back.
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
restart
wait 1.2
tap-at 540 960
wait 0.6
expect active RateMessage = true
tap RateNowButton
frames 2
expect event url: market://details?id=
expect active RateMessage = false
expect pref rateMessageDismissed = 1
restart
wait 1.2
tap-at 540 960
wait 0.6
expect active RateMessage = false
# The menu's rate control does the same.
tap MenuButton
wait 0.5
tap RateButton
frames 2
expect event url: market://details?id=
restart
wait 1.2
tap-at 540 960
wait 0.6
expect active RateMessage = false
