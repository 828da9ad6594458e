#include "game/achievements/achievement.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace quillory {

void Achievement::Start() {
    if (app().store().GetInt(gameObject().name()) == 1) gameObject().SetTag(kCompletedTag);
}

void Achievement::UpdateAchievementState(bool completed) {
    gameObject().SetTag(completed ? kCompletedTag : kOpenTag);
    app().store().SetInt(gameObject().name(), completed ? 1 : 0);
}

}  // namespace quillory
