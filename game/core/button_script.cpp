/*
 * Drives the evolve button from the saved run and the clock. Each frame first looks for a new day,
 * at most once per clock second unless the save changes, and then sets whether the button can be
 * pressed from the run as that check left it. Day changes and presses both read a run, let the
 * rules compute the next one and write it back, with the Thing moved to match.
 */
#include "game/core/button_script.h"

#include <cstdint>

#include "engine/anim/animation.h"
#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "game/core/main_screen.h"
#include "game/core/run.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"

namespace quillory {

void StoreLastDay(engine::Store& store, const engine::ClockReading& now) {
    SavedRun run = SavedRun::Read(store);
    MarkChecked(run, now);
    run.Write(store);
}

void ButtonScript::Start() {
    auto& store = app().store();
    thing = app().FindObjectOfType<Thing>();
    daysSinceLast = store.GetInt(keys::kDaysSinceLast);
    btn = gameObject().GetComponent<engine::Button>();
    pulse_ = gameObject().GetComponent<engine::Animation>();
    uic = app().FindObjectOfType<MainScreen>();
    firstTime = store.GetInt(keys::kFirstTime);
    if (firstTime == 0) btn->SetInteractable(false);
}

void ButtonScript::UpgradeThing() {
    // Upgrade comes before the read, so anything it saves is part of the run written back below.
    thing->Upgrade();
    SavedRun run = SavedRun::Read(app().store());
    run.daysSinceLast = daysSinceLast;
    run = SpendDot(run);
    daysSinceLast = run.daysSinceLast;
    run.Write(app().store());
}

void ButtonScript::CheckDay() {
    auto& store = app().store();
    const std::int64_t instant = app().clock().Instant();
    // Milliseconds to whole seconds, rounded down: 1999 gives 1.
    const std::int64_t second = engine::FloorDiv(instant, 1000);
    if (!dayWatch_.Due(second, store.revision())) {
        // Skipped frames ask for the wake too. With midnight 5000 ms away this is 5.002 seconds,
        // the extra 2 ms landing just past the boundary.
        if (dayWatch_.nextMidnight)
            app().WakeIn(static_cast<double>(*dayWatch_.nextMidnight - instant) / 1000.0 + 0.002);
        return;
    }
    dayWatch_.checked = true;
    dayWatch_.second = second;
    CheckDayNow();
    // What the check wrote is its own: the next frame looks again only for another second or
    // someone else's change to the save.
    dayWatch_.revision = store.revision();
}

void ButtonScript::CheckDayNow() {
    auto& store = app().store();
    const engine::ClockReading now = app().clock().Read();
    const engine::LocalDate today = now.local.date;
    // A new day is the next thing to look for; a resting screen needs no frame before it.
    dayWatch_.nextMidnight.reset();
    // On the last supported day there is no next date to compute, so no midnight is set and no
    // wake asked for.
    if (today < engine::LocalDate{engine::kMaxYear, 12, 31}) {
        const std::int64_t midnight = engine::InstantOf({engine::AddDays(today, 1), 0, 0, 0, 0});
        dayWatch_.nextMidnight = midnight;
        app().WakeIn(static_cast<double>(midnight - now.instant_ms) / 1000.0 + 0.002);
    }
    const SavedRun saved = savedRun_.Get(store);
    if (!DayChanged(saved, now)) return;
    const DayCheckOutcome outcome = quillory::CheckDay(saved, now);
    // The Thing shows what the rule decided: the run ended, or stages taken back.
    if (outcome.endsRun) thing->Reset();
    for (int step = 0; step < outcome.stepsBack; ++step) thing->Downgrade();
    daysSinceLast = outcome.run.daysSinceLast;
    // Written after the Thing's reset or steps back, so the rule's run has the last word on the
    // fields it saves.
    outcome.run.Write(store);
}

void ButtonScript::Update() {
    CheckDay();
    const SavedRun& run = savedRun_.Get(app().store());
    const bool clickable = EvolveClickable(run);
    engine::Button& button = *btn;
    if (clickable && !button.IsInteractable()) {
        button.SetInteractable(true);
    } else if (!clickable && run.firstTime == 1 && button.IsInteractable()) {
        button.SetInteractable(false);
    }
    if (button.IsInteractable() && !pulse_->IsPlaying()) uic->ButtonAnimation();
}

}  // namespace quillory
