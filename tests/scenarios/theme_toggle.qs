#! --now 2027-03-01T09:00:00 --seed 39
# The theme toggle: each switch is saved and counted within the run; the first switch to the
# dark theme is discovered for good and earns achievement 13. A new wait starts the count over.
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
restart
wait 1.2
tap-at 540 960
wait 1.0
tap InputField
type 6
key enter
frames 2
tap MenuButton
wait 0.6
tap DarkModeButton
expect pref darkmode = 1
expect pref darkmodeEnabled = 1
expect pref darkmodeDiscovered = 1
expect pref darkModeSwitchedSinceEntering = 1
frames 2
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Night Owl"
wait 0.6
tap ConfirmAchievementButton
wait 1.2
tap DarkModeButton
expect pref darkmode = 0
expect pref darkmodeEnabled = 0
expect pref darkmodeDiscovered = 1
expect pref darkModeSwitchedSinceEntering = 2
# The choice comes back at the next start.
tap DarkModeButton
restart
frames 2
expect pref darkmodeEnabled = 1
expect pref darkModeSwitchedSinceEntering = 3
# A new run counts from 0 again.
wait 1.2
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.6
tap ResetButton
tap ResetButton
key escape
wait 0.6
tap InputField
type 7
key enter
frames 2
expect pref darkModeSwitchedSinceEntering = 0
