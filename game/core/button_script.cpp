#include "game/core/button_script.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/anim/animation.h"
#include "engine/calendar/clock.h"
#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "game/core/main_screen.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_ranges.h"
#include "game/core/thing.h"

namespace quillory {

namespace {

// The local date went back while the true instant did not: the device changed its time zone
// westward (a traveller), and the player turned nothing back. Saves from before the instant
// was kept cannot tell, and count as a clock turned back.
bool MovedWest(engine::Store& store, const engine::ClockReading& now) {
    const auto checked = engine::ParseInstant(store.GetString(keys::kLastDayInstant));
    return checked && now.instant_ms >= *checked;
}

// Days credited on top of the unspent ones; a count beyond int32 stays at its largest value.
std::int32_t Credited(std::int64_t days, std::int32_t unspent) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(days + unspent, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void StoreLastDay(engine::Store& store, const engine::ClockReading& now) {
    store.SetString(keys::kLastDay, engine::FormatDate(now.local.date));
    store.SetString(keys::kLastDayInstant, engine::FormatInstant(now.instant_ms));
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
    thing->Upgrade();
    daysSinceLast = std::max(daysSinceLast - 1, 0);
    app().store().SetInt(keys::kDaysSinceLast, daysSinceLast);
}

void ButtonScript::CheckDay() {
    auto& store = app().store();
    const std::int64_t instant = app().clock().Instant();
    const std::int64_t second = engine::FloorDiv(instant, 1000);
    if (dayChecked_ && second == checkedSecond_ && store.revision() == checkedRevision_) {
        if (nextMidnight_)
            app().WakeIn(static_cast<double>(*nextMidnight_ - instant) / 1000.0 + 0.002);
        return;
    }
    dayChecked_ = true;
    checkedSecond_ = second;
    CheckDayNow();
    // What the check wrote is its own: the next frame looks again only for another second or
    // someone else's change to the save.
    checkedRevision_ = store.revision();
}

void ButtonScript::CheckDayNow() {
    auto& store = app().store();
    const engine::ClockReading now = app().clock().Read();
    const engine::LocalDate today = now.local.date;
    // A new day is the next thing to look for; a resting screen needs no frame before it.
    nextMidnight_.reset();
    if (today < engine::LocalDate{engine::kMaxYear, 12, 31}) {
        const std::int64_t midnight = engine::InstantOf({engine::AddDays(today, 1), 0, 0, 0, 0});
        nextMidnight_ = midnight;
        app().WakeIn(static_cast<double>(midnight - now.instant_ms) / 1000.0 + 0.002);
    }
    const std::string todayText = engine::FormatDate(today);
    if (todayText == store.GetString(keys::kLastDay)) return;

    bool keep = false;
    try {
        const auto last = engine::ParseDate(store.GetString(keys::kLastDay));
        if (!last) throw std::invalid_argument("no date");
        if (*last < today) {
            daysSinceLast =
                Credited(engine::DaysBetween(*last, today), store.GetInt(keys::kDaysSinceLast));
        } else if (today < *last && MovedWest(store, now)) {
            daysSinceLast = store.GetInt(keys::kDaysSinceLast);
        } else if (today < *last && store.GetInt(keys::kThingComplete) == 0) {
            if (store.GetInt(keys::kTimesButtonPressed) == 0 &&
                store.GetInt(keys::kDaysSinceLast) == 1) {
                thing->Reset();
            } else {
                daysSinceLast = store.GetInt(keys::kDaysSinceLast);
                const int k = engine::DaysBetween(today, *last);
                const int r = store.GetInt(keys::kTimesButtonPressed);
                for (int i = 0; i < k; ++i) {
                    if (store.GetInt(keys::kTimesButtonPressed) >= 1) thing->Downgrade();
                    if (daysSinceLast - 1 > r) --daysSinceLast;
                }
            }
        }
        keep = store.GetInt(keys::kFirstTime) != 0;
    } catch (const std::exception&) {
        keep = false;
    }
    if (!keep) daysSinceLast = 1;
    StoreLastDay(store, now);
    store.SetInt(keys::kDaysSinceLast, daysSinceLast);
}

void ButtonScript::Update() {
    CheckDay();
    auto& store = app().store();
    if (store.revision() != clickableRevision_) {
        clickableRevision_ = store.revision();
        firstTimeSaved_ = store.GetInt(keys::kFirstTime) == 1;
        clickable_ = firstTimeSaved_ && store.GetInt(keys::kDaysSinceLast) >= 1 &&
                     store.GetInt(keys::kThingComplete) == 0;
    }
    engine::Button& button = *btn;
    if (clickable_ && !button.IsInteractable()) {
        button.SetInteractable(true);
    } else if (!clickable_ && firstTimeSaved_ && button.IsInteractable()) {
        button.SetInteractable(false);
    }
    if (button.IsInteractable() && !pulse_->IsPlaying()) uic->ButtonAnimation();
}

}  // namespace quillory
