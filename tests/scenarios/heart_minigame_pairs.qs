#! --now 2027-03-01T09:00:00 --seed 14
# The memory game played to its end by the last pair: a mismatch turns back after a second,
# turning is locked while two cards wait, a found pair stays open and counts once.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
frames 3
expect scene "Heart Minigame"
# This seed deals the pairs 1-12, 2-11, 3-14, 4-5, 6-9, 7-16, 8-10, 13-15.
expect sprite Card1/0 = "sprites/minigames/heart/face_2.svg"
expect sprite Card12/0 = "sprites/minigames/heart/face_2.svg"
expect sprite Card2/0 = "sprites/minigames/heart/face_7.svg"
expect sprite Card11/0 = "sprites/minigames/heart/face_7.svg"
expect sprite Card4/0 = "sprites/minigames/heart/face_8.svg"
expect sprite Card5/0 = "sprites/minigames/heart/face_8.svg"
expect active Card1/0 = false
# One card alone turns back when tapped again.
tap Card1
wait 0.3
expect active Card1/0 = true
tap Card1
wait 0.3
expect active Card1/0 = false
# A mismatch: both stay open for a second, and meanwhile no card turns.
tap Card1
tap Card2
wait 0.3
expect active Card1/0 = true
expect active Card2/0 = true
tap Card3
wait 0.3
expect active Card3/0 = false
wait 0.8
expect active Card1/0 = false
expect active Card2/0 = false
# A mismatch buzzes nothing; a pair found is felt, and wears its tick.
expect no-event "vibrate"
expect active Card1/0/0 = false
# A pair stays open; tapping one of its cards later only turns that card.
tap Card1
tap Card12
wait 1.5
expect active Card1/0 = true
expect active Card12/0 = true
expect event "vibrate 25"
expect active Card1/0/0 = true
expect active Card12/0/0 = true
tap Card12
wait 0.3
expect active Card12/0 = false
tap Card12
wait 0.3
expect active Card12/0 = true
# The rest of the pairs, the last one ending the game with time to spare.
tap Card2
tap Card11
tap Card3
tap Card14
tap Card4
tap Card5
tap Card6
tap Card9
tap Card7
tap Card16
tap Card8
tap Card10
# Seven of the eight pairs found: the game goes on, longer than its ending would take.
wait 3.5
expect scene "Heart Minigame"
expect active Card13/0 = false
expect active Card15/0 = false
tap Card13
tap Card15
expect text Countdown = "52"
wait 0.5
expect scene "Heart Minigame"
# The ending says the round was won, not how long was left.
expect active Won = true
wait 1.3
expect scene "Heart Minigame"
wait 1.3
expect scene Standard
expect active QuoteScreen = false
