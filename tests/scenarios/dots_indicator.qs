#! --now 2027-03-01T09:00:00 --seed 24
# More dots than the row shows: every dot lights and the indicator tells the true number.
set pref firstTime = 1
set pref days = 20
set pref daysSinceLast = 12
set pref lastDay = "2027-03-01"
# The dot records are earned already, so no notification covers the row.
set pref Achievement18 = 1
set pref Achievement22 = 1
set pref Achievement27 = 1
set pref Achievement42 = 1
restart
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
expect active NotificationDotsIndicator = true
expect text NotificationDotsIndicator = "12 Evolution Dots"
expect interactable Button = true
# Spending dots below the row's length takes the indicator away.
tap Button
tap Button
tap Button
tap Button
tap Button
tap Button
wait 1.0
expect active NotificationDotsIndicator = false
expect pref daysSinceLast = 6
