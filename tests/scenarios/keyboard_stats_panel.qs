#! --now 2027-03-01T09:00:00 --seed 3
# The statistics by keys: with the ring on the Thing, Enter held as long as a finger would be
# opens the panel, a short Enter only wiggles the Thing, and the ring leaving the Thing closes
# the panel as a finger leaving it does.
set pref timesHeartPressed = 7
set pref timesHeartCompleted = 2
set pref rateMessageDismissed = 1
set pref Achievement0 = 1
set pref Achievement1 = 1
set pref Achievement17 = 1
set pref Achievement7 = 1
set pref Achievement18 = 1
set pref Achievement22 = 1
set pref Achievement27 = 1
wait 1.2
key enter
wait 1.0
expect active AchievementNotificationScreen = false
key tab
key tab
expect focus Thing
# A short press: a tap, no panel.
key enter
wait 1.0
expect active Info = false
expect event "sound: Wiggle"
# Held past the long press: the panel, with the heart's counters (a key presses as it goes
# down, so the held press is the ninth tap).
hold-key enter 0.8
expect active Info = true
expect text PressedNum = "9"
expect text CompletedNum = "2"
# Let go, it stays; the ring moves on, it closes.
wait 0.5
expect active Info = true
key tab
expect active Info = false
# Space held does the same.
key shift+tab
expect focus Thing
hold-key space 0.8
expect active Info = true
key escape
