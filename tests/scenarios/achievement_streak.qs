#! --now 2027-03-25T09:00:00 --seed 36
#env TZ=Europe/Berlin
# The daily streak counts starts on consecutive calendar days: three days in a row, a second
# start on the same day, the day the clocks go forward (28 March 2027 in Berlin: 02:00 becomes
# 03:00, so from its midnight to the next are only 23 hours, and the 29th is still the next
# day), a clock set back, and a missed day.
frames 2
expect pref daysInRow = 1
expect pref daysInRowHighScore = 1
expect pref lastTimeOpened = "2027-03-25"
clock set 2027-03-26T08:00:00
restart
frames 2
expect pref daysInRow = 2
clock set 2027-03-26T22:30:00
restart
frames 2
expect pref daysInRow = 2
clock set 2027-03-27T07:00:00
restart
frames 2
expect pref daysInRow = 3
expect pref daysInRowHighScore = 3
clock set 2027-03-28T06:00:00
restart
frames 2
expect pref daysInRow = 4
expect pref lastTimeOpened = "2027-03-28"
# Across the 23-hour day: 00:30 on the 28th to 00:10 on the 29th is 22 h 40 min of real time.
clock set 2027-03-28T00:30:00
restart
frames 2
expect pref daysInRow = 4
clock set 2027-03-29T00:10:00
restart
frames 2
expect pref daysInRow = 5
expect pref lastTimeOpened = "2027-03-29"
# The device date set back keeps the streak but remembers the earlier date, so the day after
# it counts as the next day.
clock set 2027-03-20T12:00:00
restart
frames 2
expect pref daysInRow = 5
expect pref lastTimeOpened = "2027-03-20"
clock set 2027-03-21T12:00:00
restart
frames 2
expect pref daysInRow = 6
expect pref daysInRowHighScore = 6
# A missed day starts over; the record stays.
clock set 2027-03-23T12:00:00
restart
frames 2
expect pref daysInRow = 1
expect pref daysInRowHighScore = 6
