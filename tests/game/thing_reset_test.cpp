// A reset stops every clip of the Thing; the Thing must then stand at rest, not stay frozen
// in whatever pose the clip had reached.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/ui/rect_transform.h"
#include "game/core/thing.h"
#include "game/core/thing_container.h"
#include "game/mainscreen/ui_controller.h"
#include "tests/game/game_fixture.h"

namespace {

struct Pose {
    float width, scale, rotation;
};

Pose PoseOf(engine::App& app) {
    auto& thing = app.FindObjectOfType<quillory::Thing>()->gameObject();
    return {thing.GetComponent<engine::RectTransform>()->CanvasRect().w, thing.transform().scale.x,
            thing.transform().rotation};
}

}  // namespace

TEST_F(GameFixture, AResetFromTheGlowOfACompleteThingLeavesItAtRest) {
    struct Case {
        const char* what;
        const char* button;  // nullptr: reset, else the kind chosen
        float width;
    };
    const Case cases[] = {
        {"reset", nullptr, 700.0f},
        {"another kind", "KimonButton", 900.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().store().SetString("currentThing", "egg");
        StartWithRun(4, 0, 5, 6.0f, 1);
        session->Frames(8);  // near the top of the glow
        ASSERT_GT(PoseOf(app()).scale, 1.03f) << "the glow should be swelling";
        if (c.button) {
            app().FindObjectOfType<quillory::ThingContainer>()->ChangeThing(c.button);
        } else {
            app().FindObjectOfType<quillory::Thing>()->Reset();
        }
        session->Frames(30);
        const Pose pose = PoseOf(app());
        EXPECT_FLOAT_EQ(pose.width, c.width);
        EXPECT_FLOAT_EQ(pose.scale, 1.0f);
        EXPECT_FLOAT_EQ(pose.rotation, 0.0f);
    }
}

TEST_F(GameFixture, AClockTurnedBackDuringAWiggleLeavesTheThingUpright) {
    StartWithRun(7, 1, 0, 1.0f);  // first day of the run: a clock turned back ends it
    auto* uic = app().FindObjectOfType<quillory::UIController>();
    uic->WiggleThing();
    session->Frames(5);
    ASSERT_GT(std::fabs(PoseOf(app()).rotation), 3.0f) << "the wiggle should be tilting it";
    session->clock().Shift({-1, 0});
    session->Frames(30);
    ASSERT_EQ(app().store().GetInt("firstTime"), 0) << "the run should have ended";
    EXPECT_FLOAT_EQ(PoseOf(app()).rotation, 0.0f);
    EXPECT_FLOAT_EQ(PoseOf(app()).scale, 1.0f);
}
