#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/layout_fit.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillory {

class AchievementController;

// How an entry of the achievements list reads at a glance: while locked its icon is veiled in
// the card's own colour under a small lock and it has no mark; once earned the icon shows in
// full colour with the solid mark. Follows the entry's tag, so it needs no calls, and costs
// nothing per frame: it changes with the tag, and the veil draws in the card's colour.
class AchievementLook : public engine::Component {
public:
    engine::Ref<engine::Image> card;  // set in the scene
    engine::Ref<engine::Image> veil;  // set in the scene
    engine::Ref<engine::Image> lock;  // set in the scene
    engine::Ref<engine::Image> rim;   // set in the scene: the locked badge's edge
    engine::Ref<engine::Image> mark;  // set in the scene

    void Start() override;
    void OnTagChanged() override;

private:
    void Show();
    int earned_ = -1;
};

// "12 / 50" on the achievements screen's header, on a pill that stays behind the label in
// both themes: its bright colour under dark text, black under the dark theme's white. It
// follows after each frame's updates, and rests with its screen's layout out of view.
class AchievementProgress : public LayoutFit {
public:
    engine::Ref<engine::Image> pill;  // set in the scene
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<AchievementController> achievements_;
    engine::Ref<engine::Text> label_;
    int shown_ = -1;
    std::uint64_t countedAt_ = ~std::uint64_t{0};  // App::tagChanges() when last counted
    bool lightText_ = false;
    std::optional<engine::Color> brightPill_;
};

}  // namespace quillory
