#! --now 2027-03-01T09:00:00 --seed 7
# The menu and the screens it opens, driven through the real hit test as a player would.
wait 1.3
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
expect active QuoteScreen = false
# The veil below the sheet and the menu button's cross both close the menu.
tap MenuButton
wait 0.5
expect active EscapeButton = true
tap-at 540 1870
wait 0.5
expect active EscapeButton = false
tap MenuButton
wait 0.5
tap MenuButton
wait 0.5
expect active EscapeButton = false
# Help over the open menu: the back key closes only the help screen.
tap MenuButton
wait 0.5
tap HelpButton
wait 0.5
tap HelpClose
wait 0.5
tap HelpButton
wait 0.5
key escape
wait 0.5
expect active EscapeButton = true
tap AchievementsButton
wait 0.5
tap AchievementsClose
wait 0.5
# A kind asks for a second press; the language buttons switch.
tap Deutsch
expect pref language = "German"
tap CakeButton
expect text CakeButton/0 = "Bestätigen"
expect text CakeButton/1 = "3"
tap CakeButton
expect pref currentThing = "cake"
tap English
expect pref language = "English"
key escape
wait 0.5
expect active EscapeButton = false
