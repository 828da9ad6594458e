#! --now 2027-03-01T09:00:00 --seed 35
# The dot records: two waiting dots earn nothing, three earn 18; twenty earn 22, 27, 42 and 46,
# shown one after another in that order.
set pref Achievement0 = 1
set pref firstTime = 1
set pref days = 40
set pref timesButtonPressed = 1
set pref n = 1.0
set pref daysSinceLast = 2
set pref lastDay = "2027-03-01"
restart
wait 1.2
tap-at 540 960
wait 1.0
expect pref notificationDotHighScore = 2
expect active AchievementNotificationScreen = false
clock +1d
frames 3
expect pref daysSinceLast = 3
expect pref notificationDotHighScore = 3
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Saving Up"
wait 0.6
tap ConfirmAchievementButton
wait 1.2
expect pref Achievement18 = 1
clock +17d
frames 3
expect pref notificationDotHighScore = 20
expect text NotificationAchievement/1 = "Dot Collector"
wait 0.6
tap ConfirmAchievementButton
wait 1.2
expect text NotificationAchievement/1 = "Dot Hoarder"
wait 0.4
tap ConfirmAchievementButton
wait 1.2
expect text NotificationAchievement/1 = "Dot Treasure"
wait 0.4
tap ConfirmAchievementButton
wait 1.2
expect text NotificationAchievement/1 = "Dot Mountain"
wait 0.4
tap ConfirmAchievementButton
wait 1.2
expect active AchievementNotificationScreen = false
expect pref Achievement22 = 1
expect pref Achievement27 = 1
expect pref Achievement42 = 1
expect pref Achievement46 = 1
# Spending dots keeps the record.
tap Button
frames 2
expect pref notificationDotHighScore = 20
