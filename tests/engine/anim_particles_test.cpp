/*
 * Checks a particle burst from outside by stepping an App at a fixed rate and reading the
 * particles, the scene tree and the recorded draw calls. One test lets a routine own the life of
 * an instantiated copy, another removes the randomness so that motion can be worked out by hand,
 * and the last compares bursts across seeds. Particles move only when App::Frame runs, so the
 * number of frames run before a check sets the age it sees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/particle_burst.h"
#include "engine/core/app.h"
#include "tests/engine/desktop_app.h"
#include "tests/engine/world_recording_renderer.h"

using engine::Animation;
using engine::App;
using engine::GameObject;
using engine::ParticleBurst;
using engine::Vec2;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Lifetimes between 0.4 s and 0.5 s are 24 to 30 frames of kFrame, and the frame counts in the
// first test rest on these two numbers.
void BurstTemplate(GameObject& o) {
    auto& burst = o.AddComponent<ParticleBurst>();
    burst.count = 12;
    burst.lifetime = {0.4f, 0.5f};
    burst.speed = {100.0f, 200.0f};
    burst.gravity = {0.0f, -500.0f};
    burst.sizeOverLife = {{0, 10}, {1, 0}};
    o.AddComponent<Animation>();
}

// The game's way with a burst: wait until the copy's clip player stops, then destroy it.
class Spawner : public engine::Component {
public:
    engine::Routine DestroyWhenDone(GameObject* copy) {
        auto* anim = copy->GetComponent<Animation>();
        // The lambda keeps a raw pointer into the copy, so the copy must live until the wait ends.
        // Only the Destroy below removes it.
        co_await engine::Until{[anim] { return !anim->IsPlaying(); }};
        destroyedAtFrame = app().time().frameCount;
        app().Destroy(copy);
    }
    void Burst() {
        GameObject& copy = app().Instantiate(BurstTemplate, &gameObject(), "Burst");
        // Read before any frame runs: if the copy were not playing yet, the wait in
        // DestroyWhenDone could end at once and destroy it unseen.
        playingAfterInstantiate = copy.GetComponent<Animation>()->IsPlaying();
        StartRoutine(DestroyWhenDone(&copy));
    }
    bool playingAfterInstantiate = false;
    std::uint64_t destroyedAtFrame = 0;
};

struct BurstFixture : ::testing::Test {
    App app{engine::DesktopTestConfig(7)};
    BurstFixture() {
        app.RegisterScene("Test", [](engine::Scene&) {});
        app.LoadSceneNow("Test");
    }
};

}  // namespace

TEST_F(BurstFixture, TheCopyPlaysUntilItsLastParticleIsGoneAndCanThenBeDestroyed) {
    GameObject& canvas = app.activeScene()->CreateRoot("Canvas");
    auto& spawner = canvas.AddComponent<Spawner>();
    app.Frame(kFrame);
    spawner.Burst();
    EXPECT_TRUE(spawner.playingAfterInstantiate);

    for (int i = 0; i < 23; ++i) app.Frame(kFrame);  // 0.38 s: every particle still flies
    ASSERT_NE(canvas.FindChild("Burst"), nullptr);
    EXPECT_EQ(canvas.FindChild("Burst")->GetComponent<ParticleBurst>()->particles().size(), 12u);

    for (int i = 0; i < 10; ++i) app.Frame(kFrame);  // 0.55 s: the last one is gone
    EXPECT_EQ(canvas.FindChild("Burst"), nullptr);
    // The shortest and longest lifetimes give 0.4 * 60 = 24 and 0.5 * 60 = 30 frames. The 2 is the
    // offset for the frame count at the throw, as one frame has already run.
    EXPECT_GE(spawner.destroyedAtFrame, 2u + 24u);
    EXPECT_LE(spawner.destroyedAtFrame, 2u + 30u);
}

TEST_F(BurstFixture, ParticlesFlyUnderGravityShrinkAndDrawWhereTheMappingPutsThem) {
    GameObject& host = app.Instantiate(
        [](GameObject& o) {
            auto& b = o.AddComponent<ParticleBurst>();
            b.count = 3;
            b.speed = {100.0f, 100.0f};
            // Direction 0 with no spread sends each particle along +x, and the equal ends of the
            // speed and lifetime ranges leave nothing to chance.
            b.direction = 0.0f;
            b.spread = 0.0f;
            b.lifetime = {1.0f, 1.0f};
            b.gravity = {0.0f, -60.0f};
            b.sizeOverLife = {{0, 10}, {1, 0}};
        },
        nullptr, "Host");
    const auto& burst = *host.GetComponent<ParticleBurst>();
    for (int i = 0; i < 30; ++i) app.Frame(kFrame);

    // Half of the one-second life has passed: x is 100 * 0.5 = 50, the vertical speed is -60 * 0.5
    // = -30, and the size is midway from 10 to 0. Only the sign of y is checked, as the exact drop
    // depends on how each step integrates gravity.
    ASSERT_EQ(burst.particles().size(), 3u);
    for (const auto& p : burst.particles()) {
        EXPECT_NEAR(p.velocity.x, 100.0f, 1e-3f);
        EXPECT_NEAR(p.velocity.y, -30.0f, 1e-3f);
        EXPECT_NEAR(p.position.x, 50.0f, 1e-2f);
        EXPECT_LT(p.position.y, 0.0f);
        EXPECT_NEAR(p.size, 5.0f, 1e-3f);
        EXPECT_NEAR(p.alpha, 0.5f, 1e-3f);
    }

    testing_world::RecordingRenderer renderer;
    burst.Draw(
        renderer,
        [](Vec2 local) {
            return Vec2{local.x + 1000.0f, -local.y};
        },
        2.0f);
    ASSERT_EQ(renderer.calls.size(), 3u);
    const auto& call = renderer.calls[0];
    EXPECT_EQ(call.what, "fill");  // no sprite: plain squares
    // The scale of 2 turns size 5 into width 10. The mapping moves the centre from 50 to 1050, and
    // dest.x is the left edge, so half the width is added back.
    EXPECT_NEAR(call.dest.w, 10.0f, 1e-3f);
    EXPECT_NEAR(call.dest.x + call.dest.w / 2.0f, 1050.0f, 1e-2f);
    EXPECT_NEAR(call.color.a, 0.5f, 1e-3f);
}

TEST(BurstRandom, TheSameSeedThrowsTheSameBurst) {
    auto throwBurst = [](std::uint32_t seed) {
        // A new App for each throw starts the random numbers afresh from the seed; a shared one
        // would carry its state from one burst into the next.
        App app{engine::DesktopTestConfig(seed)};
        app.RegisterScene("Test", [](engine::Scene&) {});
        app.LoadSceneNow("Test");
        auto& burst = app.activeScene()->CreateRoot("Host").AddComponent<ParticleBurst>();
        for (int i = 0; i < 5; ++i) app.Frame(kFrame);
        std::vector<float> xs;
        for (const auto& p : burst.particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(throwBurst(3), throwBurst(3));
    EXPECT_NE(throwBurst(3), throwBurst(4));
}
