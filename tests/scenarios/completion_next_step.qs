#! --now 2027-03-01T09:00:00 --seed 5
# A completed Thing offers the next step: the way to the kinds, which closes once a new kind
# is confirmed.
set pref firstTime = 1
set pref days = 6
set pref timesButtonPressed = 7
set pref n = 8
set pref thingComplete = 1
set pref rateMessageDismissed = 1
restart
wait 1.6
tap QuoteScreen
wait 1.0
tap ConfirmAchievementButton
wait 1.5
expect active Complete = true
expect active NewThingButton = true
expect interactable Button = false
tap NewThingButton
wait 0.8
expect active EscapeButton = true
tap EggButton
expect text EggButton/0 = "Confirm"
tap EggButton
wait 0.8
# Confirmed: a new egg at its first stage, the sheet out of the way, the offer gone with the
# banner.
expect pref currentThing = "egg"
expect pref thingComplete = 0
expect active EscapeButton = false
expect active Complete = false
expect active NewThingButton = false
expect active InputField = true
