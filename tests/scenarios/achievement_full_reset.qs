#! --now 2027-03-01T09:00:00 --seed 37
# The full reset from the achievements screen, behind the same two presses as the Thing's
# reset: with 49 of 50 earned and the dark theme on it sets the reset flag, keeps the theme's
# discovery, clears every counter and achievement and starts the Thing over; then 0, 13 and
# 14 are shown again in that order.
set pref rateMessageDismissed = 1
set pref darkmode = 1
set pref darkmodeDiscovered = 1
set pref timesHeartPressed = 12000
set pref timesHeartCompleted = 3
set pref notificationDotHighScore = 21
set pref daysInRow = 4
set pref daysInRowHighScore = 40
set pref resettedCompleteThing = 1
set pref currentThing = "heart"
set pref firstTime = 1
set pref days = 8
set pref timesButtonPressed = 3
set pref n = 3.0
set pref daysSinceLast = 0
set pref lastDay = "2027-03-01"
set pref Achievement0 = 1
set pref Achievement1 = 1
set pref Achievement2 = 1
set pref Achievement3 = 1
set pref Achievement4 = 1
set pref Achievement5 = 1
set pref Achievement6 = 1
set pref Achievement7 = 1
set pref Achievement8 = 1
set pref Achievement9 = 1
set pref Achievement10 = 1
set pref Achievement11 = 1
set pref Achievement12 = 1
set pref Achievement13 = 1
set pref Achievement14 = 1
set pref Achievement15 = 1
set pref Achievement16 = 1
set pref Achievement17 = 1
set pref Achievement18 = 1
set pref Achievement19 = 1
set pref Achievement20 = 1
set pref Achievement21 = 1
set pref Achievement22 = 1
set pref Achievement23 = 1
set pref Achievement24 = 1
set pref Achievement25 = 1
set pref Achievement26 = 1
set pref Achievement27 = 1
set pref Achievement28 = 1
set pref Achievement29 = 1
set pref Achievement30 = 1
set pref Achievement31 = 1
set pref Achievement32 = 1
set pref Achievement33 = 1
set pref Achievement34 = 1
set pref Achievement35 = 1
set pref Achievement36 = 1
set pref Achievement37 = 1
set pref Achievement38 = 1
set pref Achievement39 = 1
set pref Achievement40 = 1
set pref Achievement41 = 1
set pref Achievement42 = 1
set pref Achievement43 = 1
set pref Achievement44 = 1
set pref Achievement45 = 1
set pref Achievement46 = 1
set pref Achievement47 = 1
set pref Achievement48 = 1
restart
wait 1.2
tap-at 540 960
wait 1.0
expect active AchievementNotificationScreen = false
tap MenuButton
wait 0.6
tap AchievementsButton
wait 0.6
expect text AchievementsCounter/0 = "49 / 50"
wheel AchievementsScroll -200
wait 0.5
tap ResetAllButton
expect text ResetAllButton/0 = "Confirm"
expect pref Achievement5 = 1
tap ResetAllButton
frames 2
expect text ResetAllButton/0 = "Reset all achievements"
expect pref resetAllAchievementAchieved = 1
expect pref darkmodeDiscovered = 1
expect pref darkmode = 1
expect pref timesHeartPressed = 0
expect pref timesHeartCompleted = 0
# The Thing starts over with its one dot on offer, which the cleared record counts at once.
expect pref notificationDotHighScore = 1
expect pref daysInRow = 1
expect pref daysInRowHighScore = 1
expect pref resettedCompleteThing = 0
expect pref shared = 0
expect pref Achievement5 = 0
expect pref Achievement48 = 0
expect pref firstTime = 0
expect pref days = 0
expect pref lastTimeOpened = "2027-03-01"
expect active InputField = true
expect text NotificationAchievement/1 = "Hello, Quillory!"
wait 0.6
tap ConfirmAchievementButton
wait 1.2
expect text NotificationAchievement/1 = "Night Owl"
wait 0.4
tap ConfirmAchievementButton
wait 1.2
expect text NotificationAchievement/1 = "Clean Slate"
wait 0.4
tap ConfirmAchievementButton
wait 1.2
expect active AchievementNotificationScreen = false
expect text AchievementsCounter/0 = "3 / 50"
# A second reset, with three earned and the bright theme, clears the flag and the discovery.
key escape
wait 0.6
tap DarkModeButton
expect pref darkmode = 0
key escape
wait 0.6
tap AchievementsButton
wait 0.6
wheel AchievementsScroll -200
wait 0.5
tap ResetAllButton
tap ResetAllButton
frames 2
expect pref resetAllAchievementAchieved = 0
expect pref darkmodeDiscovered = 0
expect pref Achievement13 = 0
