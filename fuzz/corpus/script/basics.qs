#! --now 2027-03-01T09:00:00
frames 60
wait 1.5
clock +3d
clock -2h
clock set 2030-01-01T12:00:00
set pref days = 7
set pref n = 2.5
set pref name = "a text"
expect pref days = 7
expect pref n = 2.5
expect pref name = "a text"
expect scene Main
pause
resume
restart
dump prefs
dump events
