#! --now 2027-03-01T09:00:00 --seed 21
# The quote screen cannot be tapped away in its first 1.15 seconds; a tap after that removes
# it. The rating request shows from the second start on, and never again once answered.
frames 30
tap-at 540 960
frames 2
expect active QuoteScreen = true
wait 0.5
tap-at 540 960
frames 2
expect active QuoteScreen = true
wait 0.3
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
expect active QuoteScreen = false
expect active RateMessage = false
expect pref appOpenedBefore = 1
restart
expect active QuoteScreen = true
wait 1.2
tap-at 540 960
wait 0.6
expect active RateMessage = true
tap RateLaterButton
expect active RateMessage = false
expect pref rateMessageDismissed = 1
restart
wait 1.2
tap-at 540 960
wait 0.6
expect active RateMessage = false
