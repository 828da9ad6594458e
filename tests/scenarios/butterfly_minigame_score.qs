#! --now 2027-03-01T09:00:00 --seed 4
# A good flower caught scores a point and is gone; the score shows on the label at once.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
set pref currentThing = "butterfly"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
frames 2
expect exists "Good Flower" = true
expect text Counter = "0"
tap-world Butterfly
frames 37
tap-world Butterfly
frames 37
tap-world Butterfly
frames 37
expect text Counter = "0"
tap-world Butterfly
frames 37
expect text Counter = "1"
expect exists "Good Flower" = false
expect state Counter = "Playing"
