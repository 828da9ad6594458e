set pref k = nan
expect pref k = nan
set pref bad = "ÿş"
dump prefs
expect no-event "x"
