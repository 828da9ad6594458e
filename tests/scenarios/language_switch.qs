#! --now 2027-03-01T09:00:00 --seed 14
# The language buttons of the menu switch every text and are remembered.
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap MenuButton
wait 0.6
tap Deutsch
expect pref language = "German"
expect text Button/0 = "Entwickeln"
expect text CakeButton/0 = "Kuchen"
tap "Français"
expect pref language = "French"
expect text Button/0 = "Évoluer"
expect text CakeButton/0 = "Gâteau"
restart
frames 2
expect text Button/0 = "Évoluer"
wait 1.2
tap-at 540 960
wait 0.5
# From the second start on, the rating request waits in front of the menu.
expect active RateMessage = true
tap RateLaterButton
expect active RateMessage = false
tap MenuButton
wait 0.6
tap English
expect pref language = "English"
expect text CakeButton/0 = "Cake"
