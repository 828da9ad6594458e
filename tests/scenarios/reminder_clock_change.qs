#env TZ=Europe/Berlin
#! --now 2027-03-27T12:00:00 --seed 3
# Berlin changes its clocks on 28 March and 31 October 2027. From noon to 13:00 the next day is
# 25 hours on the wall clock, but only 24 real hours when the clocks spring forward in the night
# and 26 when they fall back: the reminder waits the real time.
pause
expect event notify schedule id=1 delay_ms=86400000 title=
resume
clock set 2027-10-30T12:00:00
pause
expect event notify schedule id=1 delay_ms=93600000 title=
resume
# Left on the short night itself, after the change: 10 hours to go.
clock set 2027-03-28T03:00:00
pause
expect event notify schedule id=1 delay_ms=122400000 title=
resume
# Left in the hour that shows twice when the clocks fall back: at 02:00 summer time the
# reminder (13:00 winter time the next day) is 36 real hours away; an hour later the wall clock
# shows 02:00 again, now winter time, and it is 35.
clock set 2027-10-31T02:00:00
pause
expect event notify schedule id=1 delay_ms=129600000 title=
resume
clock +1h
pause
expect event notify schedule id=1 delay_ms=126000000 title=
