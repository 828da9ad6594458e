#! --now 2027-03-01T09:00:00 --seed 3
# In French the two captions agree with the flower ("la fleur"), once per long press; other
# kinds and languages keep the captions as they are.
set pref language = "French"
set pref currentThing = "flower"
set pref timesFlowerPressed = 5
# A grown flower, which a finger at its middle finds.
set pref firstTime = 1
set pref days = 6
set pref n = 6.0
set pref finishDate = "2027-03-07"
set pref lastDay = "2027-03-01"
set pref rateMessageDismissed = 1
restart
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
hold Thing 0.7
expect text InfoTitle = "Fleur"
expect text "Times Pressed" = "Touchée"
expect text "Times Completed" = "Terminée"
expect text PressedNum = "5"
release
tap-at 540 1850
frames 2
hold Thing 0.7
expect text "Times Pressed" = "Touchée"
release
tap-at 540 1850
frames 2
set pref currentThing = "cake"
restart
wait 1.2
tap-at 540 960
wait 0.6
hold Thing 0.7
expect text "Times Pressed" = "Touché"
expect text PressedNum = "0"
tap-at 540 1850
frames 2
set pref language = "German"
set pref currentThing = "flower"
restart
wait 1.2
tap-at 540 960
wait 0.6
hold Thing 0.7
expect text "Times Pressed" = "Angetippt"
