#! --now 2027-03-01T09:00:00 --seed 23
# Changing the kind or resetting needs a second press within the 3-2-1-0 countdown.
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 6
key enter
frames 2
tap Button
expect pref n = 2.0
tap MenuButton
wait 0.6
tap CakeButton
expect text CakeButton/0 = "Confirm"
expect text CakeButton/1 = "3"
expect interactable Deutsch = false
wait 1.0
expect text CakeButton/1 = "2"
wait 1.0
expect text CakeButton/1 = "1"
wait 1.0
expect text CakeButton/1 = "0"
wait 1.1
# Timed out: the labels come back and nothing changed.
expect text CakeButton/0 = "Cake"
expect text CakeButton/1 = "7 stages · 5+ days"
expect interactable Deutsch = true
expect pref currentThing = "heart"
expect pref n = 2.0
# Another button takes over the countdown; the first press of the cake again starts anew.
tap CakeButton
tap EggButton
expect text CakeButton/0 = "Cake"
expect text EggButton/0 = "Confirm"
expect text EggButton/1 = "3"
tap CakeButton
expect text EggButton/0 = "Egg"
expect text CakeButton/0 = "Confirm"
# The second press of the same button changes the kind: the run ends, a cake at stage 1.
tap CakeButton
expect text CakeButton/0 = "Cake"
expect interactable Deutsch = true
expect pref currentThing = "cake"
expect pref firstTime = 0
expect pref n = 1.0
expect pref days = 0
expect active InputField = true
# Reset keeps the kind.
tap ResetButton
tap ResetButton
expect pref currentThing = "cake"
expect pref firstTime = 0
