#! --now 2027-03-01T09:00:00 --seed 32
# An achievement still on its screen when the game ends was never saved: the next start
# shows it again, and from that start on it can be confirmed.
wait 1.2
tap-at 540 960
wait 0.6
expect active AchievementNotificationScreen = true
restart
expect pref Achievement0 = 0
frames 5
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Hello, Quillory!"
wait 1.2
tap-at 540 960
wait 0.6
tap ConfirmAchievementButton
wait 1.0
expect pref Achievement0 = 1
expect active AchievementNotificationScreen = false
