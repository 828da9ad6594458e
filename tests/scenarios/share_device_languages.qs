#! --now 2027-03-01T09:00:00 --seed 3 --device-language Spanish
# A device language the game does not speak gets the English text.
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement, confirmed.
tap ConfirmAchievementButton
wait 1.0
tap MenuButton
wait 0.5
tap ShareButton
frames 2
expect event share subject="The Quillory" text="Hey, I'm playing the Quillory! How much patience do you have? Download the Quillory for free now!
