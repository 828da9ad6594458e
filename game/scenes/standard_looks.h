#pragma once

// The main screen's small looks: components that follow the run and the theme in how a part of
// the screen looks (the evolve button, the dots stepping back, the wait entry's rim and question,
// the way on taking presses once seen), and the close-up of the Thing and the dots. The scene
// builder puts them on their objects and wires them; each only paints what it was given.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory::standard {

// Whether the dark theme is in front, read again only when the save changed: what a component
// paints every frame costs no look into the save while it stays as it was.
class DarkMemo {
public:
    bool Dark(const engine::Store& store) {
        if (store.revision() != read_) {
            read_ = store.revision();
            dark_ = store.GetInt(keys::kDarkmode) == 1;
        }
        return dark_;
    }

private:
    std::uint64_t read_ = ~std::uint64_t{0};
    bool dark_ = false;
};

// What steps back while the Thing is complete: how much of it shows, from 1 down to 0 at
// `perSecond` while the completion banner is up and back up with the next run. It starts where
// it belongs, so a screen opened on a complete Thing shows nothing fading.
class StepBackFade {
public:
    float Step(engine::App& app, UIController& mainScreen, float perSecond) {
        engine::GameObject* banner = mainScreen.complete.TryGet();
        target_ = banner && banner->activeInHierarchy() ? 0.0f : 1.0f;
        if (!started_) {
            shown_ = target_;
            started_ = true;
        }
        const float step = app.time().deltaTime * perSecond;
        shown_ =
            shown_ < target_ ? std::min(target_, shown_ + step) : std::max(target_, shown_ - step);
        if (!settled()) app.KeepFrames();
        return shown_;
    }
    bool settled() const { return shown_ == target_; }

private:
    bool started_ = false;
    float shown_ = 1.0f;
    float target_ = 1.0f;
};

// Shows its children exactly while `target` gives an object that is shown, checked after
// the updates of every frame in which an object was switched on or off, moved or destroyed.
class ShownWith : public engine::Component {
public:
    std::function<engine::GameObject*()> target;
    void LateUpdate() override {
        engine::GameObject* shown = target ? target() : nullptr;
        const bool on = shown && shown->activeInHierarchy();
        for (const auto& child : gameObject().children())
            if (child->activeSelf() != on) child->SetActive(on);
        SleepUntil(app().activityChanged());
    }
};

// Slides its object down by `drop` while a run is in progress (the wait entry hidden and the
// Thing not complete), so the Thing and the dots close up on the evolve button instead of
// leaving the entry's place empty; up by `lift` while the wait entry asks for a wait, so the
// small first stage stands where the eye lands, in the countdown's empty place (with reduced
// motion they jump there instead of sliding). Only the
// entry's and the banner's being shown decide where it goes: settled, it sleeps until an
// object is switched on or off, and while it moves it asks for the frames it moves in.
class CloseUp : public engine::Component {
public:
    UIController* mainScreen = nullptr;
    float drop = 0.0f;
    float lift = 0.0f;

    void LateUpdate() override {
        auto* rect = gameObject().GetComponent<engine::RectTransform>();
        if (!rect || !mainScreen) return;
        engine::GameObject* field =
            mainScreen->inputField ? &mainScreen->inputField->gameObject() : nullptr;
        engine::GameObject* banner = mainScreen->complete.TryGet();
        const bool complete = banner && banner->activeInHierarchy();
        const bool running = field && !field->activeSelf() && !complete;
        // Asking: no run yet, the entry waiting for the first wait.
        const bool asking = field && field->activeSelf() && !complete &&
                            app().store().GetInt(keys::kFirstTime) == 0;
        const float target = running ? drop : asking ? -lift : 0.0f;
        // The scene starts with them in their place; later they ease out over about a quarter
        // of a second, and reduced motion puts them in their new place at once, as the calm
        // completion lets its parts appear where they stand. (Reduced motion is asked only
        // when something moves: on the desktop the answer may load the system's settings.)
        if (!started_) {
            base_ = rect->anchoredPosition();
            offset_ = target;
            started_ = true;
        }
        const float step = offset_ == target || ReducedMotion(app())
                               ? 1.0f
                               : std::min(1.0f, app().time().deltaTime * 14.0f);
        offset_ += (target - offset_) * step;
        if (std::abs(target - offset_) < 0.5f) offset_ = target;
        rect->SetAnchoredPosition({base_.x, base_.y - offset_});
        if (offset_ == target) {
            SleepUntil(app().activityChanged());
        } else {
            app().KeepFrames();
        }
    }

private:
    bool started_ = false;
    engine::Vec2 base_;
    float offset_ = 0.0f;
};

// The lasting half of a refused wait: once the error's flashes are over, its place says what
// the Thing needs ("At least 6 days ..."), until the player types again, the entry goes or
// some seconds pass. The label's text is the language's template with {0} for the days.
class WaitHint : public engine::Component {
public:
    UIController* mainScreen = nullptr;
    engine::Text* label = nullptr;

    void LateUpdate() override {
        if (!mainScreen || !label || !mainScreen->errorMsg || !mainScreen->inputField) return;
        if (label->text.find("{0}") != std::string::npos) template_ = label->text;
        const float now = static_cast<float>(app().time().time);
        const bool flashing = mainScreen->errorMsg->color.a > 0.0f;
        if (flashing) {
            lastFlash_ = now;
            typed_ = mainScreen->inputField->text();
            armed_ = true;
        }
        // The flash dips to nothing for a frame between its three rises.
        const bool over = armed_ && !flashing && now - lastFlash_ > 0.1f;
        if (over && (now - lastFlash_ > kHold || mainScreen->inputField->text() != typed_ ||
                     !mainScreen->inputField->gameObject().activeInHierarchy()))
            armed_ = false;
        const bool show = over && armed_;
        // Plum on the cream, white on the dark grey; the theme is read again only when the
        // save changed.
        const bool dark = theme_.Dark(app().store());
        label->color = dark ? palette::kWhite : palette::kText;
        label->color.a = show ? 1.0f : 0.0f;
        if (show && mainScreen->thing) {
            const int days = static_cast<int>(mainScreen->thing->sprites.size()) - 2;
            std::string text = template_;
            if (const auto at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(std::max(days, 0)));
            label->text = text;
        }
    }

private:
    static constexpr float kHold = 8.0f;
    std::string template_;
    std::string typed_;
    float lastFlash_ = 0.0f;
    bool armed_ = false;
    DarkMemo theme_;
};

// The question over the wait entry. It gives way to the refused wait's flash and to the line
// that names the minimum, which stand in its place.
class WaitQuestion : public engine::Component {
public:
    UIController* mainScreen = nullptr;
    engine::Text* label = nullptr;
    engine::Text* hint = nullptr;

    void LateUpdate() override {
        if (!mainScreen || !label || !mainScreen->errorMsg) return;
        const float other = std::max(mainScreen->errorMsg->color.a, hint ? hint->color.a : 0.0f);
        label->color.a = std::clamp(1.0f - other * 1.5f, 0.0f, 1.0f);
    }
};

// A coral rim around the wait entry while the player types in it (light blue on the dark
// grey): the field the keys go to.
class FieldFocus : public engine::Component {
public:
    engine::InputField* field = nullptr;
    engine::Image* rim = nullptr;

    void LateUpdate() override {
        if (!field || !rim) return;
        const bool dark = theme_.Dark(app().store());
        engine::Color colour = dark ? palette::dark::kFieldFocus : palette::kFieldFocus;
        colour.a = field->isFocused() ? 1.0f : 0.0f;
        rim->color = colour;
    }

private:
    DarkMemo theme_;
};

// How the evolve button looks. Pressable: a coral pill with a white word. Not pressable (no
// dot waits, no run yet): only a quiet rim and word, so the one thing it says is "not now".
// While the Thing is complete it steps back altogether, fading out, and returns with the next
// run.
class EvolveLook : public engine::Component {
public:
    UIController* mainScreen = nullptr;
    engine::Image* face = nullptr;
    engine::Text* label = nullptr;
    engine::Accessible* reader = nullptr;
    engine::Sprite filled;
    engine::Sprite rim;

    void LateUpdate() override {
        if (!mainScreen || !face || !label || !mainScreen->btn) return;
        const bool dark = theme_.Dark(app().store());
        const bool pressable = mainScreen->btn->IsInteractable();
        // Out over about a quarter of a second, back as quickly.
        const float shown = fade_.Step(app(), *mainScreen, 5.0f);

        engine::Color faceColour = palette::kCoralButton;
        engine::Color word = palette::kWhite;
        if (!pressable) {
            faceColour = dark ? palette::dark::kEvolveRestRim : palette::kEvolveRestRim;
            word = dark ? palette::dark::kEvolveRestLabel : palette::kEvolveRestLabel;
        }
        const engine::Sprite& wanted = pressable ? filled : rim;
        if (face->sprite != wanted) face->sprite = wanted;
        faceColour.a *= shown;
        word.a *= shown;
        face->color = faceColour;
        label->color = word;
        // Gone from the screen, gone from what a screen reader reads.
        const bool gone = shown == 0.0f;
        if (reader && reader->hidden() != gone) reader->SetHidden(gone);
    }

private:
    DarkMemo theme_;
    StepBackFade fade_;
};

// The dots step back while the Thing is complete: their empty slots fade out and the row
// shrinks a little (reduced motion: the fade alone); with the next run they come back. The
// dots' own alpha stays the row's rule; only the slots under them are this part's.
class DotsStepBack : public engine::Component {
public:
    UIController* mainScreen = nullptr;
    std::vector<engine::Image*> slots;

    void LateUpdate() override {
        if (!mainScreen) return;
        const float shown = fade_.Step(app(), *mainScreen, 4.0f);
        for (auto* slot : slots) slot->color.a = shown;
        // Once faded the row collapses, so not even the dots' tenth of a colour is left.
        const float scale = shown == 0.0f || shown == 1.0f ? shown
                            : ReducedMotion(app())         ? 1.0f
                                                           : 0.6f + 0.4f * shown;
        gameObject().transform().scale = {scale, scale};
        if (fade_.settled()) SleepUntil(app().activityChanged());
    }

private:
    StepBackFade fade_;
};

// A control that fades in takes presses, keyboard focus and the screen reader's attention
// only once it can be seen: until its face is half drawn it is not interactable, so a tap on
// the empty place does nothing and the ring passes over it. Settled in sight, it sleeps until
// an object is switched on or off.
class PressableWhenSeen : public engine::Component {
public:
    engine::Image* face = nullptr;
    engine::Selectable* control = nullptr;
    engine::Accessible* reader = nullptr;

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override {
        Apply();
        if (face && face->color.a >= 1.0f) SleepUntil(app().activityChanged());
    }

private:
    void Apply() {
        if (!face || !control) return;
        const bool seen = face->color.a >= 0.5f;
        if (control->interactable() != seen) control->SetInteractable(seen);
        if (reader && reader->hidden() == seen) reader->SetHidden(!seen);
    }
};

}  // namespace quillory::standard
