#include "engine/anim/animation.h"
#include "engine/anim/particle_burst.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/accessible.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_graphic.h"
#include "game/core/palette.h"
#include "game/mainscreen/theme.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"

namespace quillory::standard {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;

namespace {

constexpr int kDots = 7;
constexpr float kDot = 90.0f;
constexpr float kDotStep = 120.0f;
constexpr float kHop = 18.0f;
constexpr float kRowCentre = 545.0f;  // from the bottom, between the Thing and the controls

void BuildDot(Parts& parts, ui::Node& row, int index) {
    const float x = static_cast<float>(index) * kDotStep;
    ui::Node dot = At(row, "Notification (" + std::to_string(index) + ")", x, 0, kDot, kDot);
    dot.Image("sprites/ui/dot_dim.svg", palette::kCoral).RaycastTarget(false);
    Themed(dot, ThemeRole::Role::Dot);
    // The wave along the row: each dot hops in turn.
    auto& hop = dot.Add<engine::Animation>();
    hop.AddClip(Clip("Hop", 0.3f)
                    .Position("", Curve<Vec2>{{0.0f, {x, 0}},
                                              {0.12f, {x, kHop}, Ease::Out},
                                              {0.3f, {x, 0}, Ease::InOut}}));
    // Reduced motion: the wave as a ripple.
    hop.AddClip(Clip("HopCalm", 0.3f)
                    .Position("", Curve<Vec2>{{0.0f, {x, 0}},
                                              {0.12f, {x, kHop * 0.15f}, Ease::Out},
                                              {0.3f, {x, 0}, Ease::InOut}}));

    ui::Node mark = dot.Child("Lit");
    mark.Fill().Image("sprites/ui/dot_lit.svg").RaycastTarget(false);
    auto& sparkle = mark.Add<engine::Animation>();
    sparkle.AddClip(Clip("Sparkle", 0.3f)
                        .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                               {0.1f, {1.3f, 1.3f}, Ease::Out},
                                               {0.3f, {1, 1}, Ease::InOut}}));
    sparkle.AddClip(Clip("SparkleCalm", 0.3f)
                        .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                               {0.1f, {1.05f, 1.05f}, Ease::Out},
                                               {0.3f, {1, 1}, Ease::InOut}}));

    // The empty slot: the code fades a dim dot to a tenth, which alone would leave no trace.
    dot.Child("Slot").Fill().Image("sprites/ui/dot_dim.svg").RaycastTarget(false);

    parts.mainScreen.notifications.push_back(&dot.Get<engine::Image>());
}

void BuildIndicator(ui::Node& canvas) {
    // It takes the wait entry's place, which is hidden while dots can pile up.
    ui::Node indicator(canvas, "NotificationDotsIndicator");
    constexpr float kCentre = 340.0f;
    indicator.Anchor(ui::anchor::Bottom)
        .Size(900, 110)
        .Pos(0, kCentre)
        .Text("7 Evolution Dots", 52, palette::kText)
        .Bold()
        .RaycastTarget(false);
    indicator.Add<ThemeRole>().role = ThemeRole::Role::Text;
    indicator.Add<engine::Animation>().AddClip(
        Clip("NotificationDotsIndicator", 0.3f)
            .Alpha("", Curve<float>{{0.0f, 0.0f}, {0.2f, 1.0f, Ease::Out}})
            .Position("", Curve<Vec2>{{0.0f, {0, kCentre - 30}}, {0.3f, {0, kCentre}, Ease::Out}})
            .Scale("", Curve<Vec2>{{0.0f, {0.85f, 0.85f}}, {0.3f, {1, 1}, Ease::BackOut}}));
}

}  // namespace

void BuildDots(Parts& parts, ui::Node& canvas) {
    ui::Node row(canvas, "Dots");
    row.Anchor(ui::anchor::Bottom).Size(kDotStep * (kDots - 1) + kDot, kDot).Pos(0, kRowCentre);
    for (int i = 0; i < kDots; ++i) BuildDot(parts, row, i);
    // Read as a line: how many of the dots wait (DotsRow says it).
    row.Add<engine::Accessible>().SetRole(engine::ReaderRole::Text);
    BuildIndicator(canvas);
}

namespace {

struct BurstLook {
    int white;
    int golden;
    float size;
    engine::ParticleBurst::Range speed;
    engine::ParticleBurst::Range whiteLife;
    engine::ParticleBurst::Range goldenLife;
};

engine::ObjectBuilder Burst(engine::App& app, BurstLook look) {
    auto& assets = app.Service<engine::Assets>();
    const engine::Sprite sparkle = assets.LoadSprite("sprites/ui/sparkle.svg");
    // White stars with a warm golden rim: they read on every kind's colour and on both
    // backgrounds without a dark edge.
    const engine::Sprite light = assets.LoadSprite("sprites/ui/sparkle_light.svg");
    return [sparkle, light, look](engine::GameObject& object) {
        ui::Node root(object);
        root.Anchor(ui::anchor::Center).Size(0, 0);
        // The canvas draws one burst per object, so the golden sparkles fly from a child.
        // They die sooner than the white ones on the root, whose last sparkle ends the copy.
        auto add = [&](engine::GameObject& on, const engine::Sprite& star, engine::Color color,
                       int count, float size, engine::ParticleBurst::Range lifetime) {
            auto& burst = on.AddComponent<engine::ParticleBurst>();
            burst.sprite = star;
            burst.color = color;
            burst.count = count;
            burst.speed = look.speed;
            burst.lifetime = lifetime;
            burst.gravity = {0.0f, -900.0f};
            // Whole while they fly, then they dwindle to a point as they go: a white star half
            // see-through reads as a grey one on the dark background, a small one does not.
            burst.sizeOverLife =
                Curve<float>{{0.0f, size}, {0.75f, size * 0.5f}, {1.0f, size * 0.1f, Ease::Out}};
            burst.alphaOverLife = Curve<float>{{0.0f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}};
            on.AddComponent<engine::ParticleGraphic>();
        };
        add(object, light, palette::kWhite, look.white, look.size, look.whiteLife);
        ui::Node butter = root.Child("Butter");
        butter.Fill();
        add(butter.object(), sparkle, palette::kWhite, look.golden, look.size * 0.84f,
            look.goldenLife);
        // The clip the controller waits for; the root's burst keeps it reporting until its
        // last sparkle is gone.
        auto& clips = object.AddComponent<engine::Animation>();
        clips.AddClip(
            Clip("Burst", 0.25f)
                .Scale("", Curve<Vec2>{{0.0f, {0.6f, 0.6f}}, {0.25f, {1, 1}, Ease::Out}}));
        clips.playAutomatically = true;
    };
}

}  // namespace

engine::ObjectBuilder SparkleBurst(engine::App& app) {
    return Burst(app, {9, 8, 76.0f, {260.0f, 620.0f}, {0.4f, 0.65f}, {0.3f, 0.4f}});
}

engine::ObjectBuilder CompletionBurst(engine::App& app) {
    // More golden stars than the tap's burst: they carry it on the cream as well as on the Thing.
    return Burst(app, {10, 22, 110.0f, {520.0f, 1100.0f}, {0.6f, 0.9f}, {0.5f, 0.75f}});
}

}  // namespace quillory::standard
