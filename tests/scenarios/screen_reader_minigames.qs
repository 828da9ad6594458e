#! --now 2027-03-01T09:00:00 --seed 4
# What the screen reader says in the other minigames: the egg's taps left down to the hatch,
# the petals left with each plucked petal gone at once, the cake's sweets by their place alone
# (the cake reads as one of them), the kimon's hits and balls left, the butterfly's score, and
# every round's end read out in its words.
set pref Achievement0 = 1
set pref rateMessageDismissed = 1
# The egg: nineteen pictures, so nineteen taps hatch it.
set pref currentThing = "egg"
restart
reader on
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.5
tap MinigameIntroPlay
wait 1
expect reader "button Egg: 19 taps left"
tap EggButton
wait 0.2
expect reader "button Egg: 18 taps left"
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
tap EggButton
wait 0.05
expect reader "button Egg: 1 tap left"
expect reader-not "Hatched!"
tap EggButton
wait 0.2
expect said "Hatched!"
expect reader "button Egg"
expect reader-not "taps left"
wait 3.5
# The flower, in German.
set pref currentThing = "flower"
set pref language = "German"
restart
reader on
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.5
tap MinigameIntroPlay
wait 1
expect reader "button Blütenblatt: noch 6"
# A petal plucked leaves the reader at once; Enter again on its place plucks nothing.
key enter
wait 0.2
expect reader "button Blütenblatt: noch 5"
expect reader-not "noch 6"
key enter
wait 0.2
expect reader "button Blütenblatt: noch 5"
key tab
key enter
wait 0.2
expect reader "button Blütenblatt: noch 4"
expect reader-not "noch 5"
key tab
key enter
wait 0.2
expect reader "button Blütenblatt: noch 3"
expect reader-not "noch 4"
key tab
key enter
wait 0.2
expect reader "button Blütenblatt: noch 2"
expect reader-not "noch 3"
key tab
key enter
wait 0.2
expect reader "button Blütenblatt: noch 1"
expect reader-not "noch 2"
key tab
key enter
wait 0.2
expect reader-not "Blütenblatt"
expect said "Liebt mich nicht"
wait 3.5
# The cake: a hundred sweets in rows of five, the cake among them read like any other.
set pref currentThing = "cake"
set pref language = "English"
restart
reader on
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.5
tap MinigameIntroPlay
wait 1
expect reader "item Sweet in row 1, column 1"
expect reader "item Sweet in row 20, column 5"
expect reader-not "button Sweet"
expect reader-not "Cake"
wait 30
expect said "Time’s up"
expect said "Round over. 0"
wait 5.5
# The kimon: its hits and the balls left, told again as a ball drops.
set pref currentThing = "kimon"
restart
reader on
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.5
tap MinigameIntroPlay
wait 1
expect reader "text Hits: 0"
expect reader "text Balls left: 10"
expect reader "item Drop a ball"
key tab
key enter
wait 0.3
expect reader "text Balls left: 9"
expect reader-not "Balls left: 10"
key enter
wait 0.6
key enter
wait 0.6
key enter
wait 0.6
key enter
wait 0.6
key enter
wait 0.6
key enter
wait 0.6
key enter
wait 0.6
key enter
wait 0.6
key enter
wait 0.6
expect reader "text Balls left: 0"
wait 6
expect said "Well done!"
expect said "Round over. 6"
wait 0.5
# The butterfly: its score as a line; left alone it sinks to the ground, and that is read out.
set pref currentThing = "butterfly"
restart
reader on
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.5
tap MinigameIntroPlay
wait 0.5
expect reader "text Flowers caught: 0"
wait 4
expect said "Too low!"
expect said "Round over. 0"
