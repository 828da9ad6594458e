#! --now 2027-03-01T09:00:00 --seed 3
# The butterfly by keys alone: the first Space rings the butterfly and flaps it, Space and
# Up flap it again (and Up does not move the ring); left alone it falls to the ground, and
# the round ends as it touches it.
set pref Achievement0 = 1
set pref currentThing = "butterfly"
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
expect scene "Butterfly Minigame"
expect active FocusRing = false
expect state Butterfly = Flutter
key space
expect focus Butterfly
expect active FocusRing = true
expect state Butterfly = Butterfly
wait 0.4
expect state Butterfly = Flutter
key up
expect focus Butterfly
expect state Butterfly = Butterfly
wait 0.3
key space
wait 0.3
# No more flaps: down it goes, the score comes down the screen, and the main screen returns.
wait 3.0
expect exists Butterfly = false
expect state Counter = GameOver
wait 3.2
expect scene Standard
