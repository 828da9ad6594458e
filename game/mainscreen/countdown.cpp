#include "game/mainscreen/countdown.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/animation.h"
#include "engine/calendar/clock.h"
#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen_reader.h"
#include "engine/ui/accessible.h"
#include "engine/ui/text.h"
#include "game/core/run.h"

namespace quillory {

namespace {
// Wakes come this much after the second turns, never just before it.
constexpr double kWakeSlack = 0.002;
}  // namespace

std::string CountdownText(const engine::ClockReading& now) {
    // Counted from the instant, not the wall reading: a reading in the hour that repeats in
    // autumn names two instants an hour apart. The calendar's last day ends where it does.
    const engine::LocalDate last{engine::kMaxYear, 12, 31};
    const std::int64_t midnight =
        now.local.date < last ? engine::InstantOf({engine::AddDays(now.local.date, 1), 0, 0, 0, 0})
                              : engine::InstantOf({last, 23, 59, 59, 999}) + 1;
    const std::int64_t ms = std::max<std::int64_t>(midnight - now.instant_ms, 0);
    const std::int64_t seconds = ms / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%lldh %lldmin %llds", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void Countdown::Wire(engine::GameObject& group) {
    group_ = &group;
    label_ = group.GetChild(0)->GetComponent<engine::Text>();
    clips_ = group.GetComponent<engine::Animation>();
    // Read as one line: the time left and what it counts down to.
    auto* said = group.GetComponent<engine::Accessible>();
    if (!said) said = &group.AddComponent<engine::Accessible>();
    said->SetRole(engine::ReaderRole::Text);
}

void Countdown::ShowTimeLeft(engine::App& app, const SavedRun& run) {
    if (!run.inProgress() || run.complete()) {
        shown_ = false;
        return;
    }
    // The text is the whole seconds left to midnight, which falls on a whole second: it changes
    // just after the clock's second turns (the left time drops below a whole second then), so
    // it is keyed on the second the instant rounds up to. The wall time is read and the text
    // made only for another key (the next second, or anywhere after a jump), or when something
    // else wrote the label.
    const std::int64_t instant = app.clock().Instant();
    const std::int64_t intoSecond = instant - engine::FloorDiv(instant, 1000) * 1000;
    const std::int64_t second = engine::FloorDiv(instant + 999, 1000);
    engine::Text& label = *label_;
    if (!shown_ || second != second_ || label.text != text_) {
        label.text = CountdownText(app.clock().Read());
        text_ = label.text;
        second_ = second;
        shown_ = true;
        app.Service<engine::ScreenReader>().Changed();
    }
    // The label changes with the clock's next second: a resting screen needs no frame before.
    app.WakeIn(static_cast<double>(1000 - intoSecond) / 1000.0 + kWakeSlack);
}

void Countdown::FollowEvolveButton(bool interactable, const SavedRun& run) {
    if (interactable && big) {
        SetBig(false);
    } else if (!interactable && !big) {
        SetBig(true);
    }
    if (!interactable && (run.complete() || !run.inProgress()) && group_->activeSelf())
        SetActive(false);
}

void Countdown::SetBig(bool makeBig) {
    auto& clips = *clips_;
    clips["Countdown"].Cue(makeBig ? 1.0f : 0.0f, makeBig ? -1.0f : 1.0f);
    big = makeBig;
    clips.Play("Countdown");
}

void Countdown::SetActive(bool active) {
    // Called by the Thing and the entry alike, also before start-up wired the countdown:
    // without one there is nothing to show or hide, and the caller's step goes on.
    if (auto* group = group_.TryGet()) group->SetActive(active);
}

}  // namespace quillory
