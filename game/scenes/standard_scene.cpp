#include "game/scenes/standard_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/accessible.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/core/button_script.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"
#include "game/core/thing.h"
#include "game/core/thing_container.h"
#include "game/core/thing_kinds.h"
#include "game/language/localize.h"
#include "game/mainscreen/alpha_button.h"
#include "game/mainscreen/picture_share.h"
#include "game/mainscreen/theme.h"
#include "game/mainscreen/thing_long_press.h"
#include "game/mainscreen/ui_controller.h"
#include "game/minigames/persistent_uic.h"
#include "game/scenes/focus_ring.h"
#include "game/scenes/standard_looks.h"
#include "game/scenes/standard_parts.h"
#include "game/services/notification_manager.h"
#include "game/services/sound_controller.h"

namespace quillory {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;
using standard::At;
using standard::CloseUp;
using standard::DarkMemo;
using standard::DotsStepBack;
using standard::EvolveLook;
using standard::FieldFocus;
using standard::Localized;
using standard::Parts;
using standard::PressableWhenSeen;
using standard::ShownWith;
using standard::StepBackFade;
using standard::Themed;
using standard::WaitHint;
using standard::WaitQuestion;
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
constexpr float kQuestionCentre = 462.0f;  // the question over the wait entry, in the error's place
// The way on once the Thing is complete, between the entry's place and the evolve button's.
constexpr float kNewThingCentre = 280.0f;
// How far the Thing and the dots come down while the wait entry is hidden, and how far they
// rise while it asks for a wait.
constexpr float kRunDrop = 76.0f;
constexpr float kEntryLift = 170.0f;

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

    UIController& mainScreen = parts.mainScreen;
    ui::Node thing(canvas, "Thing");
    // Only the figure takes taps, not the transparent room around it; the themes leave the
    // Thing's own colours alone.
    thing.Anchor(ui::anchor::Center)
        .Size(kDefaultThingSize.x, kDefaultThingSize.y)
        .Pos(0, kThingLift)
        .Image(container.heart[0])
        .PreserveAspect()
        .Button([&mainScreen] { mainScreen.WiggleThing(); })
        .NoTransition()
        .Tag("PersistentButton");
    thing.Add<AlphaButton>();
    ReaderName(thing, parts.texts, "readerThing");
    auto& thingComponent = thing.Add<Thing>();
    thingComponent.sprites = container.heart;
    thingComponent.thingCtn = &container;
    // Long enough that a tap never opens the statistics, short enough not to feel stuck.
    thing.Add<ThingLongPress>().holdTime = 0.6f;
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
    // The press that completes it: a swell with an overshoot, then the glow takes over.
    clips.AddClip(Clip("ThingComplete", 0.8f)
                      .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                             {0.24f, {1.2f, 1.2f}, Ease::Out},
                                             {0.46f, {0.94f, 0.94f}, Ease::InOut},
                                             {0.62f, {1.04f, 1.04f}, Ease::InOut},
                                             {0.8f, {1, 1}, Ease::InOut}}));
    clips.AddClip(Clip("ThingCompleteCalm", 0.8f)
                      .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                             {0.4f, {1.02f, 1.02f}, Ease::InOut},
                                             {0.8f, {1, 1}, Ease::InOut}}));
    // The same beat for reduced motion, barely a tilt; as long, so taps count as before.
    clips.AddClip(Clip("WiggleCalm", 0.4f)
                      .Rotation("", Curve<float>{{0.0f, 0.0f},
                                                 {0.08f, 1.2f, Ease::Out},
                                                 {0.2f, -1.0f, Ease::InOut},
                                                 {0.4f, 0.0f, Ease::Out}}));
}

void BuildHeader(Parts& parts, ui::Node& canvas) {
    ui::Node header(canvas, "Header");
    header.Anchor(ui::anchor::Top).Size(640, 110).Pos(0, -115);
    Localized(header, parts.texts, "title", 64, palette::kText).Bold();
    // It stands on the background itself: without its role it would be plum on the dark grey.
    header.Add<ThemeRole>().role = ThemeRole::Role::Text;
}

void BuildCountdown(Parts& parts, ui::Node& canvas) {
    ui::Node group(canvas, "Countdown until");
    group.Anchor(ui::anchor::Top).Size(1000, 240).Pos(0, -kCountdownCentre);
    At(group, "Countdown", 0, 0, 1000, 150)
        .Text("0h 0min 0s", 104, palette::kText)
        .Bold()
        .Add<ThemeRole>()
        .role = ThemeRole::Role::Countdown;
    ui::Node until = At(group, "until", 0, 150, 1000, 70);
    Localized(until, parts.texts, "countdownUntil", 44, palette::kSoftText);
    until.Add<ThemeRole>().role = ThemeRole::Role::CountdownCaption;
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
    banner.Add<ThemeRole>().role = ThemeRole::Role::Ribbon;
    ui::Node label = banner.Child("Label");
    label.Fill(90, 30, 90, 80);
    Localized(label, parts.texts, "complete", 68, palette::kText).Bold();
    label.Add<ThemeRole>().role = ThemeRole::Role::Text;
    // Played when a press completes the Thing: unseen while the Thing swells, then the ribbon
    // drops in from above and settles; reduced motion fades it in where it stands.
    const Vec2 home{0, -kCountdownCentre};
    const Vec2 above{0, -kCountdownCentre + 110};
    auto& clips = banner.Add<engine::Animation>();
    clips.AddClip(
        Clip("Arrive", 0.75f)
            .Position("", Curve<Vec2>{{0.0f, above}, {0.3f, above}, {0.75f, home, Ease::BackOut}})
            .Alpha("", Curve<float>{{0.0f, 0.0f}, {0.3f, 0.0f}, {0.45f, 1.0f, Ease::Out}})
            .Alpha("Label", Curve<float>{{0.0f, 0.0f}, {0.3f, 0.0f}, {0.5f, 1.0f, Ease::Out}}));
    clips.AddClip(
        Clip("ArriveCalm", 0.6f)
            .Alpha("", Curve<float>{{0.0f, 0.0f}, {0.1f, 0.0f}, {0.6f, 1.0f, Ease::InOut}})
            .Alpha("Label", Curve<float>{{0.0f, 0.0f}, {0.1f, 0.0f}, {0.6f, 1.0f, Ease::InOut}}));
}

void BuildWaitEntry(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node field(canvas, "InputField");
    field.Anchor(ui::anchor::Bottom)
        .Size(720, 140)
        .Pos(0, kFieldCentre)
        .Image("sprites/ui/pill_button.svg", palette::kWhite)
        .KeepEnds()
        .Outline(palette::kFieldOutline, {2, -2})
        .InputField(parts.texts["waitPlaceholder"], 52, palette::kText, palette::kSoftText)
        .CharacterLimit(9)
        .OnEndEdit([&mainScreen](const std::string&) { mainScreen.EnterWaitDays(); });
    Themed(field, ThemeRole::Role::Field);
    ui::Node placeholder(*field.object().GetChild(0));
    placeholder.Add<Localize>("waitPlaceholder");
    // A number in the middle of the pill reads better than one hugging its round end.
    for (const auto& child : field.object().children())
        if (auto* label = child->GetComponent<engine::Text>()) {
            label->alignment = engine::TextAnchor::MiddleCenter;
            ui::Node node(*child);
            Themed(node, child.get() == &placeholder.object() ? ThemeRole::Role::Placeholder
                                                              : ThemeRole::Role::Text);
        }

    // The rim the field shows while it is typed in, around its face.
    ui::Node rim = field.Child("FocusRim");
    rim.Fill(-14, -14, -14, -14)
        .Image("sprites/ui/pill_ring.svg", palette::kClearWhite)
        .RaycastTarget(false);
    auto& focus = field.Add<FieldFocus>();
    focus.field = &field.Get<engine::InputField>();
    focus.rim = &rim.Get<engine::Image>();

    // The question the field answers; it comes and goes with the field.
    ui::Node questionHolder(canvas, "WaitQuestion");
    questionHolder.Anchor(ui::anchor::Bottom).Size(1000, 70).Pos(0, kQuestionCentre);
    ui::Node question = questionHolder.Child("Question");
    question.Fill();
    Localized(question, parts.texts, "waitQuestion", 48, palette::kText).Bold();
    question.Get<engine::Text>().raycastTarget = false;
    question.Add<ThemeRole>().role = ThemeRole::Role::Text;
    engine::GameObject* fieldObject = &field.object();
    questionHolder.Add<ShownWith>().target = [fieldObject] { return fieldObject; };

    ui::Node error(canvas, "Error");
    error.Anchor(ui::anchor::Bottom).Size(1000, 60).Pos(0, kErrorCentre);
    Localized(error, parts.texts, "error", 44, palette::kErrorRed).Bold();
    Themed(error, ThemeRole::Role::Error);

    ui::Node hint(canvas, "ErrorHint");
    hint.Anchor(ui::anchor::Bottom).Size(1000, 60).Pos(0, kErrorCentre);
    Localized(hint, parts.texts, "errorMinimum", 40, palette::kText).Bold();
    hint.Get<engine::Text>().raycastTarget = false;
    auto& lasting = hint.Add<WaitHint>();
    lasting.mainScreen = &mainScreen;
    lasting.label = &hint.Get<engine::Text>();
    lasting.label->color.a = 0.0f;
    auto& asks = question.Add<WaitQuestion>();
    asks.mainScreen = &mainScreen;
    asks.label = &question.Get<engine::Text>();
    asks.hint = &hint.Get<engine::Text>();
}

void BuildEvolveButton(Parts& parts, ui::Node& canvas) {
    ui::Node button(canvas, "Button");
    // Coral in both themes: the one control that asks to be pressed.
    button.Anchor(ui::anchor::Bottom)
        .Size(600, 180)
        .Pos(0, kEvolveCentre)
        .Image("sprites/ui/pill_button.svg", palette::kCoralButton)
        .KeepEnds()
        .Tag("PersistentButton");
    ButtonScript& script = button.Add<ButtonScript>();
    button.Button([&script] { script.UpgradeThing(); });
    ui::Node label = button.Child("Label");
    label.Fill(12, 0, 12, 12);
    Localized(label, parts.texts, "evolve", 60, palette::kWhite).Bold();
    // Its look says whether it can be pressed; the tints leave that to it.
    auto& look = button.Add<EvolveLook>();
    look.mainScreen = &parts.mainScreen;
    look.face = &button.Get<engine::Image>();
    look.label = &label.Get<engine::Text>();
    look.reader = &button.Add<engine::Accessible>();
    look.filled = look.face->sprite;
    look.rim = parts.app.Service<engine::Assets>().LoadSprite("sprites/ui/pill_ring.svg");
    auto& selectable = button.Get<engine::Button>();
    engine::ColorBlock tints = selectable.colors();
    tints.disabledColor = palette::kWhite;
    selectable.SetColors(tints);
    // The pulse while a dot waits to be spent.
    auto& pulse = button.Add<engine::Animation>();
    pulse.AddClip(Clip("Pulse", 1.1f)
                      .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                             {0.25f, {1.06f, 1.06f}, Ease::Out},
                                             {0.55f, {1, 1}, Ease::InOut},
                                             {1.1f, {1, 1}}}));
    // Reduced motion: a breath of the pulse, as long.
    pulse.AddClip(Clip("PulseCalm", 1.1f)
                      .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                             {0.25f, {1.012f, 1.012f}, Ease::Out},
                                             {0.55f, {1, 1}, Ease::InOut},
                                             {1.1f, {1, 1}}}));
}

void BuildNewThingButton(Parts& parts, ui::Node& canvas) {
    // The next step once the Thing is complete: where the wait entry stood, the way to the
    // kinds. It comes and goes with the completion banner.
    UIController& mainScreen = parts.mainScreen;
    // The largest control while the Thing is complete: the evolve button and the dots step
    // back then.
    ui::Node holder(canvas, "NewThing");
    holder.Anchor(ui::anchor::Bottom).Size(900, 180).Pos(0, kNewThingCentre);
    ui::Node button = holder.Child("NewThingButton");
    button.Fill()
        .Image("sprites/ui/pill_button.svg", palette::kCoralButton)
        .KeepEnds()
        .Button([&mainScreen] { mainScreen.TriggerPanel(true); })
        .Tag("PersistentButton");
    ui::Node label = button.Child("Label");
    label.Fill(28, 0, 28, 10);
    Localized(label, parts.texts, "newThing", 50, palette::kWhite).Bold();
    mainScreen.newThingButton = &button.object();
    // Unseen while its clip waits for the ribbon, and untouchable then; taking presses does
    // not change its look.
    auto& selectable = button.Get<engine::Button>();
    engine::ColorBlock tints = selectable.colors();
    tints.disabledColor = palette::kWhite;
    selectable.SetColors(tints);
    auto& seen = button.Add<PressableWhenSeen>();
    seen.face = &button.Get<engine::Image>();
    seen.control = &selectable;
    seen.reader = &button.Add<engine::Accessible>();
    // The last beat of a completion: it waits for the ribbon, then rises into place (reduced
    // motion: it fades in).
    auto& clips = button.Add<engine::Animation>();
    clips.AddClip(
        Clip("Arrive", 1.15f)
            .Alpha("", Curve<float>{{0.0f, 0.0f}, {0.7f, 0.0f}, {0.9f, 1.0f, Ease::Out}})
            .Alpha("Label", Curve<float>{{0.0f, 0.0f}, {0.75f, 0.0f}, {0.95f, 1.0f, Ease::Out}})
            .Scale("", Curve<Vec2>{{0.0f, {0.75f, 0.75f}},
                                   {0.7f, {0.75f, 0.75f}},
                                   {0.95f, {1.05f, 1.05f}, Ease::Out},
                                   {1.15f, {1, 1}, Ease::InOut}}));
    clips.AddClip(
        Clip("ArriveCalm", 1.0f)
            .Alpha("", Curve<float>{{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f, Ease::InOut}})
            .Alpha("Label", Curve<float>{{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f, Ease::InOut}}));
    holder.Add<ShownWith>().target = [&mainScreen] { return mainScreen.complete.TryGet(); };
    button.object().SetActive(false);
}

void BuildShareThingButton(Parts& parts, ui::Node& canvas) {
    // A picture of the finished Thing to share: at the top right, across from the menu, for as
    // long as the completion banner shows.
    UIController& mainScreen = parts.mainScreen;
    ui::Node holder(canvas, "ShareThing");
    holder.Anchor(ui::anchor::TopRight).Pivot(1.0f, 1.0f).Size(150, 150).Pos(-40, -40);
    ui::Node button = holder.Child("ShareThingButton");
    engine::App& app = parts.app;
    // On a pastel disc of its own, as the menu's actions are, in both themes.
    button.Fill()
        .Image("sprites/ui/round_button.svg", palette::kSkySoft)
        .Button([&app, &mainScreen, sheet = parts.pictureSheet] {
            if (const auto thing = FinishedThing(app); thing && sheet)
                sheet->Share(mainScreen.sysLanguage, *thing);
        })
        .Tag("PersistentButton");
    ReaderName(button, parts.texts, "share");
    button.Add<AlphaButton>();
    button.Child("Icon")
        .Fill(38, 36, 38, 40)
        .Image("sprites/ui/icon_share.svg", palette::kText)
        .PreserveAspect()
        .RaycastTarget(false);
    holder.Add<ShownWith>().target = [&mainScreen] { return mainScreen.complete.TryGet(); };
    button.object().SetActive(false);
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
    auto& mainScreen = canvas.Add<UIController>();
    auto& assets = app.Service<engine::Assets>();
    mainScreen.darkBtnImg0 = assets.LoadSprite("sprites/ui/icon_moon.svg");
    mainScreen.darkBtnImg1 = assets.LoadSprite("sprites/ui/icon_sun.svg");
    mainScreen.particlesPrefab = standard::SparkleBurst(app);
    mainScreen.completeBurst = standard::CompletionBurst(app);
    Parts parts{app, mainScreen, standard::Texts(assets)};

    // Drawing order: the Thing at the back, the main screen over it, then the menu, the
    // screens it opens, the messages and the quote screen on top of everything.
    // The picture sheet is built first, for the controls that open it, and takes its place in
    // the drawing order below.
    standard::BuildPictureSheet(parts, canvas);
    BuildThing(parts, canvas);
    BuildCountdown(parts, canvas);
    BuildCompleteBanner(parts, canvas);
    standard::BuildDots(parts, canvas);
    BuildWaitEntry(parts, canvas);
    BuildEvolveButton(parts, canvas);
    BuildNewThingButton(parts, canvas);
    BuildShareThingButton(parts, canvas);
    for (const char* name : {"Thing", "Dots"})
        for (const auto& child : canvas.object().children())
            if (child->name() == name) {
                auto& closeUp = child->AddComponent<CloseUp>();
                closeUp.mainScreen = &mainScreen;
                closeUp.drop = kRunDrop;
                // The dots rise less: they stay near the question under them.
                closeUp.lift = std::string(name) == "Dots" ? kEntryLift * 0.6f : kEntryLift;
            }
    for (const auto& child : canvas.object().children())
        if (child->name() == "Dots") {
            auto& stepBack = child->AddComponent<DotsStepBack>();
            stepBack.mainScreen = &mainScreen;
            for (auto* image : child->GetComponentsInChildren<engine::Image>(true))
                if (image->gameObject().name() == "Slot") stepBack.slots.push_back(image);
        }
    BuildHeader(parts, canvas);
    standard::BuildSaveNotice(parts, canvas);
    standard::BuildInfoPanel(parts, canvas);
    standard::BuildMenu(parts, canvas);
    standard::BuildHelpScreen(parts, canvas);
    standard::BuildAchievementsScreen(parts, canvas);
    standard::BuildShelfScreen(parts, canvas);
    standard::BuildSettingsScreen(parts, canvas);
    standard::BuildCalendarScreen(parts, canvas);
    standard::BuildRateMessage(parts, canvas);
    standard::BuildNotificationScreen(parts, canvas);
    standard::BuildShareSheet(parts, canvas);
    standard::BuildMinigameIntro(parts, canvas);
    parts.pictureSheet->gameObject().SetAsLastSibling();
    standard::BuildQuoteScreen(parts, canvas);
    BuildSounds(app, canvas);
    BuildKeyboardFocus(canvas, true);
    canvas.object().AddChild("NotificationManager").AddComponent<NotificationManager>();
    // Outlives this scene when it is the first; a later main scene's copy removes itself.
    scene.CreateRoot("PersistentUIC").AddComponent<PersistentUIC>();
}

}  // namespace quillory
