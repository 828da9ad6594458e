#! --now 2027-03-01T09:00:00 --seed 5
# The menu's Play card loads the minigame of the current kind; the exit button and the back
# key bring the main screen back, and only the app's first main scene shows the quotation.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
expect active QuoteScreen = true
wait 1.3
tap-at 540 960
wait 0.6
expect active QuoteScreen = false
# A fresh Thing is a heart.
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
expect scene "Heart Minigame"
expect event "scene: Heart Minigame"
tap ExitButton
expect scene Standard
expect active QuoteScreen = false
expect active Countdown = true
# The back key in a minigame returns at once; on the main screen it leaves the scene alone.
set pref currentThing = "kimon"
tap MenuButton
wait 0.5
tap MinigameButton
# Its goal first, once.
tap MinigameIntroPlay
expect scene "Kimon Minigame"
key escape
expect scene Standard
expect active QuoteScreen = false
# A kind without a minigame loads nothing and the menu stays open.
set pref currentThing = "wine"
tap MenuButton
wait 0.5
tap MinigameButton
frames 2
expect scene Standard
expect active EscapeButton = true
set pref currentThing = "Heart"
tap MinigameButton
frames 2
expect scene Standard
# Every kind has its scene.
set pref currentThing = "butterfly"
tap MinigameButton
# Its goal first, once.
tap MinigameIntroPlay
expect scene "Butterfly Minigame"
key escape
set pref currentThing = "flower"
tap MenuButton
wait 0.5
tap MinigameButton
# Its goal first, once.
tap MinigameIntroPlay
expect scene "Flower Minigame"
key escape
set pref currentThing = "egg"
tap MenuButton
wait 0.5
tap MinigameButton
# Its goal first, once.
tap MinigameIntroPlay
expect scene "Egg Minigame"
key escape
set pref currentThing = "cake"
tap MenuButton
wait 0.5
tap MinigameButton
# Its goal first, once.
tap MinigameIntroPlay
expect scene "Cake Minigame"
tap ExitButton
expect scene Standard
# Still one surviving shell after all those loads, and a new start shows the quotation again.
frames 2
restart
expect active QuoteScreen = true
