#include "game/minigames/kimon/kimon.h"

#include "engine/core/app.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/minigames/buzz.h"
#include "game/minigames/kimon/kimon_minigame.h"

namespace quillory {

void Kimon::Start() {
    game_ = app().FindObjectOfType<KimonMinigame>();
}

void Kimon::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& ball = *collision.gameObject;
    app().Destroy(ball.GetComponent<engine::CircleCollider2D>());
    game_->IncreaseScore();
    Buzz(app());
    ball.GetComponent<engine::Rigidbody2D>()->AddForce({0.0f, 200.0f}, engine::ForceMode2D::Force);
}

}  // namespace quillory
