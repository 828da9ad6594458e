#! --now 2027-03-01T09:00:00 --seed 1
# The leaf game in the dark theme: its empty heart is the one drawn for the dark grey, and the
# exit button still leaves during the end.
# The first start's achievement and the dark theme's are earned already, so no notification
# covers the main screen.
set pref Achievement0 = 1
set pref Achievement13 = 1
restart
set pref darkmode = 1
set pref currentThing = "flower"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
expect scene "Flower Minigame"
frames 1
expect sprite Flower = "sprites/minigames/flower/bluebell_body.svg"
expect sprite Heart = "sprites/minigames/flower/heart_empty_dark.svg"
tap Flower/0
expect sprite Heart = "sprites/minigames/flower/heart_full.svg"
tap Flower/1
expect sprite Heart = "sprites/minigames/flower/heart_empty_dark.svg"
tap Flower/2
tap Flower/3
tap Flower/4
expect sprite Heart = "sprites/minigames/flower/heart_full.svg"
tap Flower/5
expect sprite Heart = "sprites/minigames/flower/heart_empty_dark.svg"
# The end has begun; the exit button still leaves at once.
wait 1
expect scene "Flower Minigame"
tap ExitButton
expect scene Standard
