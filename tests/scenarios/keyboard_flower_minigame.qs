#! --now 2027-03-01T09:00:00 --seed 5
# The leaves by keys alone: the first Tab rings the top petal, Enter plucks the petal in the
# ring, which leaves play at once, and Tab goes on to the next one round the bloom. This seed
# grows the daisy, twelve petals; past the last in reading order Tab comes round by the way
# out. The twelfth pluck gives the answer and the main screen returns.
set pref Achievement0 = 1
set pref currentThing = "flower"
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
expect scene "Flower Minigame"
expect active FocusRing = false
key tab
key enter
frames 2
expect active FocusRing = false
expect state Heart = HeartFadeIn
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
key enter
frames 2
key tab
expect focus ExitButton
key tab
key enter
frames 2
expect state Heart = FlowerMinigameFinished
wait 3.2
expect scene Standard
