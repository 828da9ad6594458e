#! --now 2027-03-01T09:00:00 --seed 3 --device-language German
# The share text is in the device's language, whatever language the game is played in, and
# ends with the game's link. The game's own sheet opens ("Share Via"); the game counts as
# shared as soon as it opens, even when the player then cancels.
set pref language = "English"
set pref rateMessageDismissed = 1
restart
wait 1.2
tap-at 540 960
wait 0.6
# The first start's achievement is on its screen, with its own share button.
expect active AchievementNotificationScreen = true
expect pref shared = 0
tap ShareAchievementButton
frames 2
expect event share subject="The Quillory" text="Ich habe gerade eine Errungenschaft in dem Quillorei freigeschalten! Wie viel Geduld hast du? Lade das Quillorei jetzt gratis herunter!
expect active ShareSheet = true
expect pref shared = 1
tap ShareCancelButton
frames 2
expect pref shared = 1
tap ConfirmAchievementButton
wait 1.5
# Sharing, cancelled or not, earns the achievement for spreading the word next.
expect active AchievementNotificationScreen = true
expect text NotificationAchievement/1 = "Spread the Word"
tap ConfirmAchievementButton
wait 1.5
expect active AchievementNotificationScreen = false
expect pref Achievement49 = 1

# The menu's share button has the general text.
set pref shared = 0
expect text ShareButton/0 = "Share"
tap MenuButton
wait 0.5
expect pref shared = 0
tap ShareButton
frames 2
expect event share subject="The Quillory" text="Hey, ich spiele das Quillorei! Wie viel Geduld hast du? Lade das Quillorei jetzt gratis herunter!
expect active ShareSheet = true
expect text ShareTitle = "Share Via"
expect text CopyLabel = "Copy to clipboard"
expect pref shared = 1
tap ShareCancelButton
frames 2
expect active ShareSheet = false
expect pref shared = 1

# Copying puts the whole text on the clipboard and says so; e-mail opens a mailto: link with
# the subject and the text percent-encoded, line break as CR LF.
tap ShareButton
frames 2
tap ShareCopyButton
frames 2
expect event clipboard: Hey, ich spiele das Quillorei!
expect active CopiedLabel = true
expect active ShareSheet = true
tap ShareEmailButton
frames 2
expect event url: mailto:?subject=The%20Quillory&body=Hey%2C%20ich%20spiele%20das%20Quillorei%21%20Wie%20viel%20Geduld%20hast%20du%3F%20Lade%20das%20Quillorei%20jetzt%20gratis%20herunter%21%0D%0Ahttps%3A%2F%2F
expect active ShareSheet = false
# A tap on the veil beside the sheet cancels it too.
tap ShareButton
frames 2
tap-at 540 200
frames 2
expect active ShareSheet = false
