#! --now 2027-03-01T09:00:00 --seed 3
# The exit button leaves a minigame at once, also while its ending plays, and the main screen
# comes back without the quotation.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
set pref currentThing = "kimon"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
frames 2
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
tap-world Kimon 0 3
expect text Balls = "x0"
expect state Score = "Kimon GameOver"
wait 2
expect scene "Kimon Minigame"
tap ExitButton
expect scene Standard
expect active QuoteScreen = false
expect event "scene: Standard"
