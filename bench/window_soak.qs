#! --now 2027-03-01T09:00:00 --seed 7
# The windowed soak (window_soak_bench): the lines up to "# round" make a player mid-run who has
# seen everything once (every achievement earned, the rating asked), past the quote screen; the
# lines after it are one round through every screen, which the soak plays again and again.
# CTest plays it once headless, so it keeps up with the game.
set pref rateMessageDismissed = 1
set pref minigameIntrosSeen = 63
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
set pref Achievement49 = 1
set pref firstTime = 1
set pref days = 9
set pref daysSinceLast = 1
set pref timesButtonPressed = 2
set pref n = 3.0
set pref lastDay = "2027-03-01"
restart
wait 1.3
tap-at 540 960
wait 1.0
# round
# The Thing wiggles; the menu and each screen it opens; the theme there and back; a language
# there and back.
tap Thing
wait 0.5
tap MenuButton
wait 0.4
tap AchievementsButton
wait 0.5
wheel AchievementsScroll 5
wait 0.4
tap AchievementsClose
wait 0.4
tap ShelfButton
wait 0.5
tap ShelfClose
wait 0.4
tap SettingsButton
wait 0.5
key escape
wait 0.4
tap HelpButton
wait 0.5
tap HelpClose
wait 0.4
tap DarkModeButton
wait 0.6
tap DarkModeButton
wait 0.6
tap Deutsch
wait 0.4
tap English
wait 0.4
key escape
wait 0.4
# Every minigame, the heart last: the next round starts on a heart, whose middle a tap hits.
set pref currentThing = "butterfly"
tap MenuButton
wait 0.4
tap MinigameButton
wait 1.2
key escape
wait 0.5
set pref currentThing = "kimon"
tap MenuButton
wait 0.4
tap MinigameButton
wait 1.2
key escape
wait 0.5
set pref currentThing = "flower"
tap MenuButton
wait 0.4
tap MinigameButton
wait 1.2
key escape
wait 0.5
set pref currentThing = "egg"
tap MenuButton
wait 0.4
tap MinigameButton
wait 1.2
key escape
wait 0.5
set pref currentThing = "cake"
tap MenuButton
wait 0.4
tap MinigameButton
wait 1.2
key escape
wait 0.5
set pref currentThing = "heart"
tap MenuButton
wait 0.4
tap MinigameButton
wait 1.2
key escape
wait 0.5
