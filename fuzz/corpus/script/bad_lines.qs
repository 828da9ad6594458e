wait 1e12
frames -100
expect pref n = nan
expect event "never"
clock +3000000d
tap "open
