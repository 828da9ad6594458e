#! --now 2027-03-01T09:00:00 --seed 4
# What a screen reader reads of the game and what it hears read out: the quote, the first
# achievement read out and on its card, the main screen's controls by name (Evolve shown but
# taking no press before a wait), the dots as a line, the refused wait read out, the countdown
# once a wait runs, the menu's theme toggle as a switch that follows the theme, the settings'
# switches, the German dots, and a minigame's round over read out with its result.
reader on
wait 1.3
# The quote is the one button; the main screen under it is not read.
expect reader "button "
expect reader-not "dots waiting"
expect reader-not "Evolve"
key enter
wait 1.5
expect said "Achievement unlocked! Hello, Quillory! Open The Quillory for the first time"
expect reader "text Achievement unlocked!"
expect reader "button Wonderful!"
tap ConfirmAchievementButton
wait 2
expect reader "button Menu"
expect reader "button Your Thing"
expect reader "button Evolve (disabled)"
expect reader "text 1 of 7 dots waiting"
expect reader "field Days to wait"
tap InputField
type 3
key enter
wait 0.5
expect said "Too short for this Thing! At least 6 days for this Thing"
tap InputField
key backspace
type 8
key enter
wait 1
expect reader "s until your next Evolution Dot"
tap MenuButton
wait 0.8
expect reader "switch Dark theme (off)"
tap DarkModeButton
wait 1.5
expect said "Achievement unlocked! Night Owl. Discover the dark theme"
tap ConfirmAchievementButton
wait 2
expect reader "switch Dark theme (on)"
tap SettingsButton
wait 1
expect reader "switch Sound Every sound effect of the game (on)"
tap SoundButton
wait 0.3
expect reader "switch Sound Every sound effect of the game (off)"
key escape
wait 0.8
tap Deutsch
wait 0.3
expect reader "switch Dunkles Design (on)"
expect reader "button Deutsch (selected)"
expect reader-not "English (selected)"
key escape
wait 0.8
expect reader "text 1 von 7 Punkten warten"
expect reader "button Dein Ding"
set pref currentThing = "cake"
set pref rateMessageDismissed = 1
restart
reader on
wait 1.3
tap-at 540 960
wait 1
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.5
tap MinigameIntroPlay
expect scene "Cake Minigame"
wait 1
expect reader "button Schließen"
wait 30.2
expect said "Runde vorbei. 0"
