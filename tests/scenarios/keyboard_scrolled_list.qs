#! --now 2027-03-01T09:00:00 --seed 3
# A control scrolled out of its list is still in the keyboard's reach: on the achievements
# screen Shift+Tab comes from the end, to the full reset below the fifty cards, and the list
# scrolls to show it; Enter asks for the confirmation there.
set pref Achievement0 = 1
set pref rateMessageDismissed = 1
set pref timesHeartPressed = 5
wait 1.2
key enter
wait 1.0
tap MenuButton
wait 0.6
tap AchievementsButton
wait 0.6
key shift+tab
expect active FocusRing = true
frames 2
screenshot keyboard_scrolled_list.png
key enter
expect text ResetAllButton/0 = "Confirm"
# With the reset seen, a tap on it now lands on it through the real hit test.
tap ResetAllButton
frames 2
expect text ResetAllButton/0 = "Reset all achievements"
expect pref timesHeartPressed = 0
