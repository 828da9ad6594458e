#include "engine/anim/animation.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/platform/notifications.h"
#include "engine/platform/screen_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/button_script.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"
#include "game/core/thing.h"
#include "game/mainscreen/motion.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"
#include "game/services/sound_controller.h"

namespace quillory {

void UIController::EnterWaitDays() {
    auto& store = app().store();
    try {
        const auto days = engine::ParseWholeNumber(inputField->text());
        if (!days) return;
        const engine::ClockReading now = app().clock().Read();
        const engine::LocalDate today = now.local.date;
        const engine::LocalDate finish = engine::AddDays(today, *days);
        store.SetString(keys::kFinishDate, engine::FormatDate(finish));
        if (*days < MinimumWait(thing->sprites.size())) {
            StartRoutine(FlashError(), "FlashError");
            // Read out as the flash shows it: what is wrong and the shortest wait.
            std::string minimum = SayIn(app(), sysLanguage, "errorMinimum");
            if (const auto at = minimum.find("{0}"); at != std::string::npos)
                minimum.replace(at, 3, std::to_string(MinimumWait(thing->sprites.size())));
            app().Service<engine::ScreenReader>().Announce(errorMsg->text + " " + minimum);
            soundCtrl->Play("Error");
        } else {
            store.SetInt(keys::kFirstTime, 1);
            StoreLastDay(store, now);
            thing->days = *days;
            store.SetInt(keys::kDays, *days);
            store.SetInt(keys::kDaysSinceLast, 1);
            btn->SetInteractable(true);
            inputField->gameObject().SetActive(false);
            store.SetInt(keys::kDarkModeSwitchedSinceEntering, 0);
            // The moment the reminder starts to matter: where the device asks the player
            // before it shows one (a browser), it asks now, after the player's own tap.
            app().Service<engine::Notifications>().AskPermission();
        }
        CountdownActive(true);
    } catch (const std::exception&) {
        // Input that is no usable wait is ignored without a word, like a wait that would end
        // past the calendar's last year.
    }
}

engine::Routine UIController::FlashError() {
    // Several flashes may run at once; each keeps the colour it found.
    engine::Text* label = errorMsg.get();
    const engine::Color found = label->color;
    auto setAlpha = [&](float alpha) {
        engine::Color c = found;
        c.a = alpha;
        errorMsg->color = c;
    };
    constexpr float kStep = 0.025f;
    int flashes = 0;
    float rise = 0.0f;
    setAlpha(0.0f);
    co_await engine::NextFrame{};
    for (;;) {
        for (;;) {
            rise += kStep;
            if (rise < 1.0f) {
                setAlpha(rise);
                co_await engine::NextFrame{};
                continue;
            }
            setAlpha(1.0f);
            co_await engine::NextFrame{};
            break;
        }
        float fall = 1.0f;
        for (;;) {
            fall -= kStep;
            if (fall > 0.0f) {
                setAlpha(fall);
                co_await engine::NextFrame{};
                continue;
            }
            break;
        }
        ++flashes;
        if (flashes >= 3) {
            setAlpha(0.0f);
            co_return;
        }
        rise = 0.0f;
        setAlpha(0.0f);
        co_await engine::NextFrame{};
    }
}

void UIController::PlayComplete() {
    try {
        complete->SetActive(true);
    } catch (const std::exception&) {
        // The Thing calls this on its own schedule: where "Complete" is gone (a scene without
        // it, or before start-up found it) the rest of the completion goes on without it.
        return;
    }
    if (!live_) return;  // a Thing found complete as the scene starts: the settled screen
    // The ribbon's clip holds it unseen while the Thing swells, then drops it in; the way on
    // waits unseen for its turn.
    if (auto* clips = complete->GetComponent<engine::Animation>()) PlayMotion(app(), *clips, "Arrive");
    for (auto& image : wayPictures_)
        if (auto* picture = image.TryGet()) picture->color.a = 0.0f;
    for (auto& label : wayLabels_)
        if (auto* text = label.TryGet()) text->color.a = 0.0f;
    StartRoutine(StageCompletion(), "StageCompletion");
}

engine::Routine UIController::StageCompletion() {
    // The press played the Thing's pop; the swell takes over from the next frame.
    staging_ = true;
    co_await engine::NextFrame{};
    auto& a = app();
    auto* thingClips = thing->gameObject().GetComponent<engine::Animation>();
    if (thingClips) PlayMotion(a, *thingClips, "ThingComplete");
    // The way on shows with the banner, once the frame's late updates have switched it on.
    if (auto* way = newThingButton.TryGet()) {
        engine::Until shown{[this] {
            auto* button = newThingButton.TryGet();
            auto* banner = complete.TryGet();
            return !button || !banner || !banner->activeSelf() || button->activeInHierarchy();
        }};
        co_await shown;
        if (way->activeInHierarchy())
            if (auto* clips = way->GetComponent<engine::Animation>()) PlayMotion(a, *clips, "Arrive");
    }
    // The burst at the top of the swell; reduced motion throws none.
    co_await engine::Seconds{0.22f};
    if (!ReducedMotion(a) && completeBurst && thing) {
        engine::GameObject& burst = a.Instantiate(completeBurst, &canv->gameObject(), "CompleteBurst");
        burst.SetSiblingIndex(thing->gameObject().GetSiblingIndex() + 1);
        if (auto* rect = thing->gameObject().GetComponent<engine::RectTransform>())
            burst.transform().position = {0.0f, rect->anchoredPosition().y};
        StartRoutine(DestroyParticles(engine::Ref<engine::GameObject>(&burst)), "DestroyParticles");
    }
    // Nothing else plays on the Thing while it swells: a tap on it waits for a clip to end.
    engine::Until swelled{[thingClips] { return !thingClips || !thingClips->IsPlaying(); }};
    co_await swelled;
    // Then the glow a complete Thing keeps, unless the run ended in the meantime.
    if (thingClips && a.store().GetInt(keys::kThingComplete) == 1) thingClips->Play("ThingStandard");
    staging_ = false;
}

void UIController::HideComplete() {
    if (auto* banner = complete.TryGet()) banner->SetActive(false);
}

void UIController::CountdownActive(bool active) {
    countdown_.SetActive(active);
}

void UIController::ShowWaitEntry() {
    inputField->gameObject().SetActive(true);
}

void UIController::ButtonInteractable(bool interactable) {
    btn->SetInteractable(interactable);
}

}  // namespace quillory
