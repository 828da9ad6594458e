#include "game/scenes/standard_scene.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/core/button_script.h"
#include "game/core/thing.h"
#include "game/core/thing_container.h"
#include "game/core/thing_kinds.h"
#include "game/language/localize.h"
#include "game/mainscreen/alpha_button.h"
#include "game/mainscreen/ui_controller.h"
#include "game/minigames/persistent_uic.h"
#include "game/scenes/palette.h"
#include "game/scenes/standard_parts.h"
#include "game/services/sound_controller.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;
using standard::At;
using standard::Localized;
using standard::Parts;
namespace ui = engine::ui;

namespace {

// Where the main screen's pieces sit, in canvas points on the 1080 x 1920 reference. The top
// row and the countdown hang from the top edge, the controls stand on the bottom edge, and the
// Thing keeps the middle, so a taller phone only adds air between them.
constexpr float kCountdownCentre = 350.0f;  // from the top, large form
constexpr float kCountdownSmallCentre = 315.0f;
constexpr float kThingLift = 40.0f;     // above the canvas's centre
constexpr float kFieldCentre = 340.0f;  // from the bottom
constexpr float kEvolveCentre = 150.0f;
constexpr float kErrorCentre = 455.0f;

ThingContainer::SpriteSet LoadSet(engine::Assets& assets, const ThingKind& kind, bool dark) {
    ThingContainer::SpriteSet set;
    for (int i = 1; i <= kind.stages; ++i) {
        // A stage whose image is missing (warned once by the loader) still takes its place,
        // so the series keeps its length and only its true last image completes the Thing.
        engine::Sprite sprite = assets.LoadSprite(kind.SpritePath(i, dark));
        set.push_back(sprite ? std::move(sprite) : assets.Placeholder());
    }
    return set;
}

void BuildThing(Parts& parts, ui::Node& canvas) {
    auto& assets = parts.app.Service<engine::Assets>();
    auto& container = ui::Node(canvas, "ThingContainer").Add<ThingContainer>();
    for (const ThingKind& kind : kThingKinds) {
        container.*kind.set = LoadSet(assets, kind, false);
        if (kind.darkSet != nullptr) container.*kind.darkSet = LoadSet(assets, kind, true);
    }

    UIController& uic = parts.uic;
    ui::Node thing(canvas, "Thing");
    // Only the figure takes taps, not the transparent room around it; the themes leave the
    // Thing's own colours alone.
    thing.Anchor(ui::anchor::Center)
        .Size(kDefaultThingSize.x, kDefaultThingSize.y)
        .Pos(0, kThingLift)
        .Image(container.heart[0])
        .PreserveAspect()
        .Button([&uic] { uic.WiggleThing(); })
        .NoTransition()
        .Tag("PersistentButton");
    thing.Add<AlphaButton>();
    thing.Add<Thing>().sprites = container.heart;
    auto& clips = thing.Add<engine::Animation>();
    // A soft pop on every press; looped once the Thing is complete it becomes a slow glow.
    clips.AddClip(Clip("ThingStandard", 0.6f)
                      .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                             {0.14f, {1.07f, 1.07f}, Ease::Out},
                                             {0.6f, {1, 1}, Ease::InOut}}));
    clips.AddClip(Clip("Wiggle", 0.4f)
                      .Rotation("", Curve<float>{{0.0f, 0.0f},
                                                 {0.08f, 6.0f, Ease::Out},
                                                 {0.2f, -5.0f, Ease::InOut},
                                                 {0.3f, 3.0f, Ease::InOut},
                                                 {0.4f, 0.0f, Ease::Out}}));
}

void BuildHeader(Parts& parts, ui::Node& canvas) {
    ui::Node header(canvas, "Header");
    header.Anchor(ui::anchor::Top).Size(640, 110).Pos(0, -115);
    Localized(header, parts.texts, "title", 64, palette::kText).Bold();
}

void BuildCountdown(Parts& parts, ui::Node& canvas) {
    ui::Node group(canvas, "Countdown until");
    group.Anchor(ui::anchor::Top).Size(1000, 240).Pos(0, -kCountdownCentre);
    At(group, "Countdown", 0, 0, 1000, 150).Text("0h 0min 0s", 104, palette::kText).Bold();
    ui::Node until = At(group, "until", 0, 150, 1000, 70);
    Localized(until, parts.texts, "countdownUntil", 44, palette::kSoftText);
    // From the large form (while nothing can be pressed) to the small one (while a dot waits),
    // in which the caption is still a caption's size.
    group.Add<engine::Animation>().AddClip(
        Clip("Countdown", 0.3f)
            .Scale("", Curve<Vec2>{{0.0f, {1, 1}}, {0.3f, {0.74f, 0.74f}, Ease::Out}})
            .Position("", Curve<Vec2>{{0.0f, {0, -kCountdownCentre}},
                                      {0.3f, {0, -kCountdownSmallCentre}, Ease::Out}}));
}

void BuildCompleteBanner(Parts& parts, ui::Node& canvas) {
    // It takes the countdown's place: the countdown is hidden once the Thing is complete.
    ui::Node banner(canvas, "Complete");
    banner.Anchor(ui::anchor::Top)
        .Size(820, 262)
        .Pos(0, -kCountdownCentre)
        .Image("sprites/ui/banner.svg");
    ui::Node label = banner.Child("Label");
    label.Fill(90, 30, 90, 80);
    Localized(label, parts.texts, "complete", 68, palette::kText).Bold();
}

void BuildWaitEntry(Parts& parts, ui::Node& canvas) {
    UIController& uic = parts.uic;
    ui::Node field(canvas, "InputField");
    field.Anchor(ui::anchor::Bottom)
        .Size(720, 140)
        .Pos(0, kFieldCentre)
        .Image("sprites/ui/pill_button.svg", palette::kWhite)
        .Outline({0.0f, 0.0f, 0.0f, 0.129f}, {2, -2})
        .InputField(parts.texts["waitPlaceholder"], 52, palette::kText, palette::kSoftText)
        .CharacterLimit(9)
        .OnEndEdit([&uic](const std::string&) { uic.EnterWaitDays(); });
    ui::Node(*field.object().GetChild(0)).Add<Localize>("waitPlaceholder");
    // A number in the middle of the pill reads better than one hugging its round end.
    for (const auto& child : field.object().children())
        if (auto* label = child->GetComponent<engine::Text>())
            label->alignment = engine::TextAnchor::MiddleCenter;

    ui::Node error(canvas, "Error");
    error.Anchor(ui::anchor::Bottom).Size(1000, 60).Pos(0, kErrorCentre);
    Localized(error, parts.texts, "error", 44, palette::kErrorRed).Bold();
}

void BuildEvolveButton(Parts& parts, ui::Node& canvas) {
    ui::Node button(canvas, "Button");
    // Coral in both themes: the one control that asks to be pressed.
    button.Anchor(ui::anchor::Bottom)
        .Size(600, 180)
        .Pos(0, kEvolveCentre)
        .Image("sprites/ui/pill_button.svg", palette::kCoralButton)
        .Tag("PersistentButton");
    ButtonScript& script = button.Add<ButtonScript>();
    button.Button([&script] { script.UpgradeThing(); });
    ui::Node label = button.Child("Label");
    label.Fill(12, 0, 12, 12);
    Localized(label, parts.texts, "evolve", 60, palette::kWhite).Bold();
    // The pulse while a dot waits to be spent.
    button.Add<engine::Animation>().AddClip(
        Clip("Pulse", 1.1f)
            .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                   {0.25f, {1.06f, 1.06f}, Ease::Out},
                                   {0.55f, {1, 1}, Ease::InOut},
                                   {1.1f, {1, 1}}}));
}

void BuildSounds(engine::App& app, engine::GameObject& parent) {
    auto& audio = app.Service<engine::Audio>();
    auto& sounds = parent.AddChild("SoundController").AddComponent<SoundController>();
    auto add = [&](const std::string& name, float volume) {
        sounds.sounds.push_back(
            Sound{name, audio.LoadClip("sounds/" + name + ".wav"), volume, 1.0f, nullptr, false});
    };
    add("Error", 0.8f);
    add("Wiggle", 0.7f);
    add("Applause0", 0.9f);
    add("Applause1", 0.9f);
}

}  // namespace

void BuildStandard(engine::Scene& scene) {
    engine::App& app = scene.app();
    // The themes paint the background through the camera.
    scene.CreateRoot("Main Camera").AddComponent<engine::Camera>().backgroundColor =
        palette::kCream;

    ui::Node canvas(scene, "Canvas");
    canvas.Canvas(0, 0.0f);
    auto& uic = canvas.Add<UIController>();
    auto& assets = app.Service<engine::Assets>();
    uic.darkBtnImg0 = assets.LoadSprite("sprites/ui/icon_moon.svg");
    uic.darkBtnImg1 = assets.LoadSprite("sprites/ui/icon_sun.svg");
    uic.particlesPrefab = standard::SparkleBurst(app);
    Parts parts{app, uic, standard::Texts(assets)};

    // Drawing order: the Thing at the back, the main screen over it, then the menu, the
    // screens it opens, the messages and the quote screen on top of everything.
    BuildThing(parts, canvas);
    BuildCountdown(parts, canvas);
    BuildCompleteBanner(parts, canvas);
    standard::BuildDots(parts, canvas);
    BuildWaitEntry(parts, canvas);
    BuildEvolveButton(parts, canvas);
    BuildHeader(parts, canvas);
    standard::BuildInfoPanel(parts, canvas);
    standard::BuildMenu(parts, canvas);
    standard::BuildHelpScreen(parts, canvas);
    standard::BuildAchievementsScreen(parts, canvas);
    standard::BuildRateMessage(parts, canvas);
    standard::BuildNotificationScreen(parts, canvas);
    standard::BuildQuoteScreen(parts, canvas);
    BuildSounds(app, canvas);
    // Outlives this scene when it is the first; a later main scene's copy removes itself.
    scene.CreateRoot("PersistentUIC").AddComponent<PersistentUIC>();
}

}  // namespace quillory
