#! --now 2027-03-01T12:00:00 --seed 5
# Left in a minigame, the player still gets tomorrow's reminder: the minigame has no main
# screen, so the text is read from the saved game. Back and again on the main screen, that
# screen's manager schedules and cancels as before, once each.
set pref language = "French"
set pref firstTime = 1
set pref days = 6
set pref n = 1.0
set pref finishDate = "2027-03-07"
set pref lastDay = "2027-03-01"
restart
wait 1.3
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
expect scene "Heart Minigame"
pause
expect event notify schedule id=1 delay_ms=
expect event title="Vous avez reçu 1 Evolution Dot !" message="Allez évoluer votre Truc maintenant !"
resume
expect event notify cancel id=1
expect no-event notify schedule
set pref thingComplete = 1
pause
expect event title="Votre Truc ne progresse pas !"
resume
expect event notify cancel id=1
tap ExitButton
expect scene Standard
frames 2
pause
expect event notify schedule id=1
expect no-event notify schedule
resume
expect event notify cancel id=1
expect no-event notify cancel
tap MenuButton
wait 0.5
tap MinigameButton
expect scene "Heart Minigame"
# Closing the game in the minigame leaves the reminder too.
restart
frames 2
expect event notify schedule id=1
expect event notify cancel id=1
