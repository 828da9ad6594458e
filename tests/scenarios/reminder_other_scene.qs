#! --now 2027-03-01T12:00:00 --seed 3 --scene world-sample
# Left in a scene without the main screen (as in a minigame), the reminder still comes: its
# text is read from the saved game.
set pref firstTime = 1
set pref days = 6
set pref language = "German"
frames 2
# Started there, the game cancels what its last run left.
expect event notify cancel id=1
expect event notify clear
pause
expect event notify schedule id=1 delay_ms=89999967 title="Du hast einen Evolution Dot bekommen!" message="Entwickle dein Ding jetzt!"
resume
expect event notify cancel id=1
set pref thingComplete = 1
pause
expect event title="Dein Ding entwickelt sich nicht!"
