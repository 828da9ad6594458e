#! --now 2027-03-01T09:00:00 --seed 3
# Escape closes the sheet in front and nothing else. The share sheet over the menu: its
# first Tab stop is its first button (not the veil or the card), Escape closes the sheet
# and leaves the menu open behind it; the next Escape closes the menu, and only on the bare
# main screen does Escape send the game to the background. The menu's own first stop is
# the theme button, not its veil; Help, Achievements, Shelf and Settings each close alone;
# the rating request answers Escape as "Later" does.
set pref Achievement0 = 1
set pref rateMessageDismissed = 0
# The first share's achievement is earned already, so its announcement stays away.
set pref Achievement49 = 1
wait 1.2
key enter
wait 1.0
key tab
expect focus MenuButton
key enter
wait 0.6
key tab
expect focus DarkModeButton
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect focus ShareButton
key enter
frames 2
expect active ShareSheet = true
key tab
expect focus ShareCopyButton
key shift+tab
expect focus ShareCancelButton
key escape
frames 2
expect active ShareSheet = false
expect active EscapeButton = true
expect no-event "background"
# The sheet again, and its Cancel by keys.
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect focus ShareButton
key enter
frames 2
expect active ShareSheet = true
key shift+tab
key enter
frames 2
expect active ShareSheet = false
expect active EscapeButton = true
key escape
wait 0.6
expect active EscapeButton = false
expect no-event "background"
key tab
expect focus MenuButton
key enter
wait 0.6
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect focus HelpButton
key enter
wait 0.8
key tab
expect focus HelpClose
key escape
wait 0.8
expect active EscapeButton = true
expect no-event "background"
key escape
wait 0.6
expect active EscapeButton = false
expect no-event "background"
key tab
expect focus MenuButton
key enter
wait 0.6
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect focus AchievementsButton
key enter
wait 0.8
key tab
expect focus AchievementsClose
key escape
wait 0.8
expect active EscapeButton = true
expect no-event "background"
key escape
wait 0.6
expect active EscapeButton = false
expect no-event "background"
key tab
expect focus MenuButton
key enter
wait 0.6
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect focus ShelfButton
key enter
wait 0.8
key escape
wait 0.8
expect active EscapeButton = true
expect no-event "background"
key escape
wait 0.6
expect active EscapeButton = false
expect no-event "background"
key tab
expect focus MenuButton
key enter
wait 0.6
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect focus SettingsButton
key enter
wait 0.8
key escape
wait 0.8
expect active EscapeButton = true
expect no-event "background"
key escape
wait 0.6
expect active EscapeButton = false
expect no-event "background"
# The bare main screen: the back key sends the game to the background.
key escape
expect event "background"

# The rating request on a later start: Escape answers as "Later" does, and the game stays.
set pref appOpenedBefore = 1
restart
wait 1.2
key enter
wait 0.6
expect active RateMessage = true
key escape
frames 2
expect active RateMessage = false
expect pref rateMessageDismissed = 1
expect no-event "background"
