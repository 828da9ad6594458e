#! --now 2027-03-01T09:00:00 --seed 38
# Rule 25: a heart completed in the dark theme without a switch since the wait was entered.
# Once confirmed it stays earned through its saved state, after a switch of theme and after
# the Thing changed.
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
set pref Achievement1 = 1
set pref Achievement13 = 1
set pref Achievement48 = 1
set pref timesHeartCompleted = 1
set pref darkmode = 1
set pref darkmodeDiscovered = 1
set pref darkModeSwitchedSinceEntering = 0
set pref currentThing = "heart"
set pref firstTime = 1
set pref days = 6
set pref timesButtonPressed = 7
set pref n = 8.0
set pref thingComplete = 1
set pref daysSinceLast = 0
set pref lastDay = "2027-03-01"
restart
frames 2
expect pref darkmodeEnabled = 1
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Heart in the Dark"
wait 1.2
tap-at 540 960
wait 0.6
tap ConfirmAchievementButton
wait 1.2
expect pref Achievement25 = 1
tap MenuButton
wait 0.6
tap DarkModeButton
expect pref darkmodeEnabled = 0
expect pref darkModeSwitchedSinceEntering = 1
tap FlowerButton
tap FlowerButton
expect pref currentThing = "flower"
restart
wait 1.2
tap-at 540 960
wait 1.0
expect active AchievementNotificationScreen = false
expect pref Achievement25 = 1
