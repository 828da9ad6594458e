#include "game/scenes/minigame_shell.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_burst.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/platform/screen_reader.h"
#include "engine/ui/accessible.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "game/core/palette.h"
#include "game/language/language.h"
#include "game/mainscreen/extra_screens.h"
#include "game/core/saved_keys.h"
#include "game/language/translation.h"
#include "game/minigames/ending.h"
#include "game/scenes/focus_ring.h"
#include "game/scenes/standard_parts.h"
#include "game/scenes/standard_text_fit.h"
#include "game/scenes/standard_widgets.h"

namespace quillory::minigame {

using engine::Vec2;

namespace {

// The language the main screen was last shown in: the one the screen reader reads in.
Language ReaderLanguage(engine::App& app) {
    const std::string& tag = app.Service<engine::ScreenReader>().language();
    return tag == "de" ? Language::German : tag == "fr" ? Language::French : Language::English;
}

constexpr float kCorner = 40.0f;        // the button's distance from the screen's edges
constexpr float kButton = 150.0f;       // as the main screen's menu button
constexpr float kBadgeHeight = 150.0f;  // as tall as the exit button, level with it

// On a score badge: when its animator enters the round's end (a state named "...GameOver",
// however the minigame plays it), the screen reader hears that the round is over and the
// badge's result.
class RoundEndReader : public engine::Component {
protected:
    void Start() override {
        auto* states = gameObject().GetComponent<engine::Animator>();
        if (!states) return;
        engine::GameObject* badge = &gameObject();
        states->onEnter = [badge](const std::string& state) {
            if (!state.ends_with("GameOver")) return;
            engine::App& app = badge->app();
            std::string line = SayIn(app, ReaderLanguage(app), "readerRoundOver");
            if (const auto* result = badge->GetComponent<engine::Text>())
                line += " " + result->text;
            app.Service<engine::ScreenReader>().Announce(line);
        };
    }
};

// The ending's caption pill and the bar under it.
constexpr float kCaptionWidth = 820.0f;
constexpr float kCaptionHeight = 190.0f;
constexpr float kBarWidth = 320.0f;
constexpr float kBarHeight = 16.0f;
constexpr float kBarGap = 34.0f;  // from the bar's bottom to the pill's
constexpr engine::Color kTrack = palette::kEndingTrack;

// Writes the player's language into the scene's fixed labels once everything is built.
class SceneTexts : public engine::Component {
public:
    void Start() override {
        Translation::Translate(app(), app().store().GetString(keys::kLanguage));
    }
};

}  // namespace

std::string Say(engine::App& app, const std::string& key) {
    return SayIn(app, ReaderLanguage(app), key);
}

Shell BuildShell(engine::Scene& scene, float orthographicSize) {
    auto& camera = scene.CreateRoot("Main Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = orthographicSize;
    camera.backgroundColor = palette::kCream;

    ui::Node canvas(scene, "Canvas");
    canvas.Canvas(0, 0.0f);

    ui::Node exit(canvas, "ExitButton");
    exit.Anchor(ui::anchor::TopLeft)
        .Pivot(0.0f, 1.0f)
        .Size(kButton, kButton)
        .Pos(kCorner, -kCorner)
        .Image("sprites/ui/round_button.svg", palette::kWhite)
        .Button();
    exit.ReaderLabel(SayIn(scene.app(), ReaderLanguage(scene.app()), "close"));
    exit.Child("Cross")
        .Fill(36, 36, 36, 36)
        .Image("sprites/ui/icon_close.svg", palette::kText)
        .RaycastTarget(false);
    // Every minigame plays by keys too: the ring is drawn over all of it when it shows.
    BuildKeyboardFocus(canvas);
    canvas.Add<SceneTexts>();
    return Shell{camera, canvas, exit};
}

void Meadow(engine::Scene& scene, const std::string& picture, float tuftsAt, engine::Color soil) {
    // The strip is 2000 x 300 with its tufts 80 below its top edge. Three of them side by side
    // cover a tablet held sideways.
    constexpr Vec2 kSize{10.0f, 1.5f};
    const engine::Sprite sprite = scene.app().Service<engine::Assets>().LoadSprite(picture);
    for (int i = -1; i <= 1; ++i) {
        engine::GameObject& meadow = scene.CreateRoot("Meadow");
        meadow.transform().position = {static_cast<float>(i) * kSize.x,
                                       tuftsAt - kSize.y / 2 + kSize.y * 80.0f / 300.0f};
        auto& renderer = meadow.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = kSize;
        renderer.sortingOrder = -1;
    }
    // The strip's bottom colour on down, past the bottom of any screen.
    const float bottom = tuftsAt - kSize.y + kSize.y * 80.0f / 300.0f;
    engine::GameObject& ground = scene.CreateRoot("Ground");
    ground.transform().position = {0.0f, bottom - 5.0f + 0.05f};
    auto& fill = ground.AddComponent<engine::SpriteRenderer>();
    fill.color = soil;
    fill.size = {3 * kSize.x, 10.0f};
    fill.sortingOrder = -1;
}

void RaiseExitButton(Shell& shell) {
    shell.exitButton.object().SetAsLastSibling();
}

ui::Node ScoreBadge(const ui::Node& canvas, std::string name, std::string text, float width) {
    // One object with both graphics: the pill drawn first, the digits over it, so a clip on
    // the label moves them together.
    ui::Node badge(canvas.object(), std::move(name));
    badge.Anchor(ui::anchor::Top)
        .Size(width, kBadgeHeight)
        .Pos(0, -(kCorner + kBadgeHeight / 2))
        .Image("sprites/ui/pill_button.svg", palette::kWhite)
        .KeepEnds()
        .RaycastTarget(false)
        .Text(std::move(text), 104, palette::kText)
        .Bold();
    badge.Get<engine::Text>().raycastTarget = false;
    // The score is a line the screen reader reads, and the round's end is read out with it.
    badge.Add<engine::Accessible>().SetRole(engine::ReaderRole::Text);
    badge.Add<RoundEndReader>();
    return badge;
}

void AddScoreEnding(ui::Node& badge, const std::string& endState, float endY) {
    using engine::Clip;
    using engine::Curve;
    using engine::Ease;
    auto& states = badge.Add<engine::Animator>();
    states.AddState("Playing", Clip("Playing", 0.01f));
    const Vec2 top = badge.rect().anchoredPosition();
    states.AddState(
        endState, Clip(endState, 0.6f)
                      .Position("", Curve<Vec2>{{0.0f, top}, {0.45f, {0, endY}, Ease::Out}})
                      .Scale("", Curve<Vec2>{{0.0f, {1, 1}}, {0.6f, {1.8f, 1.8f}, Ease::BackOut}}));
}

MinigameEnding& BuildEnding(Shell& shell, const std::vector<Caption>& captions,
                            ui::Anchors anchors, float y) {
    engine::App& app = shell.canvas.object().app();
    const standard::Texts texts(app.Service<engine::Assets>());
    // White in both themes like the score, so the plum words and the bar read on any ground.
    ui::Node panel(shell.canvas, "Ending");
    panel.Anchor(anchors)
        .Size(kCaptionWidth, kCaptionHeight)
        .Pos(0, y)
        .Image("sprites/ui/pill_button.svg", palette::kWhite)
        .RaycastTarget(false);
    for (const Caption& caption : captions) {
        ui::Node words = standard::At(panel, caption.outcome, 60, 14, kCaptionWidth - 120,
                                      kCaptionHeight - 14 - kBarGap - kBarHeight);
        standard::Localized(words, texts, caption.key, 58, palette::kText).Bold();
        words.Add<standard::ShrinkToFit>().minSize = 34;
        words.Get<engine::Text>().raycastTarget = false;
        words.Active(false);
    }
    // The way back: a thin track that fills from the left until the main screen returns.
    ui::Node bar = standard::At(panel, "Bar", (kCaptionWidth - kBarWidth) / 2,
                                kCaptionHeight - kBarGap - kBarHeight + 6, kBarWidth, kBarHeight);
    bar.Image("sprites/ui/pill_button.svg", kTrack).RaycastTarget(false);
    ui::Node fill = bar.Child("Fill");
    fill.Anchor(ui::anchor::Left)
        .Pivot(0.0f, 0.5f)
        .Size(0, kBarHeight)
        .Pos(0, 0)
        .Image("sprites/ui/pill_button.svg", palette::kCoralButton)
        .RaycastTarget(false);
    panel.Active(false);

    auto& ending = shell.canvas.Add<MinigameEnding>();
    ending.panel = &panel.object();
    ending.barFill = &fill.rect();
    ending.barWidth = kBarWidth;
    // The main screen's sparkles, thrown upwards in a fan.
    ending.burst = [sparkles = standard::SparkleBurst(app)](engine::GameObject& object) {
        sparkles(object);
        for (auto* burst : object.GetComponentsInChildren<engine::ParticleBurst>(true)) {
            burst->direction = 90.0f;
            burst->spread = 150.0f;
            burst->speed = {420.0f, 820.0f};
            burst->gravity = {0.0f, -1300.0f};
        }
    };
    ending.calm = app.store().GetInt(keys::kReducedMotion) == 1;
    return ending;
}

}  // namespace quillory::minigame
