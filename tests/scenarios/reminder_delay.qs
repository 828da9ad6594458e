#! --now 2027-03-01T12:00:00 --seed 3
# The reminder is for 13:00 on the next calendar day, whenever the game is left: 25 hours
# after noon, 36 h 30 min after half past midnight, 13 h 1 min after 23:59.
pause
expect event notify schedule id=1 delay_ms=90000000 title=
resume
clock set 2027-03-02T00:30:00
pause
expect event notify schedule id=1 delay_ms=131400000 title=
resume
clock set 2027-03-02T23:59:00
pause
expect event notify schedule id=1 delay_ms=46860000 title=
resume
# A pause in the middle of a minute counts its seconds and milliseconds too.
clock set 2027-03-03T12:59:59
wait 0.5
pause
expect event notify schedule id=1 delay_ms=86400500 title=
