#!env TZ=Europe/Berlin
#! --now 2027-03-27T19:59:00 --seed 3
# The daily reminder follows the settings: switched off, a pause schedules nothing; at 08:30
# it waits the true time to 08:30 tomorrow, an hour less on the night the clocks spring
# forward. The default stays 13:00.
set pref rateMessageDismissed = 1
wait 1.2
tap-at 540 960
wait 0.6
tap ConfirmAchievementButton
wait 1.0
clock set 2027-03-27T20:00:00
pause
# 17 hours on the wall clock to 13:00 on the 28th, 16 of them real.
expect event "notify schedule id=1 delay_ms=57600000 "
resume
tap MenuButton
wait 0.6
tap SettingsButton
wait 0.6
expect text ReminderValue = "On"
expect text ReminderTimeValue = "13:00"
tap ReminderButton
expect pref reminderOff = 1
expect text ReminderValue = "Off"
expect interactable ReminderLater = false
clock set 2027-03-27T20:10:00
pause
expect no-event "notify schedule"
resume
tap ReminderButton
expect pref reminderOff = 0
# Nine steps of half an hour back: 08:30.
tap ReminderEarlier
tap ReminderEarlier
tap ReminderEarlier
tap ReminderEarlier
tap ReminderEarlier
tap ReminderEarlier
tap ReminderEarlier
tap ReminderEarlier
tap ReminderEarlier
expect text ReminderTimeValue = "08:30"
expect pref reminderTime = "08:30"
clock set 2027-03-27T20:30:00
pause
# 12 hours on the wall clock from 20:30, 11 of real time across the change.
expect event "notify schedule id=1 delay_ms=39600000 "
resume
# Kept over a restart, and counted from the new moment: from 09:10 on the 28th, a plain
# 23 h 20 min.
clock set 2027-03-28T09:00:00
restart
wait 1.2
tap-at 540 960
wait 0.6
clock set 2027-03-28T09:10:00
pause
expect event "notify schedule id=1 delay_ms=84000000 "
resume
# Round the clock: half an hour before 00:00 is 23:30.
set pref reminderTime = "00:00"
tap MenuButton
wait 0.6
tap SettingsButton
wait 0.6
tap ReminderEarlier
expect pref reminderTime = "23:30"
