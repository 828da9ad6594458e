#! --now 2027-03-01T09:00:00 --seed 6
# The leaf game: the heart flips on every petal plucked, the first tap shows it, and the last
# petal ends the game three seconds later. This seed picks the six-petal bluebell, its heart
# hidden on the full picture.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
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
expect sprite Heart = "sprites/minigames/flower/heart_full.svg"
# The first visible heart is already the other picture.
tap Flower/0
expect sprite Heart = "sprites/minigames/flower/heart_empty_light.svg"
tap Flower/1
expect sprite Heart = "sprites/minigames/flower/heart_full.svg"
tap Flower/2
expect sprite Heart = "sprites/minigames/flower/heart_empty_light.svg"
tap Flower/3
expect sprite Heart = "sprites/minigames/flower/heart_full.svg"
# A plucked petal falls out of the picture and out of play.
wait 1.5
expect active Flower/0 = false
tap Flower/4
expect sprite Heart = "sprites/minigames/flower/heart_empty_light.svg"
wait 2
expect scene "Flower Minigame"
# The last petal: the answer, then the main screen without a second quotation.
tap Flower/5
expect sprite Heart = "sprites/minigames/flower/heart_full.svg"
wait 2.9
expect scene "Flower Minigame"
wait 0.2
expect scene Standard
expect active QuoteScreen = false
