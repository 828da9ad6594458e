/*
 * Drives what moves on the main screen. Each frame, Update reads the saved run once and hands it
 * to the countdown and the dots, which WireDisplayParts must have given their objects beforehand.
 * Taps on the Thing start its wiggle and, once it is complete, a burst of particles that a routine
 * removes when its clip ends.
 */
#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/achievements.h"
#include "game/core/run.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"
#include "game/core/thing.h"
#include "game/mainscreen/motion.h"
#include "game/mainscreen/quote_screen.h"
#include "game/mainscreen/ui_controller.h"
#include "game/services/sound_controller.h"

namespace quillory {

// An empty name stands for the default clip. With reduced motion, "Wiggle" becomes "WiggleCalm" if
// the object has such a clip; without one the ordinary clip still plays.
void PlayMotion(engine::App& app, engine::Animation& clips, std::string name) {
    if (name.empty()) name = clips.defaultClip();
    if (ReducedMotion(app) && clips.HasClip(name + "Calm")) name += "Calm";
    clips.Play(name);
}

void UIController::WireDisplayParts() {
    countdown_.Wire(*countdown);
    dots_.Wire(notifications, *notificationDotsIndicator);
    quote_ = quoteScreen->GetComponent<QuoteScreen>();
}

void UIController::Update() {
    auto& a = app();
    auto& input = a.Service<engine::Input>();

    if (quoteScreenActive) {
        auto* quote = quote_.TryGet();
        // Any tap goes on, and so do Enter and Space for whoever plays with the keyboard.
        const bool pressed = input.touchCount() > 0 || input.GetMouseButtonDown(0) ||
                             input.GetKeyDown(engine::Key::Enter) ||
                             input.GetKeyDown(engine::Key::Space);
        // Until the quote allows skipping, a press is dropped, not remembered: it has to come in a
        // frame where canSkip is already true.
        if (quote && quote->canSkip && pressed) RemoveQuoteScreen();
    }

    // Countdown and dots get the same run, so both show one state of the save within a frame.
    const SavedRun& run = savedRun_.Get(a.store());
    countdown_.ShowTimeLeft(a, run);
    dots_.Show(*this, run, savedRun_.revision(), btn->IsInteractable(), *achievementCtrl);
    dots_.Read(a, sysLanguage, run);
    countdown_.FollowEvolveButton(btn->IsInteractable(), run);

    navigation_.BackKey(a);
    live_ = true;
}

void UIController::CountdownBig(bool big) {
    countdown_.SetBig(big);
}

engine::Routine UIController::NotificationsAnimation() {
    return dots_.Wave(&app());
}

engine::Routine UIController::FadeOutNotifDotsIndicator() {
    return dots_.FadeOutIndicator();
}

void UIController::ButtonAnimation() {
    PlayMotion(app(), *btn->gameObject().GetComponent<engine::Animation>());
    StartRoutine(NotificationsAnimation(), "NotificationsAnimation");
}

void UIController::WiggleThing() {
    auto& a = app();
    auto& clips = *thing->gameObject().GetComponent<engine::Animation>();
    // A tap during a running clip restarts neither motion nor sound, and adds no press here.
    if (!clips.IsPlaying()) {
        PlayMotion(a, clips, "Wiggle");
        soundCtrl->Play("Wiggle");
        achievementCtrl->IncreasePressCount();
    }
    // This part doesn't depend on the clip, so a tap in the middle of a wiggle reaches it too.
    if (a.store().GetInt(keys::kThingComplete) == 1) {
        achievementCtrl->IncreasePressCount();
        // Reduced motion throws no sparkles; the tap still counts.
        if (ReducedMotion(a)) return;
        engine::GameObject& burst =
            a.Instantiate(particlesPrefab, &canv->gameObject(), "Particles");
        // The index is the Thing's among its own siblings, while the burst is a child of the
        // canvas; it lands right after the Thing only if both share that parent.
        burst.SetSiblingIndex(thing->gameObject().GetSiblingIndex() + 1);
        auto& input = a.Service<engine::Input>();
        const engine::Vec2 pixels =
            input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
        const engine::Vec2 point = canv->PixelsToCanvas(pixels);
        // Canvas points are from the top left; the burst sits at the canvas's centre anchor.
        const engine::Vec2 size = canv->size();
        // The y axis flips because it now points up: on an 800 by 600 canvas, the point (500, 200)
        // becomes (100, 100).
        burst.transform().position = {point.x - size.x * 0.5f, size.y * 0.5f - point.y};
        StartRoutine(DestroyParticles(engine::Ref<engine::GameObject>(&burst)), "DestroyParticles");
    }
}

engine::Routine UIController::DestroyParticles(engine::Ref<engine::GameObject> particles) {
    engine::Until burstOver{[particles] {
        auto* object = particles.TryGet();
        auto* clips = object ? object->GetComponent<engine::Animation>() : nullptr;
        // A missing object or one without an Animation ends the wait just as a finished clip does,
        // so the routine can't wait forever on a burst that is gone.
        return !clips || !clips->IsPlaying();
    }};
    co_await burstOver;
    app().Destroy(particles.TryGet());
}

}  // namespace quillory
