#! --now 2027-03-01T09:00:00 --seed 5
# A kind's first play shows a card with the game's goal over the main screen; the minigame
# loads only when the player taps it, so its clock starts then. The card is remembered per
# kind: the next play of that kind starts at once, another kind still gets its own card. The
# back key takes the card away without playing, and then it comes again.
set pref Achievement0 = 1
set pref rateMessageDismissed = 1
restart
set pref currentThing = "egg"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
frames 2
expect scene Standard
expect active MinigameIntro = true
expect active Introegg = true
# The heart's part, the card's first child, stays hidden.
expect active MinigameIntroCard/0 = false
expect pref minigameIntrosSeen = 0
# The back key: no game, nothing remembered, the menu still open behind it.
key escape
frames 2
expect active MinigameIntro = false
expect scene Standard
expect pref minigameIntrosSeen = 0
tap MinigameButton
frames 2
expect active MinigameIntro = true
# Waiting at the card costs the game nothing: its stopwatch starts with the scene.
wait 5
tap MinigameIntroPlay
frames 2
expect scene "Egg Minigame"
expect text Timer = "0.03s"
# The egg is the fifth kind in the menu's order.
expect pref minigameIntrosSeen = 16
tap ExitButton
wait 1
expect scene Standard
tap MenuButton
wait 0.5
tap MinigameButton
frames 2
expect scene "Egg Minigame"
tap ExitButton
wait 1
# Another kind has a card of its own; the egg's stays seen.
set pref currentThing = "cake"
tap MenuButton
wait 0.5
tap MinigameButton
frames 2
expect scene Standard
expect active Introcake = true
tap MinigameIntroCard
frames 2
expect scene "Cake Minigame"
expect pref minigameIntrosSeen = 48
