#! --now 2027-03-01T09:00:00 --seed 4
# The cake search lost: when the 30 seconds are up the countdown stops at 0, the cake is
# brought to the front and the field glides to it, so the player sees where it was; five
# seconds later the main screen is back. This seed hides the cake below the first screen.
# The first start's achievement and the dark theme's are earned already, so no notification
# covers the main screen.
set pref Achievement0 = 1
set pref Achievement13 = 1
restart
set pref darkmode = 1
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
expect sprite Content/99 = "sprites/minigames/cake/donut.svg"
wait 10
expect text Countdown = "20"
wait 20.1
expect text Countdown = "0"
expect sprite Content/99 = "sprites/minigames/cake/cake.svg"
expect interactable Cake = false
wait 1
# In sight now, but its button is off: no win during the end.
tap Cake
wait 3.5
expect scene "Cake Minigame"
wait 0.5
expect scene Standard
