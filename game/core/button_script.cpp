#include "game/core/button_script.h"

#include "engine/anim/animation.h"
#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

void ButtonScript::Start() {
    auto& store = app().store();
    thing = app().FindObjectOfType<Thing>();
    daysSinceLast = store.GetInt(keys::kDaysSinceLast);
    btn = gameObject().GetComponent<engine::Button>();
    pulse_ = gameObject().GetComponent<engine::Animation>();
    uic = app().FindObjectOfType<UIController>();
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
    const engine::LocalDateTime now = app().clock().Now();
    const engine::LocalDate today = now.date;
    // A new day is the next thing to look for; a resting screen needs no frame before it.
    const engine::LocalDateTime midnight{engine::AddDays(today, 1), 0, 0, 0, 0};
    app().WakeIn(static_cast<double>(engine::MillisecondsBetween(now, midnight)) / 1000.0 + 0.002);
    const std::string todayText = engine::FormatDate(today);
    if (todayText == store.GetString(keys::kLastDay)) return;

    bool keep = false;
    try {
        const auto last = engine::ParseDate(store.GetString(keys::kLastDay));
        if (!last) throw std::invalid_argument("no date");
        if (*last < today) {
            daysSinceLast = engine::DaysBetween(*last, today) + store.GetInt(keys::kDaysSinceLast);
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
    store.SetString(keys::kLastDay, todayText);
    store.SetInt(keys::kDaysSinceLast, daysSinceLast);
}

void ButtonScript::Update() {
    CheckDay();
    auto& store = app().store();
    const bool clickable = store.GetInt(keys::kFirstTime) == 1 &&
                           store.GetInt(keys::kDaysSinceLast) >= 1 &&
                           store.GetInt(keys::kThingComplete) == 0;
    if (clickable && !btn->IsInteractable()) {
        btn->SetInteractable(true);
    } else if (!clickable && store.GetInt(keys::kFirstTime) == 1 && btn->IsInteractable()) {
        btn->SetInteractable(false);
    }
    if (btn->IsInteractable() && !pulse_->IsPlaying()) uic->ButtonAnimation();
}

}  // namespace quillory
