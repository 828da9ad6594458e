#! --now 2027-03-01T09:00:00 --seed 15
# The confirm word follows the language.
wait 1.2
tap-at 540 960
wait 0.5
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap MenuButton
wait 0.6
tap CakeButton
expect text CakeButton/0 = "Confirm"
wait 4.2
expect text CakeButton/0 = "Cake"
tap Deutsch
tap CakeButton
expect text CakeButton/0 = "Bestätigen"
wait 4.2
tap "Français"
tap CakeButton
expect text CakeButton/0 = "Confirmer"
