#! --now 2027-03-01T09:00:00 --seed 3
# The keyboard's ring takes the shape of the control it is on: half circles at the ends of a
# round tick, a disc or a pill, four straight sides round anything else (the Thing). Its
# children: the bars top, bottom, left (2) and right (3), then the two ends.
wait 1.2
key enter
wait 0.8
key tab
frames 1
expect focus NotificationAchievementIndicator
expect active LeftCap = true
expect active RightCap = true
expect active FocusRing/2 = false
expect active FocusRing/3 = false
key tab
key enter
wait 1.2
# The menu button (a disc), then the Thing.
key tab
frames 1
expect focus MenuButton
expect active LeftCap = true
key tab
frames 1
expect focus Thing
expect active LeftCap = false
expect active RightCap = false
expect active FocusRing/2 = true
expect active FocusRing/3 = true
# And back to round on the wait entry, a pill.
key tab
frames 1
expect focus InputField
expect active LeftCap = true
expect active FocusRing/2 = false
