#include "game/core/thing.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/anim/animation.h"
#include "engine/calendar/date.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/core/achievements.h"
#include "game/core/button_script.h"
#include "game/core/main_screen.h"
#include "game/core/run.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_ranges.h"
#include "game/core/shelf.h"
#include "game/core/thing_container.h"
#include "game/core/thing_kinds.h"

namespace quillory {

namespace {
constexpr const char* kStandardClip = "ThingStandard";
}

void Thing::Start() {
    auto& store = app().store();
    days = store.GetInt(keys::kDays);
    timesButtonPressed = store.GetInt(keys::kTimesButtonPressed);
    thingComplete = store.GetInt(keys::kThingComplete);
    uic = app().FindObjectOfType<MainScreen>();
    achievements_ = app().FindObjectOfType<Achievements>();
    buttonScript_ = app().FindObjectOfType<ButtonScript>();
    if (store.GetInt(keys::kFirstTime) != 0) {
        n = store.GetFloat(keys::kN);
    } else {
        n = 1.0f;
        store.SetFloat(keys::kN, 1.0f);
    }
    // An unknown kind keeps the series the scene put on the Thing and stores nothing.
    const std::string stored = store.GetString(keys::kCurrentThing);
    if (const ThingKind* kind = stored.empty() ? &DefaultThingKind() : FindThingKind(stored)) {
        sprites = kind->SpritesIn(*thingCtn, store.GetInt(keys::kDarkmode) == 1);
        store.SetString(keys::kCurrentThing, std::string(kind->name));
    }
    AdjustThingSize();
    KeepStageInSet();
    ShowStage(static_cast<int>(n - 1.0f));
    if (thingComplete == 1) {
        auto* clips = gameObject().GetComponent<engine::Animation>();
        (*clips)[kStandardClip].wrapMode = engine::WrapMode::Loop;
        clips->Play(kStandardClip);
        uic->PlayComplete();
        uic->CountdownActive(false);
    }
}

void Thing::KeepStageInSet() {
    // Stage L is reached only by the press that completes the Thing, so a run still going
    // stands at most one stage before it. A save edited by hand may say otherwise.
    const auto count = static_cast<float>(sprites.size());
    const float last = thingComplete == 1 ? count : count - 1.0f;
    float stage = n;
    if (!std::isfinite(stage) || stage < 1.0f) stage = 1.0f;
    if (sprites.size() >= 2 && stage > last) stage = last;
    stage = std::trunc(stage);
    if (stage == n) return;
    char text[96];
    std::snprintf(text, sizeof text,
                  "saved stage n = %.9g does not fit the %zu images of the "
                  "Thing; using %d",
                  static_cast<double>(n), sprites.size(), static_cast<int>(stage));
    app().log().Warning(text);
    n = stage;
    app().store().SetFloat(keys::kN, n);
}

void Thing::Update() {
    // While no run is on, the one dot on offer stays one dot: looked at again when the save
    // changes.
    SleepUntil(app().saveChanged());
    if (app().store().GetInt(keys::kFirstTime) == 0) app().store().SetInt(keys::kDaysSinceLast, 1);
}

void Thing::Upgrade() {
    auto& store = app().store();
    auto* clips = gameObject().GetComponent<engine::Animation>();
    // The Thing's own copies of the run, the save for the rest.
    SavedRun run = SavedRun::Read(store);
    run.days = days;
    run.timesButtonPressed = timesButtonPressed;
    run.n = n;
    const bool nextIsLast = !sprites.empty() && StageImage(static_cast<int>(n)) == sprites.back();
    const PressOutcome press = Press(run, sprites.size(), nextIsLast);
    timesButtonPressed = press.run.timesButtonPressed;
    (*clips)[kStandardClip].wrapMode = engine::WrapMode::Once;
    store.SetInt(keys::kTimesButtonPressed, timesButtonPressed);
    RecordDayInSave(store, app().clock().Today(), kDayPressed);
    if (press.advanced) {
        ShowStage(static_cast<int>(n));
        n = press.run.n;
        store.SetFloat(keys::kN, n);
        if (press.completed) {
            uic->PlayComplete();
            uic->ButtonInteractable(false);
            uic->CountdownActive(false);
            thingComplete = 1;
            (*clips)[kStandardClip].wrapMode = engine::WrapMode::Loop;
            store.SetInt(keys::kThingComplete, 1);
            if (auto* achievements = achievements_.TryGet()) achievements->IncreaseCompleteCount();
            PutOnShelf();
            uic->UpdateSilhouettes();
        }
    }
    clips->Play(kStandardClip);
}

void Thing::PutOnShelf() {
    auto& store = app().store();
    const std::string& saved = store.GetString(keys::kCurrentThing);
    ShelfEntry entry;
    entry.kind = saved.empty() ? std::string(DefaultThingKind().name) : saved;
    // A kind the shelf cannot draw is not put on it.
    if (FindThingKind(entry.kind) == nullptr) return;
    entry.days = std::max(days, 1);
    entry.date = engine::FormatDate(app().clock().Today());
    // The wait was entered `days` before the day it was due to finish.
    try {
        if (const auto due = engine::ParseDate(store.GetString(keys::kFinishDate)))
            entry.started = engine::FormatDate(engine::AddDays(*due, -entry.days));
    } catch (const std::exception&) {
        // A due date at the calendar's end: the shelf goes without the first day.
    }
    entry.dark = store.GetInt(keys::kDarkmode) == 1;
    AddToShelf(app(), entry);
}

void Thing::Downgrade() {
    SavedRun run = SavedRun::Read(app().store());
    run.timesButtonPressed = timesButtonPressed;
    run.n = n;
    run = StepBack(run);
    timesButtonPressed = run.timesButtonPressed;
    n = run.n;
    ShowStage(static_cast<int>(n - 1.0f));
    run.Write(app().store());
}

void Thing::Reset() {
    auto& store = app().store();
    if (thingComplete == 1) store.SetInt(keys::kResettedCompleteThing, 1);
    const SavedRun none = NoRun(SavedRun::Read(store), app().clock().Read());
    days = none.days;
    timesButtonPressed = none.timesButtonPressed;
    thingComplete = none.thingComplete;
    n = none.n;
    uic->ShowWaitEntry();
    uic->CountdownActive(false);
    uic->ButtonInteractable(false);
    ShowStage(0);
    gameObject().GetComponent<engine::Animation>()->Stop();
    // Stopping leaves the pose where the clip was (mid-glow, mid-wiggle): stand at rest.
    gameObject().transform().scale = {1.0f, 1.0f};
    gameObject().transform().rotation = 0.0f;
    none.Write(store);
    if (auto* buttonScript = buttonScript_.TryGet())
        buttonScript->daysSinceLast = none.daysSinceLast;
    uic->HideComplete();
}

void Thing::AdjustThingSize() {
    const ThingKind* kind = FindThingKind(app().store().GetString(keys::kCurrentThing));
    const engine::Vec2 size = kind != nullptr ? kind->size : defaultThingSize;
    gameObject().GetComponent<engine::RectTransform>()->SetSize(size);
}

void Thing::SwapDarkHeartSprites() {
    int position = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i] == shownSprite()) {
            position = static_cast<int>(i);
            break;
        }
    sprites = DefaultThingKind().SpritesIn(*thingCtn, app().store().GetInt(keys::kDarkmode) != 0);
    ShowStage(position);
}

void Thing::ShowStage(int index) {
    if (sprites.empty()) return;
    // A save edited by hand must not take the picture off the end of its set.
    gameObject().GetComponent<engine::Image>()->SetSprite(StageImage(index));
}

const engine::Sprite& Thing::StageImage(int index) const {
    const int last = static_cast<int>(sprites.size()) - 1;
    return sprites[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

const engine::Sprite& Thing::shownSprite() const {
    return gameObject().GetComponent<engine::Image>()->GetSprite();
}

}  // namespace quillory
