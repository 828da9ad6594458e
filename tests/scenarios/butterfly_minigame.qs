#! --now 2027-03-01T09:00:00 --seed 9
# The butterfly's three endings, played with taps: a bad flower, the ground, a good flower let
# past. Each plays the score's "GameOver", clears the flowers and returns after 3 seconds.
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
expect state Counter = "Playing"
expect text Counter = "0"
# This seed sends a bad flower first, across the middle: four hops, then a drop onto it.
expect exists "Bad Flower" = true
tap-world Butterfly
frames 33
tap-world Butterfly
frames 33
tap-world Butterfly
frames 33
tap-world Butterfly
frames 33
expect exists Butterfly = true
expect state Counter = "Playing"
frames 10
expect exists Butterfly = false
expect state Counter = "GameOver"
# The ending says why: the bad flower.
expect active BadFlower = true
expect exists "Bad Flower" = false
expect exists "Good Flower" = false
wait 2.8
expect scene "Butterfly Minigame"
wait 0.3
expect scene Standard
expect active QuoteScreen = false
# Without a tap the butterfly falls onto the ground in about a second, long before any flower.
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.8
expect exists Butterfly = true
wait 0.5
expect exists Butterfly = false
expect state Counter = "GameOver"
expect active Ground = true
wait 3
expect scene Standard
# Tapping on and on, the butterfly climbs out of every flower's reach; the first good flower
# that gets past blinks for a second and ends the round with the butterfly still flying.
tap MenuButton
wait 0.5
tap MinigameButton
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
tap-at 540 1400
frames 16
wait 1.2
expect state Counter = "Playing"
expect exists "Good Flower" = true
wait 0.4
expect state Counter = "GameOver"
expect exists Butterfly = true
expect exists "Good Flower" = false
expect exists "Bad Flower" = false
wait 3
expect scene Standard
