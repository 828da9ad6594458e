#! --now 2027-03-01T09:00:00 --seed 4
# The memory game played to its end by ear: every card reads as its number and what it shows
# (face down, its heart, or found), a miss and a match are read out, and so is the end. The
# player turns the cards in twos, remembers what the reader said, and turns the pairs.
set pref Achievement0 = 1
set pref currentThing = "heart"
set pref rateMessageDismissed = 1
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
expect scene "Heart Minigame"
expect reader "button Card 1: face down"
expect reader "button Card 16: face down"
expect reader-not "open:"
# This seed deals no pair side by side: a first pass in twos hears every face, pair by pair
# turned back.
tap Card1
wait 0.4
tap Card2
wait 0.4
expect reader "button Card 1: open: mint heart with dots"
expect reader "button Card 2: open: orange heart with a plus"
expect said "No pair"
expect reader-not "found:"
wait 1.2
expect reader "button Card 1: face down"
expect reader "button Card 2: face down"
tap Card3
wait 0.4
tap Card4
wait 0.4
expect reader "button Card 3: open: green heart with stripes"
expect reader "button Card 4: open: orange heart with a plus"
wait 1.2
tap Card5
wait 0.4
tap Card6
wait 0.4
expect reader "button Card 5: open: purple heart with a star"
expect reader "button Card 6: open: blue heart with a ring"
wait 1.2
tap Card7
wait 0.4
tap Card8
wait 0.4
expect reader "button Card 7: open: yellow heart with a smile"
expect reader "button Card 8: open: plum heart with a moon"
wait 1.2
tap Card9
wait 0.4
tap Card10
wait 0.4
expect reader "button Card 9: open: plum heart with a moon"
expect reader "button Card 10: open: red heart with a little heart"
wait 1.2
tap Card11
wait 0.4
tap Card12
wait 0.4
expect reader "button Card 11: open: yellow heart with a smile"
expect reader "button Card 12: open: green heart with stripes"
wait 1.2
tap Card13
wait 0.4
tap Card14
wait 0.4
expect reader "button Card 13: open: mint heart with dots"
expect reader "button Card 14: open: blue heart with a ring"
wait 1.2
tap Card15
wait 0.4
tap Card16
wait 0.4
expect reader "button Card 15: open: red heart with a little heart"
expect reader "button Card 16: open: purple heart with a star"
wait 1.2
expect reader-not "open:"
# Then each pair as the reader named it.
tap Card1
wait 0.4
tap Card13
wait 0.4
expect reader "button Card 1: found: mint heart with dots"
expect reader "button Card 13: found: mint heart with dots"
expect said "A pair!"
tap Card2
wait 0.4
tap Card4
wait 0.4
expect reader "button Card 2: found: orange heart with a plus"
expect reader "button Card 4: found: orange heart with a plus"
tap Card3
wait 0.4
tap Card12
wait 0.4
expect reader "button Card 3: found: green heart with stripes"
expect reader "button Card 12: found: green heart with stripes"
tap Card5
wait 0.4
tap Card16
wait 0.4
expect reader "button Card 5: found: purple heart with a star"
expect reader "button Card 16: found: purple heart with a star"
tap Card6
wait 0.4
tap Card14
wait 0.4
expect reader "button Card 6: found: blue heart with a ring"
expect reader "button Card 14: found: blue heart with a ring"
tap Card7
wait 0.4
tap Card11
wait 0.4
expect reader "button Card 7: found: yellow heart with a smile"
expect reader "button Card 11: found: yellow heart with a smile"
tap Card8
wait 0.4
tap Card9
wait 0.4
expect reader "button Card 8: found: plum heart with a moon"
expect reader "button Card 9: found: plum heart with a moon"
tap Card10
wait 0.4
tap Card15
wait 0.4
expect reader "button Card 10: found: red heart with a little heart"
expect reader "button Card 15: found: red heart with a little heart"
expect reader-not "face down"
expect reader-not "open:"
expect said "Well done!"
wait 1.2
expect said "Round over."
wait 3
expect scene "Standard"
