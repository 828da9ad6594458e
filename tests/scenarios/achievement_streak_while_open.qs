#! --now 2027-03-25T09:00:00 --seed 36
#env TZ=Europe/Berlin
# The streak counts the days the game is opened, however it comes to the front: brought back
# from the background on the next day, or kept open while midnight passes. The same rule as at
# a start: the next day adds one, the same day nothing, a missed day starts over.
frames 2
expect pref daysInRow = 1
# In the background overnight, back the next morning.
pause
clock set 2027-03-26T08:00:00
resume
frames 2
expect pref daysInRow = 2
expect pref daysInRowHighScore = 2
expect pref lastTimeOpened = "2027-03-26"
# Back again the same day: nothing more.
pause
clock set 2027-03-26T18:00:00
resume
frames 2
expect pref daysInRow = 2
# Left open over midnight: the new day counts as it comes, and only once.
clock set 2027-03-26T23:59:59
frames 2
expect pref daysInRow = 2
wait 3
expect pref daysInRow = 3
expect pref lastTimeOpened = "2027-03-27"
wait 5
restart
frames 2
expect pref daysInRow = 3
# A day missed in the background starts over; the record stays.
pause
clock set 2027-03-29T09:00:00
resume
frames 2
expect pref daysInRow = 1
expect pref daysInRowHighScore = 3
