#! --now 2027-03-01T09:00:00 --seed 1
# The egg game: the stopwatch runs from the scene's start, not from the first tap; every tap
# shows the next of the nineteen pictures, and the tap after the last one stops the watch and
# ends the game three seconds later.
# The first start's achievement is earned already, so its notification stays away.
set pref Achievement0 = 1
restart
set pref currentThing = "egg"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
# The first play of a kind shows its goal first; its tap starts the game.
tap MinigameIntroPlay
expect scene "Egg Minigame"
frames 1
expect text Timer = "0.02s"
expect sprite Egg = "sprites/minigames/egg/egg_1.svg"
frames 59
expect text Timer = "1.00s"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_2.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_3.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_4.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_5.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_6.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_7.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_8.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_9.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_10.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_11.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_12.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_13.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_14.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_15.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_16.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_17.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_18.svg"
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_19.svg"
expect scene "Egg Minigame"
# The nineteenth tap: the last picture stays and the watch stops at that tap.
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_19.svg"
expect text Timer = "1.62s"
wait 1
expect text Timer = "1.62s"
# A tap during the end changes nothing on screen, and the first load still wins.
tap EggButton
expect sprite Egg = "sprites/minigames/egg/egg_19.svg"
expect text Timer = "1.62s"
wait 1.8
expect scene "Egg Minigame"
wait 0.2
expect scene Standard
expect active QuoteScreen = false
