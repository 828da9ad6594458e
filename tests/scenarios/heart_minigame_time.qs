#! --now 2027-03-01T09:00:00 --seed 14
# The memory game ends by time; the back key leaves at once, also in the middle of the ending.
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
expect text Countdown = "60"
wait 30
expect text Countdown = "30"
# A mismatch waiting to turn back when the time runs out still turns back.
wait 29.3
tap Card1
tap Card2
wait 0.5
expect text Countdown = "0"
expect scene "Heart Minigame"
wait 1.0
expect active Card1/0 = false
# The ending says the time is up.
expect active TimeUp = true
expect scene "Heart Minigame"
wait 1.8
expect scene "Heart Minigame"
wait 0.7
expect scene Standard
expect active QuoteScreen = false
# Once more, and out with the back key while the ending plays.
tap MenuButton
wait 0.5
tap MinigameButton
wait 60.5
expect scene "Heart Minigame"
key escape
expect scene Standard
expect active QuoteScreen = false
