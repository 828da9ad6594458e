#! --now 2027-03-01T09:00:00 --seed 34
# Rule 10 asks for 92 taps on a kimon: 91 earns nothing, the 92nd tap earns it. Rule 33 the
# same at 2917.
set pref Achievement0 = 1
set pref rateMessageDismissed = 1
set pref currentThing = "kimon"
set pref timesKimonPressed = 91
restart
wait 1.2
tap-at 540 960
wait 1.0
expect active AchievementNotificationScreen = false
# The first stage of the kimon sits low in its square: a point below the Thing's middle.
tap Thing 0 -110
expect pref timesKimonPressed = 92
frames 2
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Kimon Tickler"
wait 0.6
tap ConfirmAchievementButton
wait 1.2
expect pref Achievement10 = 1
set pref Achievement21 = 1
set pref timesKimonPressed = 2916
restart
wait 1.2
tap-at 540 960
wait 1.0
expect active AchievementNotificationScreen = false
tap Thing 0 -110
expect pref timesKimonPressed = 2917
frames 2
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Kimon Forever"
