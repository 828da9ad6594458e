#! --now 2027-03-01T09:00:00 --seed 3
# The fifty achievements by keys alone: Page Down brings the next cards into view, a page at
# a time with a card of the last page still in sight, so every one of the fifty is seen; Home
# and End jump to the ends, Up and Down scroll a line. Tab walks only the controls: the
# close button, and the full reset below the cards, which the list scrolls to; scrolled out
# of sight by the keys, the reset leaves the ring.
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
key tab
expect focus AchievementsButton
key enter
wait 0.8
expect in-view Achievement7 = false
expect in-view Achievement0 = true
expect in-view Achievement1 = true
expect in-view Achievement2 = true
expect in-view Achievement3 = true
expect in-view Achievement4 = true
expect in-view Achievement5 = true
expect in-view Achievement6 = true
key pagedown
expect in-view Achievement7 = true
expect in-view Achievement8 = true
expect in-view Achievement9 = true
expect in-view Achievement10 = true
expect in-view Achievement11 = true
expect in-view Achievement12 = true
expect in-view Achievement13 = true
key pagedown
expect in-view Achievement14 = true
expect in-view Achievement15 = true
expect in-view Achievement16 = true
expect in-view Achievement17 = true
expect in-view Achievement18 = true
expect in-view Achievement19 = true
key pagedown
expect in-view Achievement20 = true
expect in-view Achievement21 = true
expect in-view Achievement22 = true
expect in-view Achievement23 = true
expect in-view Achievement24 = true
expect in-view Achievement25 = true
expect in-view Achievement26 = true
key pagedown
expect in-view Achievement27 = true
expect in-view Achievement28 = true
expect in-view Achievement29 = true
expect in-view Achievement30 = true
expect in-view Achievement31 = true
expect in-view Achievement32 = true
key pagedown
expect in-view Achievement33 = true
expect in-view Achievement34 = true
expect in-view Achievement35 = true
expect in-view Achievement36 = true
expect in-view Achievement37 = true
expect in-view Achievement38 = true
expect in-view Achievement39 = true
key pagedown
expect in-view Achievement40 = true
expect in-view Achievement41 = true
expect in-view Achievement42 = true
expect in-view Achievement43 = true
expect in-view Achievement44 = true
expect in-view Achievement45 = true
key pagedown
expect in-view Achievement46 = true
expect in-view Achievement47 = true
expect in-view Achievement48 = true
expect in-view Achievement49 = true
expect in-view ResetAllButton = true
# Past the end Page Down changes nothing.
key pagedown
expect in-view Achievement49 = true
key home
expect in-view Achievement0 = true
expect in-view Achievement49 = false
key end
expect in-view Achievement49 = true
expect in-view Achievement0 = false
key up
key up
key up
key up
key up
key up
expect in-view ResetAllButton = false
key down
key down
key down
key down
key down
key down
expect in-view ResetAllButton = true
# With the reset in sight Down rings it, and from it Down goes on to the close button below.
expect focus AchievementsClose
# From the top, Tab goes from the close button to the reset at the end of the list.
key home
expect focus AchievementsClose
key tab
expect focus ResetAllButton
expect in-view ResetAllButton = true
key pageup
expect focus none
expect in-view ResetAllButton = false
key escape
wait 0.8
expect in-view Achievement0 = false
expect active EscapeButton = true
