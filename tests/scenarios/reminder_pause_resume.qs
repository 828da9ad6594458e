#! --now 2027-03-01T16:20:00 --seed 3
# Left and back within a minute: the reminder is cancelled at once, so nothing is shown;
# every new start cancels it too, and clears what was shown.
frames 2
pause
wait 20
resume
expect event notify schedule id=1
expect event notify cancel id=1
expect no-event notify schedule
frames 30
pause
restart
frames 2
expect event notify schedule id=1
expect event notify cancel id=1
expect event notify clear
# Closing the game without leaving it first schedules it too, as a phone pauses an app it
# ends.
frames 2
restart
frames 2
expect event notify schedule id=1
expect event notify cancel id=1
