#! --now 2027-03-01T09:00:00 --seed 2
# Leave to show reminders is asked for when the player first enters a wait the Thing accepts:
# not at the start, not for a wait too short, once the run begins.
set pref Achievement0 = 1
wait 1.2
tap-at 540 960
wait 0.8
expect no-event "notify permission"
tap InputField
type 3
key enter
frames 2
expect event "sound: Error"
expect no-event "notify permission"
tap InputField
key backspace
type 6
key enter
frames 2
expect pref days = 6
expect event "notify permission"
