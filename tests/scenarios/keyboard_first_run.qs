#! --now 2027-03-01T09:00:00 --seed 3
# A whole first run with the keyboard alone: the quote goes on with Enter, Tab walks the ring
# to the achievement's button, the wait is typed into the field and sent with Enter, and Space
# presses the evolve button.
wait 1.2
expect active FocusRing = false
key enter
wait 0.8
expect active AchievementNotificationScreen = true
# The announcement is the screen in front: its mark, then its "Wonderful!".
key tab
expect active FocusRing = true
key tab
key enter
wait 1.2
expect active AchievementNotificationScreen = false
expect pref Achievement0 = 1
# On the main screen: the menu button, the Thing, then the wait field, which takes digits.
key tab
key tab
key tab
type 6
key enter
frames 2
expect pref firstTime = 1
expect pref days = 6
expect pref finishDate = "2027-03-07"
# The field is gone; the ring starts again from the top: menu, Thing, evolve.
key tab
key tab
key tab
key space
frames 2
expect pref n = 2.0
expect pref timesButtonPressed = 1
# The pressed button is done for today and leaves the ring; Shift+Tab comes from the end,
# to the Thing, and Space wiggles it once its pop is over.
expect interactable Button = false
wait 1.0
key shift+tab
key space
expect event "sound: Wiggle"
# Back to the menu button: Enter opens the menu, whose cards the ring then walks; Escape
# closes it again.
key shift+tab
key enter
wait 0.6
expect active EscapeButton = true
key tab
key tab
key escape
wait 0.6
expect active EscapeButton = false
