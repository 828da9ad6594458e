#! --now 2027-03-01T09:00:00 --seed 33
# Two rules that hold in the same frame are shown one after another in index order: 7 (ten
# taps on the heart) first, 8 (fifty on the butterfly) once 7 is confirmed and its screen has
# gone.
set pref Achievement0 = 1
set pref timesHeartPressed = 10
set pref timesButterflyPressed = 50
restart
wait 1.2
tap-at 540 960
wait 0.6
expect text NotificationAchievement/1 = "Heartbeat"
tap ConfirmAchievementButton
frames 2
expect pref Achievement7 = 1
expect pref Achievement8 = 0
wait 1.2
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Flutter By"
wait 0.2
tap ConfirmAchievementButton
wait 1.2
expect pref Achievement8 = 1
expect active AchievementNotificationScreen = false
