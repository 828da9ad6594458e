#! --now 2027-03-01T09:00:00 --seed 3
# The backup beside the save: none yet to bring back; exported, it holds the game as it was,
# and brought back after the game moved on it is the save again at once. Bringing it back
# replaces the game in play, so it asks for a second press; the game it replaced is kept
# beside the save, and the main screen says so.
set pref rateMessageDismissed = 1
wait 1.2
tap-at 540 960
wait 0.6
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 6
key enter
frames 2
expect pref days = 6
tap MenuButton
wait 0.6
tap SettingsButton
wait 0.6
tap BackupImportButton
expect text BackupImportButton/0 = "Confirm"
tap BackupImportButton
expect text BackupImportButton/0 = "Import backup"
expect text BackupImportButton/1 = "No backup.json in the save folder yet"
expect pref days = 6
tap BackupExportButton
expect event "backup: exported"
# The game moves on after the backup: another wait, another theme.
set pref days = 9
set pref darkmode = 1
# One press only asks; left unanswered, the question goes away and nothing changed.
tap BackupImportButton
expect text BackupImportButton/0 = "Confirm"
wait 4.5
expect text BackupImportButton/0 = "Import backup"
expect no-event "backup: imported"
expect pref days = 9
tap BackupImportButton
expect pref days = 9
tap BackupImportButton
expect event "save.before-import.json"
wait 1.2
expect pref days = 6
expect pref darkmode = 0
expect pref firstTime = 1
# The main scene started again on the backup, with its quote in front; under it the line
# that says so, for a while.
expect active QuoteScreen = true
tap-at 540 960
wait 0.6
expect active InputField = false
expect active SaveNotice = true
wait 9
expect active SaveNotice = true
wait 1.5
expect active SaveNotice = false
