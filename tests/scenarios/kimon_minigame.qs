#! --now 2027-03-01T09:00:00 --seed 3
# The kimon game played to its end: each tap drops a ball, a ball on the kimon scores once,
# the last ball starts the ending, balls still falling can score during it, and five seconds
# later the main screen is back.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
set pref currentThing = "kimon"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
frames 2
expect state Kimon = "Standard"
expect text Balls = "x10"
expect text Score = "0"
# A ball beside the resting kimon falls past it.
tap-world Kimon 2.2 2.5
expect text Balls = "x9"
expect exists Ball = true
# One dropped from above lands on it, scores and flies off through everything, once.
tap-world Kimon 0 2.5
wait 1.2
expect text Score = "1"
expect text Balls = "x8"
wait 1.5
expect text Score = "1"
# By now it is on the move; seven balls dropped right onto it wherever it goes.
tap-world Kimon
frames 12
tap-world Kimon
frames 12
tap-world Kimon
frames 12
tap-world Kimon
frames 12
tap-world Kimon
frames 12
tap-world Kimon
frames 12
tap-world Kimon
frames 12
expect text Score = "8"
expect text Balls = "x1"
expect state Score = "Playing"
# The last ball, a little above it: the ending starts at once and the ball still scores.
tap-world Kimon 0 1.2
expect text Balls = "x0"
expect state Score = "Kimon GameOver"
expect text Score = "8"
wait 0.6
expect text Score = "9"
# No balls are left to throw.
tap-world Kimon 0 2
expect text Balls = "x0"
wait 3.2
expect exists Ball = false
expect scene "Kimon Minigame"
wait 1.2
expect scene Standard
expect active QuoteScreen = false
