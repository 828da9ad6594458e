#! --now 2027-03-01T09:00:00 --seed 3
# Help read to its end by keys alone: its only control is the close button, so Tab stays
# there; Down scrolls a line, Page Down a page, End to the last paragraph, Home back to the
# first. Escape closes the help, and only the help.
set pref Achievement0 = 1
set pref rateMessageDismissed = 1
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
expect focus HelpButton
key enter
wait 0.8
expect in-view help1 = true
expect in-view help5 = false
key tab
expect focus HelpClose
key tab
expect focus HelpClose
key shift+tab
expect focus HelpClose
# A line at a time, the text moves up under the title.
key down
key down
key down
expect in-view help1 = false
key home
expect in-view help1 = true
key pagedown
key pagedown
key pagedown
# Three pages reach the end: the minigames' goals, the last of them the cake's.
expect in-view introCake = true
key home
expect in-view help1 = true
expect in-view help5 = false
key end
expect in-view introCake = true
key escape
wait 0.8
expect in-view help5 = false
expect active EscapeButton = true
key escape
wait 0.8
expect active EscapeButton = false
