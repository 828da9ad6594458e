/*
 * Lets the keyboard drop balls: Awake adds a keyboard stop whose key handler moves this object or
 * throws from where it stands, and whose focus handler shows its sprite only while focused.
 */
#include "game/minigames/kimon/drop_point.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "game/minigames/kimon/kimon_minigame.h"

namespace quillory {

using engine::Key;

void DropPoint::Awake() {
    auto& stop = gameObject().AddComponent<engine::KeyboardStop>();
    stop.startsHere = true;
    stop.onKey = [this](Key key) {
        switch (key) {
            case Key::Left:
                MoveBy(-step);
                return true;
            case Key::Right:
                MoveBy(step);
                return true;
            case Key::Space:
            case Key::Enter:
                game->Throw(transform().position);
                return true;
            default:
                return false;
        }
    };
    stop.onFocus = [this](bool focused) {
        if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>())
            picture->SetEnabled(focused);
    };
}

void DropPoint::MoveBy(float dx) {
    const engine::Camera* camera = engine::Camera::Main(app());
    // Half the view's width less the margin: size 5 at aspect 0.5 and margin 0.8 gives 1.7.
    const float half = camera ? camera->orthographicSize * camera->aspect() - margin : 0.0f;
    auto& at = transform().position;
    // Raising a negative half to 0 keeps the low bound from passing the high one, which std::clamp
    // doesn't allow; x is then 0.
    at.x = std::clamp(at.x + dx, -std::max(half, 0.0f), std::max(half, 0.0f));
}

}  // namespace quillory
