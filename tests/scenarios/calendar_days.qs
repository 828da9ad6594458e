#! --now 2027-03-30T09:00:00 --seed 30
#env TZ=Europe/Berlin
# The calendar keeps the days the game was opened and evolved: a first start, a press, days
# across the end of a month with one missed, a flight west that names yesterday again, a
# clock turned back before the first day (kept in front, nothing later lost) and set right.
frames 2
expect pref daysSeen = "2027-03-30:1"
set pref rateMessageDismissed = 1
wait 1.2
tap-at 540 960
wait 0.5
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 6
key enter
frames 2
tap Button
expect pref timesButtonPressed = 1
# Opened and evolved on the 30th.
expect pref daysSeen = "2027-03-30:3"
# The 31st opened only, the 1st of April missed, the 2nd evolved.
clock set 2027-03-31T10:00:00
restart
frames 2
expect pref daysSeen = "2027-03-30:7"
clock set 2027-04-02T10:00:00
restart
frames 2
wait 1.2
tap-at 540 960
wait 0.5
# Three dots waiting earn an achievement first.
tap ConfirmAchievementButton
wait 1.0
tap Button
expect pref timesButtonPressed = 2
expect pref daysSeen = "2027-03-30:7c"
# Half past midnight in Berlin is still the 1st in New York: the day names an earlier date,
# which is marked opened, and the days after it stay as they were.
clock set 2027-04-03T00:30:00
frames 120
expect pref daysSeen = "2027-03-30:7c1"
zone America/New_York
frames 120
expect pref lastTimeOpened = "2027-04-02"
expect pref daysSeen = "2027-03-30:7c1"
restart
frames 2
expect pref daysSeen = "2027-03-30:7c1"
zone Europe/Berlin
# The clock turned back before the first day: that day goes in front.
clock set 2027-03-27T12:00:00
restart
frames 2
expect pref daysSeen = "2027-03-27:1c17"
# And set right again: today is marked where it was, nothing lost in between.
clock set 2027-04-05T12:00:00
restart
frames 2
expect pref daysSeen = "2027-03-27:1c174"
