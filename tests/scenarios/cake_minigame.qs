#! --now 2027-03-01T09:00:00 --seed 3
# The cake search won: a tap on a transparent corner of the cake's picture does not count, a
# tap on the cake does; its own button is switched off for the end, while the exit button
# still leaves at once. This seed puts the cake on the first screen.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
set pref currentThing = "cake"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
expect scene "Cake Minigame"
frames 1
expect text Countdown = "30"
expect sprite Cake = "sprites/minigames/cake/cake.svg"
expect interactable Cake = true
wait 2
expect text Countdown = "28"
# The top left of the cake's own square, along its own (random) angle, is empty.
tap Cake -75 75
tap Cake 75 75
wait 1
expect text Countdown = "27"
expect scene "Cake Minigame"
# Found: the countdown stops, the cake is drawn over everything else, the field is fixed.
tap Cake
expect interactable Cake = false
expect sprite Content/99 = "sprites/minigames/cake/cake.svg"
wait 1
expect text Countdown = "27"
wait 2
expect scene "Cake Minigame"
tap ExitButton
expect scene Standard
expect active QuoteScreen = false
