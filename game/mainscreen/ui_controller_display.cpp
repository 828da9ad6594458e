#include <cstdio>

#include "engine/anim/animation.h"
#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/achievements.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"
#include "game/core/thing.h"
#include "game/mainscreen/quote_screen.h"
#include "game/mainscreen/ui_controller.h"
#include "game/services/sound_controller.h"

namespace quillory {

namespace {

constexpr float kLit = 1.0f;
// Wakes come this much after the second turns, never just before it.
constexpr double kWakeSlack = 0.002;
constexpr float kDim = 0.1f;

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color c = image.color;
    c.a = alpha;
    image.color = c;
}

// A dot without a lit mark is tolerated.
void SetMark(engine::Image* mark, bool on) {
    if (mark) mark->SetEnabled(on);
}

}  // namespace

void UIController::FindDisplayParts() {
    display_.quote = quoteScreen->GetComponent<QuoteScreen>();
    display_.countdownLabel = countdown->GetChild(0)->GetComponent<engine::Text>();
    display_.indicatorLabel = notificationDotsIndicator->GetComponent<engine::Text>();
    display_.indicatorClips = notificationDotsIndicator->GetComponent<engine::Animation>();
    display_.marks.clear();
    for (auto& dot : notifications) {
        engine::GameObject* child = dot->gameObject().GetChild(0);
        display_.marks.push_back(child ? child->GetComponent<engine::Image>() : nullptr);
    }
}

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

const UIController::SavedDisplay& UIController::Saved() {
    const engine::Store& store = app().store();
    if (saved_.revision != store.revision()) {
        saved_.revision = store.revision();
        saved_.firstTime = store.GetInt(keys::kFirstTime) != 0;
        saved_.thingComplete = store.GetInt(keys::kThingComplete) == 1;
        saved_.daysSinceLast = store.GetInt(keys::kDaysSinceLast);
        saved_.timesButtonPressed = store.GetInt(keys::kTimesButtonPressed);
    }
    return saved_;
}

void UIController::Update() {
    auto& a = app();
    auto& input = a.Service<engine::Input>();

    if (quoteScreenActive) {
        auto* quote = display_.quote.TryGet();
        // Any tap goes on, and so do Enter and Space for whoever plays with the keyboard.
        const bool pressed = input.touchCount() > 0 || input.GetMouseButtonDown(0) ||
                             input.GetKeyDown(engine::Key::Enter) ||
                             input.GetKeyDown(engine::Key::Space);
        if (quote && quote->canSkip && pressed) RemoveQuoteScreen();
    }

    if (Saved().firstTime && !Saved().thingComplete) {
        // The text is the whole seconds left to midnight, which falls on a whole second: it
        // changes just after the clock's second turns (the left time drops below a whole
        // second then), so it is keyed on the second the instant rounds up to. The wall time
        // is read and the text made only for another key (the next second, or anywhere after
        // a jump), or when something else wrote the label.
        const std::int64_t instant = a.clock().Instant();
        const std::int64_t intoSecond = instant - engine::FloorDiv(instant, 1000) * 1000;
        const std::int64_t second = engine::FloorDiv(instant + 999, 1000);
        engine::Text& label = *display_.countdownLabel;
        if (!display_.countdownShown || second != display_.countdownSecond ||
            label.text != display_.countdownText) {
            label.text = CountdownText(a.clock().Read());
            display_.countdownText = label.text;
            display_.countdownSecond = second;
            display_.countdownShown = true;
        }
        // The label changes with the clock's next second: a resting screen needs no frame
        // before then.
        a.WakeIn(static_cast<double>(1000 - intoSecond) / 1000.0 + kWakeSlack);
    } else {
        display_.countdownShown = false;
    }

    const int c = Saved().thingComplete ? 0 : Saved().daysSinceLast;
    const int dots = static_cast<int>(notifications.size());
    const bool dimmed = !btn->IsInteractable() && Saved().timesButtonPressed == 0;
    const DisplayParts::DotsKey dotsKey{Saved().revision, dimmed};
    if (!(dotsKey == display_.dotsSet)) {
        display_.dotsSet = dotsKey;
        for (int i = 0; i < c && i < dots; ++i) {
            SetAlpha(*notifications[static_cast<std::size_t>(i)], kLit);
            SetMark(display_.marks[static_cast<std::size_t>(i)], true);
        }
        for (int j = std::max(c, 0); j < dots; ++j) {
            SetAlpha(*notifications[static_cast<std::size_t>(j)], kDim);
            SetMark(display_.marks[static_cast<std::size_t>(j)], false);
        }
        if (dimmed)
            for (auto& dot : notifications) SetAlpha(*dot, kDim);
        // A lit mark shows only on a lit dot: the first dot's mark is enabled even while every
        // dot is dim (before a run), which drawn as it is would look like a dot already earned.
        for (std::size_t k = 0; k < notifications.size(); ++k)
            if (engine::Image* mark = display_.marks[k])
                mark->color.a = notifications[k]->color.a >= kLit ? 1.0f : 0.0f;
    }

    const float lastAlpha = notifications.back()->color.a;
    auto& indicatorClips = *display_.indicatorClips;
    if (lastAlpha == kLit) {
        if (!notificationDotsIndicator->activeSelf()) {
            notificationDotsIndicator->SetActive(true);
            indicatorClips["NotificationDotsIndicator"].Cue(0.0f, 1.0f);
            indicatorClips.Play();
            indicatorFadedOut = false;
        }
        display_.indicatorLabel->text = std::to_string(c) + " Evolution Dots";
    } else if (notificationDotsIndicator->activeSelf() && !indicatorClips.IsPlaying() &&
               !indicatorFadedOut) {
        indicatorFadedOut = true;
        StartRoutine(FadeOutNotifDotsIndicator(), "FadeOutNotifDotsIndicator");
    }

    // Given again only for another count or a changed save (a reset).
    if (c != display_.highScoreGiven || a.store().revision() != display_.highScoreRevision) {
        achievementCtrl->IncreaseNotificationDotHighScore(c);
        display_.highScoreGiven = c;
        display_.highScoreRevision = a.store().revision();
    }

    if (btn->IsInteractable() && countdownBig) {
        CountdownBig(false);
    } else if (!btn->IsInteractable() && !countdownBig) {
        CountdownBig(true);
    }
    if (!btn->IsInteractable() && (Saved().thingComplete || !Saved().firstTime) &&
        countdown->activeSelf())
        CountdownActive(false);

    RecolourMissed();
    BackKey();
}

void UIController::CountdownBig(bool big) {
    auto& clips = *countdown->GetComponent<engine::Animation>();
    clips["Countdown"].Cue(big ? 1.0f : 0.0f, big ? -1.0f : 1.0f);
    countdownBig = big;
    clips.Play("Countdown");
}

namespace {

// Plays a clip, or its calm twin "<name>Calm" while reduced motion is on and it has one. No
// name plays the default clip.
void PlayMotion(engine::App& app, engine::Animation& clips, std::string name = {}) {
    if (name.empty()) name = clips.defaultClip();
    if (ReducedMotion(app) && clips.HasClip(name + "Calm")) name += "Calm";
    clips.Play(name);
}

}  // namespace

engine::Routine UIController::NotificationsAnimation() {
    for (std::size_t i = 0; i < notifications.size(); ++i) {
        co_await engine::Seconds{app().time().deltaTime * 10.0f};
        engine::GameObject& dot = notifications[i]->gameObject();
        PlayMotion(app(), *dot.GetComponent<engine::Animation>());
        try {
            if (engine::GameObject* child = dot.GetChild(0))
                if (auto* clips = child->GetComponent<engine::Animation>())
                    PlayMotion(app(), *clips);
        } catch (const std::exception&) {
        }
    }
}

engine::Routine UIController::FadeOutNotifDotsIndicator() {
    auto& clips = *display_.indicatorClips;
    clips["NotificationDotsIndicator"].Cue(1.0f, -1.0f);
    clips.Play();
    co_await engine::Until{[this] { return !display_.indicatorClips->IsPlaying(); }};
    notificationDotsIndicator->SetActive(false);
}

void UIController::ButtonAnimation() {
    PlayMotion(app(), *btn->gameObject().GetComponent<engine::Animation>());
    StartRoutine(NotificationsAnimation(), "NotificationsAnimation");
}

void UIController::WiggleThing() {
    auto& a = app();
    auto& clips = *thing->gameObject().GetComponent<engine::Animation>();
    if (!clips.IsPlaying()) {
        PlayMotion(a, clips, "Wiggle");
        soundCtrl->Play("Wiggle");
        achievementCtrl->IncreasePressCount();
    }
    if (a.store().GetInt(keys::kThingComplete) == 1) {
        achievementCtrl->IncreasePressCount();
        // Reduced motion throws no sparkles; the tap still counts.
        if (ReducedMotion(a)) return;
        engine::GameObject& burst =
            a.Instantiate(particlesPrefab, &canv->gameObject(), "Particles");
        burst.SetSiblingIndex(thing->gameObject().GetSiblingIndex() + 1);
        auto& input = a.Service<engine::Input>();
        const engine::Vec2 pixels =
            input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
        const engine::Vec2 point = canv->PixelsToCanvas(pixels);
        // Canvas points are from the top left; the burst sits at the canvas's centre anchor.
        const engine::Vec2 size = canv->size();
        burst.transform().position = {point.x - size.x * 0.5f, size.y * 0.5f - point.y};
        StartRoutine(DestroyParticles(engine::Ref<engine::GameObject>(&burst)), "DestroyParticles");
    }
}

engine::Routine UIController::DestroyParticles(engine::Ref<engine::GameObject> particles) {
    engine::Until burstOver{[particles] {
        auto* object = particles.TryGet();
        auto* clips = object ? object->GetComponent<engine::Animation>() : nullptr;
        return !clips || !clips->IsPlaying();
    }};
    co_await burstOver;
    app().Destroy(particles.TryGet());
}

}  // namespace quillory
