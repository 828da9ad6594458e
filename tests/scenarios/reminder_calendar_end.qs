#! --now 9999-12-31T10:00:00 --seed 3
# The calendar's last day has no next day to remind on: leaving the game or closing it
# schedules nothing, and what was changed just before is still saved.
set pref rateMessageDismissed = 1
wait 1.2
tap-at 540 960
wait 0.6
tap ConfirmAchievementButton
wait 1.0
set pref soundOff = 1
pause
expect no-event "notify schedule"
expect no-event "warning"
resume
restart
frames 2
expect no-event "notify schedule"
expect no-event "warning"
expect pref soundOff = 1
expect pref lastDay = "9999-12-31"
