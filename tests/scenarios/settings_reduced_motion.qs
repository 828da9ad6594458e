#! --now 2027-03-01T09:00:00 --seed 3
# Reduced motion throws no sparkles from a tap on a finished Thing; the tap counts as before.
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
set pref Achievement1 = 1
set pref currentThing = "heart"
set pref firstTime = 1
set pref days = 6
set pref timesButtonPressed = 7
set pref n = 8.0
set pref thingComplete = 1
set pref daysSinceLast = 0
set pref lastDay = "2027-03-01"
restart
wait 1.2
tap-at 540 960
wait 0.6
tap Thing
frames 2
expect exists Particles = true
expect pref timesHeartPressed = 1
wait 1.0
tap MenuButton
wait 0.6
tap SettingsButton
wait 0.6
expect text ReducedMotionValue = "Off"
tap ReducedMotionButton
expect pref reducedMotion = 1
expect text ReducedMotionValue = "On"
key escape
wait 0.6
key escape
wait 1.0
expect exists Particles = false
tap Thing
frames 2
expect exists Particles = false
expect pref timesHeartPressed = 2
