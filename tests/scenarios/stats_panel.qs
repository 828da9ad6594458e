#! --now 2027-03-01T09:00:00 --seed 3
# Holding the Thing opens its statistics: the kind, days left, the share of the wait that has
# passed and the current kind's taps and completions.
set pref timesHeartPressed = 7
set pref timesHeartCompleted = 2
set pref timesCakePressed = 40
set pref rateMessageDismissed = 1
# The achievements these counters earn, already confirmed, so that no unlock covers the panel.
set pref Achievement0 = 1
set pref Achievement1 = 1
set pref Achievement17 = 1
# and those of the taps and the dots to come.
set pref Achievement7 = 1
set pref Achievement18 = 1
set pref Achievement22 = 1
set pref Achievement27 = 1
restart
wait 1.2
tap-at 540 960
wait 0.6
expect active AchievementNotificationScreen = false

# A short press opens nothing.
hold Thing 0.3
release
wait 1
expect active Info = false

# No run: no days and no percentage, the counters all the same.
hold Thing 0.7
expect active Info = true
expect text InfoTitle = "Heart"
expect text DaysLeftNum = "-"
expect text Percentage = "-"
# The short press before was a tap on the Thing, and taps count.
expect text PressedNum = "8"
expect text CompletedNum = "2"
# Lifting the finger leaves it open; the pointer leaving the Thing closes it.
release
frames 2
expect active Info = true
tap-at 540 1850
frames 2
expect active Info = false

# A 3-day wait entered today, looked at day by day.
set pref firstTime = 1
set pref days = 3
set pref finishDate = "2027-03-04"
set pref lastDay = "2027-03-01"
restart
wait 1.2
tap-at 540 960
wait 0.6
hold Thing 0.7
expect text DaysLeftNum = "3"
expect text Percentage = "0%"
release
clock set 2027-03-02T09:00:00
hold Thing 0.7
expect text DaysLeftNum = "2"
expect text Percentage = "33.3%"
release
clock set 2027-03-03T09:00:00
hold Thing 0.7
expect text DaysLeftNum = "1"
expect text Percentage = "66.7%"
release
clock set 2027-03-04T09:00:00
hold Thing 0.7
expect text DaysLeftNum = "0"
expect text Percentage = "100%"
release
# Past the finish date it stays at 0 and 100%.
clock set 2027-03-09T09:00:00
hold Thing 0.7
expect text DaysLeftNum = "0"
expect text Percentage = "100%"
release
# The device clock set back to the day before the entry.
clock set 2027-02-28T09:00:00
hold Thing 0.7
expect text DaysLeftNum = "4"
expect text Percentage = "-33.3%"
release
