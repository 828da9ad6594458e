#! --now 2027-03-01T09:00:00 --seed 3
# Tomorrow's reminder, scheduled as the game goes to the background: "not evolving" with no
# wait time and with a complete Thing, "a dot" during a run (waiting dot or not), in the
# chosen language.
frames 2
expect event notify cancel id=1
expect event notify clear
pause
expect event notify schedule id=1 delay_ms=100799967 title="Your Thing is not evolving!" message="Enter a wait time and evolve your Thing!"
resume
expect event notify cancel id=1

# A run with no dot waiting yet.
set pref firstTime = 1
set pref days = 6
set pref daysSinceLast = 0
set pref finishDate = "2027-03-07"
set pref lastDay = "2027-03-01"
restart
frames 2
pause
expect event title="You received 1 Evolution Dot!" message="Go and evolve your Thing now!"
resume
set pref thingComplete = 1
pause
expect event title="Your Thing is not evolving!" message="Enter a wait time and evolve your Thing!"
resume

set pref language = "German"
set pref thingComplete = 0
restart
frames 2
pause
expect event title="Du hast einen Evolution Dot bekommen!" message="Entwickle dein Ding jetzt!"
resume
set pref thingComplete = 1
pause
expect event title="Dein Ding entwickelt sich nicht!" message="Gib eine Wartezeit ein und entwickle los!"
resume
set pref days = 0
set pref thingComplete = 0
pause
expect event title="Dein Ding entwickelt sich nicht!" message="Gib eine Wartezeit ein und entwickle los!"
resume

set pref language = "French"
set pref days = 6
restart
frames 2
pause
expect event title="Vous avez reçu 1 Evolution Dot !" message="Allez évoluer votre Truc maintenant !"
resume
set pref thingComplete = 1
pause
expect event title="Votre Truc ne progresse pas !" message="Entrez un temps d'attente et faites évoluer votre Truc !"
resume
set pref days = 0
set pref thingComplete = 0
pause
expect event title="Votre Truc ne progresse pas !" message="Entrez un temps d'attente et faites évoluer votre Truc !"

# Any other language name reads as English.
resume
set pref language = "Spanish"
pause
expect event title="Your Thing is not evolving!"
