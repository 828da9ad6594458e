#! --now 2027-02-27T09:00:00 --seed 33
#env TZ=UTC
# The days each Thing grew, as bands under the month's days: an egg finished without the first
# day of its wait (only its picture), a heart from its first day to its last, a butterfly begun
# on the day the heart was finished (that day has both, one band each), and the flower in
# progress since its wait was entered. A day without a press breaks a band. Left open past
# midnight (or a flight west over it), the page moves today's ring.
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
set pref Achievement1 = 1
set pref Achievement5 = 1
set pref Achievement13 = 1
set pref Achievement25 = 1
set pref Achievement48 = 1
# The egg's last press, its due day unreadable: it goes on the shelf without a first day.
set pref currentThing = "egg"
set pref firstTime = 1
set pref days = 4
set pref finishDate = ""
set pref timesButtonPressed = 4
set pref n = 5.0
set pref daysSinceLast = 1
set pref lastDay = "2027-02-27"
restart
wait 1.2
tap-at 540 960
wait 0.6
tap Button
frames 2
expect pref thingComplete = 1
# The heart, its wait entered on 1 March (due six days on), finished on the 8th.
clock set 2027-03-08T09:00:00
set pref currentThing = "heart"
set pref thingComplete = 0
set pref days = 6
set pref finishDate = "2027-03-07"
set pref timesButtonPressed = 6
set pref n = 7.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-08"
restart
wait 1.2
tap-at 540 960
wait 0.6
tap Button
frames 2
expect pref thingComplete = 1
# The butterfly, begun on the 8th (due five days on), finished on the 14th.
clock set 2027-03-14T09:00:00
set pref currentThing = "butterfly"
set pref thingComplete = 0
set pref days = 5
set pref finishDate = "2027-03-13"
set pref timesButtonPressed = 5
set pref n = 6.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-14"
restart
wait 1.2
tap-at 540 960
wait 0.6
tap Button
frames 2
expect pref thingComplete = 1
# The flower, its wait of ten days entered on the 15th, in progress on the 20th at 23:58.
clock set 2027-03-20T23:58:00
set pref currentThing = "flower"
set pref thingComplete = 0
set pref days = 10
set pref finishDate = "2027-03-25"
set pref timesButtonPressed = 4
set pref n = 2.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-20"
# Opened on 26 to 28 February; evolved every day of March to the 19th but the 4th and the
# 18th; opened today.
set pref daysSeen = "2027-02-26:5dfdffffffd1"
restart
wait 1.2
tap-at 540 960
wait 0.6
# Three Things finished: an achievement is read out first.
tap ConfirmAchievementButton
wait 1.0
tap MenuButton
wait 0.6
tap CalendarButton
wait 0.6
expect text CalendarMonth = "March 2027"
# The heart: from the 1st (its band starting there) to the 8th, broken on the 4th.
expect active Day1Grew0 = true
expect active Day1Grew0Start = true
expect active Day1Grew0End = false
expect active Day3Grew0End = true
expect active Day4Grew0 = false
expect active Day4Grew1 = false
expect active Day5Grew0Start = true
# The 8th: the heart's last day in the first lane, the butterfly's first in the second.
expect active Day8Grew0 = true
expect active Day8Grew0End = true
expect active Day8Grew1 = true
expect active Day8Grew1Start = true
expect active Day8Thing = true
expect active Day9Grew0 = false
expect active Day9Grew1 = true
expect active Day14Grew1End = true
expect active Day14Thing = true
# The flower since the 15th, broken on the 18th; nothing pressed today yet.
expect active Day15Grew0Start = true
expect active Day17Grew0End = true
expect active Day18Grew0 = false
expect active Day19Grew0 = true
expect active Day20Grew0 = false
expect active Day20Today = true
expect active SamplecalendarGrewBand = true
expect active CalendarThing0 = true
expect active CalendarThing1 = true
expect active CalendarThing0Grew = true
expect active CalendarThing1Grew = true
screenshot /dev/null
# A press today: the flower's band runs on from the 19th.
tap CalendarClose
wait 0.6
key escape
wait 0.6
tap Button
frames 2
tap MenuButton
wait 0.6
tap CalendarButton
wait 0.6
expect active Day20Grew0 = true
expect active Day19Grew0End = false
expect active Day20Grew0End = true
# February: the egg on the day it was finished, with no band, its first day not kept.
tap CalendarPrevious
frames 2
expect text CalendarMonth = "February 2027"
expect active Day27Thing = true
expect active Day27Grew0 = false
expect active Day27Grew1 = false
expect exists CalendarThing0Grew = false
tap CalendarNext
frames 2
# Left open over midnight: today's ring moves to the 21st.
wait 120
expect active Day20Today = false
expect active Day21Today = true
expect text CalendarMonth = "March 2027"
# And over the month's last midnight, the page turns to April with it.
clock set 2027-03-31T23:59:00
frames 2
expect active Day31Today = true
wait 90
expect text CalendarMonth = "April 2027"
expect active Day4Today = true
# A flight west over that midnight names the 31st again: the ring and the page go back with it.
zone America/New_York
wait 2
expect text CalendarMonth = "March 2027"
expect active Day31Today = true
