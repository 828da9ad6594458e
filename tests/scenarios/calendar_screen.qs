#! --now 2027-03-12T09:00:00 --seed 31
# The calendar's pages: opened from the menu and from the shelf, today's month first with the
# days opened and evolved, the Thing finished today on its day, the streak and its record; the
# arrows and the keyboard turn the pages as far as there are days; Escape closes only the
# calendar; German weeks start on Monday.
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
set pref Achievement13 = 1
set pref Achievement1 = 1
set pref Achievement5 = 1
set pref Achievement25 = 1
set pref Achievement48 = 1
set pref currentThing = "heart"
set pref firstTime = 1
set pref days = 6
set pref timesButtonPressed = 6
set pref n = 7.0
set pref daysSinceLast = 1
set pref lastDay = "2027-03-12"
set pref lastTimeOpened = "2027-03-11"
set pref daysInRow = 4
set pref daysInRowHighScore = 6
# Opened on 27 and 28 February, evolved on 1 and 2 March.
set pref daysSeen = "2027-02-27:5a"
restart
wait 1.2
tap-at 540 960
wait 0.6
# The heart's last press, today.
tap Button
frames 2
expect pref thingComplete = 1
expect pref daysSeen = "2027-02-27:5a0000c"
tap MenuButton
wait 0.6
tap CalendarButton
wait 0.6
expect in-view CalendarMonth = true
expect text CalendarMonth = "March 2027"
# English weeks start on Sunday; 1 March 2027 is a Monday.
expect text Weekday0 = "Sun"
expect text Weekday1 = "Mon"
expect active Day0 = false
expect text Day1Number = "1"
expect active Day31 = true
expect active Day32 = false
# Today, the 12th, with the heart finished on it; no Thing on other days.
expect text Day12Number = "12"
expect active Day12Thing = true
expect active Day11Thing = false
expect text CurrentStreakValue = "5 days"
expect text BestStreakValue = "6 days"
expect active CalendarThing0 = true
# No later days: the next page is not there. February is, and is the first.
expect interactable CalendarNext = false
expect interactable CalendarPrevious = true
tap CalendarPrevious
frames 2
expect text CalendarMonth = "February 2027"
expect interactable CalendarPrevious = false
expect interactable CalendarNext = true
expect active CalendarFinished = false
# The keyboard: the first key puts the ring on the month's name, where Left and Right turn.
key right
expect focus CalendarMonth
key right
expect text CalendarMonth = "March 2027"
key right
expect text CalendarMonth = "March 2027"
key left
expect text CalendarMonth = "February 2027"
# Escape closes the calendar and leaves the menu open.
key escape
wait 0.6
expect in-view CalendarMonth = false
expect active EscapeButton = true
# From the shelf: the calendar opens over it at today's month, and Escape leaves the shelf.
tap ShelfButton
wait 0.6
tap ShelfCalendarButton
wait 0.6
expect in-view CalendarMonth = true
expect text CalendarMonth = "March 2027"
key escape
wait 0.6
expect in-view CalendarMonth = false
expect in-view ShelfCalendarButton = true
tap ShelfClose
wait 0.6
# In German the weeks start on Monday, and the names are German.
tap Deutsch
frames 2
tap CalendarButton
wait 0.6
expect text CalendarMonth = "März 2027"
expect text Weekday0 = "Mo"
expect text Weekday6 = "So"
expect text Day0Number = "1"
expect active Day31 = false
expect text CurrentStreakValue = "5 Tage"
tap CalendarClose
wait 0.6
expect in-view CalendarMonth = false
