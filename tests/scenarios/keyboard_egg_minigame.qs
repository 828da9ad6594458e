#! --now 2027-03-01T09:00:00 --seed 5
# The egg by keys alone: the first Space rings the egg and taps it; every Space or Enter
# after it is one more tap. The nineteenth stops the stopwatch, and the main screen returns.
set pref Achievement0 = 1
set pref currentThing = "egg"
wait 1.2
key enter
wait 1.0
# To the minigame by keys: the menu button, the menu, nine stops on to its minigame button.
key tab
expect focus MenuButton
key enter
wait 0.6
key tab
expect focus DarkModeButton
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect focus MinigameButton
key enter
# The first play shows the game's goal; Tab rings its button and Enter starts the game.
key tab
expect focus MinigameIntroPlay
key enter
frames 3
expect scene "Egg Minigame"
expect active FocusRing = false
key space
expect focus EggButton
expect active FocusRing = true
expect sprite Egg = "sprites/minigames/egg/egg_2.svg"
key enter
key space
key enter
key space
key enter
key space
key enter
key space
expect sprite Egg = "sprites/minigames/egg/egg_10.svg"
key enter
key space
key enter
key space
key enter
key space
key enter
key space
key enter
expect sprite Egg = "sprites/minigames/egg/egg_19.svg"
# The last picture is on; one more press ends the round.
key space
frames 2
expect state Timer = GameOver
wait 3.2
expect scene Standard
