#! --now 2027-03-01T09:00:00 --seed 22
# The menu opens and closes by its clips, refusing changes while they play; the back key
# closes what is on top, in order, and on the bare screen sends the game to the background.
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
expect active EscapeButton = false
tap MenuButton
expect active EscapeButton = true
expect interactable InputField = false
# A second change while the panel still slides is refused.
key escape
expect active EscapeButton = true
wait 0.6
# Help over the open menu: the back key closes only the help screen.
tap HelpButton
wait 0.6
key escape
wait 0.6
expect active EscapeButton = true
# Achievements over the open menu: the back key closes the achievements screen, not the menu.
tap AchievementsButton
wait 0.6
key escape
wait 0.6
expect active EscapeButton = true
# Then the menu itself.
key escape
expect active EscapeButton = false
expect interactable InputField = true
# While the panel's closing clip still plays, the back key does nothing.
key escape
expect no-event "background"
wait 0.6
# On the bare main screen it sends the game to the background.
key escape
expect event "background"
# A tap on the veil beside the menu closes it.
tap MenuButton
wait 0.6
tap-at 540 1870
wait 0.6
expect active EscapeButton = false
