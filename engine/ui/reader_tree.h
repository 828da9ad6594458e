#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/screen_reader.h"

namespace engine {

class GameObject;
class KeyboardFocus;

// Keeps the screen reader's view (ScreenReader) of the screen in front: every control and
// stop of the keyboard's ring there, in reading order, with its label and state, the controls
// shown but not taking presses, and the lines of text marked Accessible. On the canvas beside
// its KeyboardFocus, whose ring is the reader's focus: the reader moving to a node puts the
// ring there, and pressing a node presses it as Enter would.
//
// Built only while a screen reader listens, and only after something it reads may have
// changed: an object shown or hidden, a key, an Accessible or a control's state (a frame of a
// screen at rest builds nothing). After a change it keeps looking for a second while anything
// moves, so that what a transition changes on its way is caught too.
class ReaderTree : public Component {
public:
    void LateUpdate() override;

    // The screen as it is now (also with nobody listening): for the tests.
    ReaderScreen Build();

private:
    std::uint64_t IdOf(GameObject& object);
    GameObject* ObjectOf(std::uint64_t id);
    void Serve(ScreenReader& reader, KeyboardFocus& focus);

    struct Known {
        Ref<GameObject> object;
        std::uint64_t id = 0;
    };
    std::unordered_map<const GameObject*, Known> ids_;
    std::uint64_t nextId_ = 1;
    double lookUntil_ = -1.0;  // game time
};

}  // namespace engine
