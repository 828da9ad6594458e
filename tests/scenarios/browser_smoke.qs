#! --now 2027-03-01T09:00:00 --seed 5
# The steps of the browser build's smoke test (tests/web/smoke.py), on the desktop's driver:
# the quote, a tap, the first start's achievement, the back key closing the menu, a too short wait and then eight days, a
# restart keeping them, the rating request answered.
frames 20
expect active QuoteScreen = true
wait 1.2
tap-at 540 960
wait 0.8
expect active QuoteScreen = false
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap MenuButton
wait 0.8
expect active EscapeButton = true
key escape
wait 0.8
expect active EscapeButton = false
tap InputField
type 5
key enter
expect event "sound: Error"
tap InputField
key backspace
type 8
key enter
wait 1.0
expect pref finishDate = "2027-03-09"
restart
expect active QuoteScreen = true
expect pref finishDate = "2027-03-09"
wait 1.2
tap-at 540 960
wait 0.8
expect active QuoteScreen = false
expect active InputField = false
tap RateLaterButton
expect pref rateMessageDismissed = 1
restart
expect pref rateMessageDismissed = 1
expect pref finishDate = "2027-03-09"
