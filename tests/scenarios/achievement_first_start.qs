#! --now 2027-03-01T09:00:00 --seed 31
# The very first start earns achievement 0. Its screen waits under the quote screen and
# enters only once the quote is tapped away; the achievement is saved only when confirmed,
# and a confirmed achievement is not shown again.
frames 30
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Hello, Quillory!"
expect pref Achievement0 = 0
wait 1.0
expect no-event "sound: Applause"
tap-at 540 960
frames 2
expect event "sound: Applause"
# A tap while the entrance still plays is ignored.
tap ConfirmAchievementButton
wait 0.6
expect pref Achievement0 = 0
expect active AchievementNotificationScreen = true
expect interactable ConfirmAchievementButton = true
tap ConfirmAchievementButton
expect interactable ConfirmAchievementButton = false
expect interactable NotificationAchievementIndicator = false
frames 2
expect pref Achievement0 = 1
wait 1.0
expect active AchievementNotificationScreen = false
restart
wait 1.2
tap-at 540 960
wait 1.0
expect active AchievementNotificationScreen = false
expect pref Achievement0 = 1
