#! --now 9999-12-30T23:59:00 --seed 32
# The calendar's last days: opened on the 30th and, after midnight, on the last day there is;
# the pages stop at December 9999, and a start on it again marks nothing new.
set pref rateMessageDismissed = 1
frames 2
expect pref daysSeen = "9999-12-30:1"
wait 1.2
tap-at 540 960
wait 0.6
tap ConfirmAchievementButton
wait 1.0
wait 60
expect pref daysSeen = "9999-12-30:5"
tap MenuButton
wait 0.6
tap CalendarButton
wait 0.6
expect text CalendarMonth = "December 9999"
expect interactable CalendarNext = false
expect interactable CalendarPrevious = false
# 31 December 9999 is a Friday: the fifth week's sixth cell.
expect text Day33Number = "31"
key right
key right
expect text CalendarMonth = "December 9999"
key escape
wait 0.6
restart
frames 2
expect pref daysSeen = "9999-12-30:5"
