#! --now 2027-03-01T09:00:00 --seed 14
# The memory game by keys alone: the first key rings the first card, the arrows walk the
# board (to the card above, below or beside), Enter turns the card in the ring. A mismatch
# turns back after a second; every pair found, the board folds and the main screen returns.
# This seed deals the pairs 1-12, 2-11, 3-14, 4-5, 6-9, 7-16, 8-10, 13-15.
set pref Achievement0 = 1
set pref currentThing = "heart"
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
expect scene "Heart Minigame"
expect active FocusRing = false
key tab
expect focus Card1
expect active FocusRing = true
# A mismatch first: cards 1 and 2.
key enter
key right
expect focus Card2
key enter
wait 0.3
expect active Card1/0 = true
expect active Card2/0 = true
wait 1.2
expect active Card1/0 = false
expect active Card2/0 = false
key left
expect focus Card1
key enter
frames 2
key down
key down
key right
key right
key right
expect focus Card12
key enter
wait 0.3
expect active Card1/0 = true
expect active Card12/0 = true
key up
key up
key left
key left
expect focus Card2
key enter
frames 2
key down
key down
key right
expect focus Card11
key enter
wait 0.3
expect active Card2/0 = true
expect active Card11/0 = true
key up
key up
expect focus Card3
key enter
frames 2
key down
key down
key down
key left
expect focus Card14
key enter
wait 0.3
expect active Card3/0 = true
expect active Card14/0 = true
key up
key up
key up
key right
key right
expect focus Card4
key enter
frames 2
key down
key left
key left
key left
expect focus Card5
key enter
wait 0.3
expect active Card4/0 = true
expect active Card5/0 = true
key right
expect focus Card6
key enter
frames 2
key down
key left
expect focus Card9
key enter
wait 0.3
expect active Card6/0 = true
expect active Card9/0 = true
key up
key right
key right
expect focus Card7
key enter
frames 2
key down
key down
key right
expect focus Card16
key enter
wait 0.3
expect active Card7/0 = true
expect active Card16/0 = true
key up
key up
expect focus Card8
key enter
frames 2
key down
key left
key left
expect focus Card10
key enter
wait 0.3
expect active Card8/0 = true
expect active Card10/0 = true
key down
key left
expect focus Card13
key enter
frames 2
key right
key right
expect focus Card15
key enter
wait 0.3
expect active Card13/0 = true
expect active Card15/0 = true
# All pairs found: the end plays, and the main screen comes back.
wait 3.5
expect scene Standard
