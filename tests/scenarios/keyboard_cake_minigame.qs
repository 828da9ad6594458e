#! --now 2027-03-01T09:00:00 --seed 6
# The cake search by keys alone: every sweet of the field is a stop of the ring, the arrows
# move it to the neighbour that way, End scrolls the field to its bottom, and Enter on a
# decoy does nothing, as a tap does. This seed hides the cake low on the right.
# Enter on the cake wins, and the main screen returns.
set pref Achievement0 = 1
set pref currentThing = "cake"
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
expect scene "Cake Minigame"
expect active FocusRing = false
# The first key rings the first sweet; a decoy pressed changes nothing.
key right
expect active FocusRing = true
key left
key enter
frames 2
expect scene "Cake Minigame"
expect state Countdown = Idle
# End: the bottom of the field; Down rings the first sweet in sight there.
key end
expect focus none
key down
expect active FocusRing = true
key down
key down
key down
key down
key down
key down
key right
key right
key right
key right
expect focus Cake
expect in-view Cake = true
key enter
frames 2
expect state Cake = Cake
expect state Countdown = GameOver
wait 5.2
expect scene Standard
