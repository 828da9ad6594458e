#! --now 2027-03-01T09:00:00 --seed 4
# A finished Thing's picture: from the completed Thing's own button and from its card on the
# shelf, kept beside the save with its path shown and copied on request; in German the sheet
# says so in German. The sheet goes with its close button and with the back key.
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
set pref Achievement1 = 1
set pref Achievement5 = 1
set pref Achievement13 = 1
set pref Achievement25 = 1
set pref Achievement48 = 1
set pref currentThing = "egg"
set pref firstTime = 1
set pref days = 4
set pref timesButtonPressed = 4
set pref n = 5.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-01"
set pref finishDate = "2027-03-01"
restart
wait 1.2
tap-at 540 960
wait 0.6
# Nothing to share while the egg still grows.
expect active ShareThingButton = false
tap Button
frames 2
expect pref thingComplete = 1
wait 1.5
expect active ShareThingButton = true
tap ShareThingButton
frames 2
expect event "picture: saved "
expect active PictureSheet = true
expect text PictureTitle = "A picture of your Thing"
expect active PictureCopyButton = true
tap PictureCopyButton
expect event "quillory-egg-2027-03-01.png"
expect active CopiedLabel = true
tap PictureCloseButton
frames 2
expect active PictureSheet = false
# The card on the shelf shares the same Thing.
tap MenuButton
wait 0.6
tap Deutsch
wait 0.3
tap ShelfButton
wait 0.6
tap ShelfShare0
frames 2
expect event "picture: saved "
expect text PictureTitle = "Ein Bild deines Dings"
key escape
frames 2
expect active PictureSheet = false
expect active ShelfScreen = true
# By keys: the ring reaches the card's button, Enter shares, the sheet's buttons take the ring.
key tab
expect focus ShelfShare0
key enter
frames 2
expect active PictureSheet = true
key tab
expect focus PictureCopyButton
key tab
expect focus PictureCloseButton
key enter
frames 2
expect active PictureSheet = false
