#! --now 2027-03-01T09:00:00 --seed 3
# The kimon by keys alone: the first Right rings the drop point high over the meadow (a faint
# ball) and moves it; Left and Right move it across, Space or Enter drops a ball from it. The
# tenth ball starts the end, and the main screen returns five seconds later.
set pref Achievement0 = 1
set pref currentThing = "kimon"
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
expect scene "Kimon Minigame"
expect active FocusRing = false
expect text Balls = "x10"
key right
expect focus DropPoint
expect active FocusRing = true
expect text Balls = "x10"
expect exists Ball = false
key space
expect exists Ball = true
expect text Balls = "x9"
key left
key left
key enter
expect text Balls = "x8"
wait 0.4
key right
key space
expect text Balls = "x7"
wait 0.4
key left
key enter
expect text Balls = "x6"
wait 0.4
key right
key space
expect text Balls = "x5"
wait 0.4
key left
key enter
expect text Balls = "x4"
wait 0.4
key right
key space
expect text Balls = "x3"
wait 0.4
key left
key enter
expect text Balls = "x2"
wait 0.4
key right
key space
expect text Balls = "x1"
wait 0.4
key left
key enter
expect text Balls = "x0"
frames 2
expect state Score = "Kimon GameOver"
# No ball is left: the keys drop nothing more.
key space
expect text Balls = "x0"
wait 5.2
expect scene Standard
