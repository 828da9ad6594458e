#! --now 2027-03-01T09:00:00 --seed 26
# With the sound switched off in the settings no effect plays: not the wiggle, not the error
# of a refused wait, not the applause of an achievement. Switched on again, they play.
set pref rateMessageDismissed = 1
wait 1.2
tap-at 540 960
wait 0.6
expect event "sound: Applause"
tap ConfirmAchievementButton
wait 1.0
tap Thing
expect event "sound: Wiggle"
tap MenuButton
wait 0.6
tap SettingsButton
wait 0.6
expect text SoundValue = "On"
tap SoundButton
expect pref soundOff = 1
expect text SoundValue = "Off"
key escape
wait 0.6
key escape
wait 0.6
tap Thing
wait 0.5
tap Thing
# A refused wait: too short for the heart.
tap InputField
type 2
key enter
frames 2
expect pref finishDate = "2027-03-03"
expect pref firstTime = 0
# The dark theme earns an achievement, whose applause is not heard.
tap MenuButton
wait 0.6
tap DarkModeButton
wait 1.5
expect active AchievementNotificationScreen = true
tap ConfirmAchievementButton
wait 1.0
expect no-event "sound:"
# The setting outlives a restart.
restart
wait 1.2
tap-at 540 960
wait 0.6
tap Thing
expect no-event "sound:"
tap MenuButton
wait 0.6
tap SettingsButton
wait 0.6
expect text SoundValue = "Off"
tap SoundButton
expect pref soundOff = 0
key escape
wait 0.6
key escape
wait 0.6
tap Thing
expect event "sound: Wiggle"
