#! --now 2027-03-01T09:00:00 --seed 3
# Three Things finished one after the other go on the shelf, newest first with the day each was
# finished and its wait. A restart and the full reset of the achievements keep them; clearing
# the shelf asks for a second press.
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
set pref Achievement13 = 1
set pref Achievement1 = 1
set pref Achievement5 = 1
set pref Achievement25 = 1
set pref Achievement48 = 1
set pref currentThing = "heart"
set pref firstTime = 1
set pref days = 6
set pref timesButtonPressed = 6
set pref n = 7.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-01"
restart
wait 1.2
tap-at 540 960
wait 0.6
# The shelf is empty before the first Thing is finished, and says how to fill it.
tap MenuButton
wait 0.6
tap ShelfButton
wait 0.6
expect active ShelfEmpty = true
expect active ClearShelfButton = false
tap ShelfClose
wait 0.6
tap MenuButton
wait 0.6
tap Button
frames 2
expect pref thingComplete = 1
# The heart's last press: its notification is already earned, so nothing covers the screen.
tap MenuButton
wait 0.6
tap ResetButton
tap ResetButton
expect pref thingComplete = 0
tap MenuButton
wait 0.6
# The next day an egg, nearly grown, gets its last press.
clock +1d
set pref currentThing = "egg"
set pref firstTime = 1
set pref days = 4
set pref timesButtonPressed = 4
set pref n = 5.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-02"
restart
wait 1.2
tap-at 540 960
wait 0.6
tap Button
frames 2
expect pref thingComplete = 1
# Two days later a heart in the dark theme, which ends on the dark heart's picture.
clock +2d
set pref darkmode = 1
set pref currentThing = "heart"
set pref firstTime = 1
set pref thingComplete = 0
set pref days = 9
set pref timesButtonPressed = 9
set pref n = 7.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-04"
restart
wait 1.2
tap-at 540 960
wait 0.6
tap Button
frames 2
expect pref thingComplete = 1
# Two hearts finished earn an achievement, announced at once.
wait 1.2
tap ConfirmAchievementButton
wait 1.2
tap MenuButton
wait 0.6
tap ShelfButton
wait 0.6
expect active ShelfEmpty = false
# Each card: its picture, the kind, the day it was finished and its wait.
expect text ShelfThing0/1 = "Heart"
expect text ShelfThing0/2 = "Finished on March 4, 2027"
expect text ShelfThing0/3 = "Grown in 9 days"
expect sprite ShelfThing0/0 = "sprites/things/heart_dark/heart_dark_8.svg"
expect text ShelfThing1/1 = "Egg"
expect text ShelfThing1/2 = "Finished on March 2, 2027"
expect text ShelfThing1/3 = "Grown in 4 days"
expect text ShelfThing2/1 = "Heart"
expect text ShelfThing2/2 = "Finished on March 1, 2027"
expect text ShelfThing2/3 = "Grown in 6 days"
expect exists ShelfThing3 = false
# A restart keeps the shelf.
restart
wait 1.2
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.6
tap ShelfButton
wait 0.6
expect text ShelfThing0/2 = "Finished on March 4, 2027"
expect text ShelfThing2/3 = "Grown in 6 days"
tap ShelfClose
wait 0.6
# So does the full reset of the achievements.
tap AchievementsButton
wait 0.6
wheel AchievementsScroll -200
wait 0.5
tap ResetAllButton
tap ResetAllButton
expect pref timesHeartCompleted = 0
tap AchievementsClose
# Earned again at once: the first start's and the dark theme's achievements.
wait 1.2
tap ConfirmAchievementButton
wait 1.2
tap ConfirmAchievementButton
wait 1.2
tap ShelfButton
wait 0.6
expect text ShelfThing1/1 = "Egg"
expect text ShelfThing2/2 = "Finished on March 1, 2027"
# Clearing asks twice: the first press only asks.
tap ClearShelfButton
expect text ClearShelfButton/0 = "Confirm"
frames 2
expect active ShelfThing0 = true
tap ClearShelfButton
frames 2
expect pref shelf = ""
expect active ShelfEmpty = true
expect exists ShelfThing0 = false
expect active ClearShelfButton = false
