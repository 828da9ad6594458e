#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
#include "game/achievements/achievement_controller.h"
#include "game/core/palette.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"

namespace quillory::standard {

using engine::Clip;
using engine::Curve;
using engine::Ease;
using engine::Vec2;

namespace {

// Below the screen's lower edge on the tallest phones: the pose it waits in, hidden, and the
// one it leaves to.
constexpr Vec2 kAway{0.0f, -2600.0f};

// A control of the screen, centred across it.
ui::Node Centred(ui::Node& screen, const std::string& name, float width, float height, float y) {
    ui::Node node(screen, name);
    node.Anchor(ui::anchor::Center).Size(width, height).Pos(0, y);
    return node;
}

}  // namespace

void BuildNotificationScreen(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    engine::App& app = parts.app;
    // Both the tick and the button confirm: the player's word, then the mark's little show.
    // The achievements screen, built before this one, holds the controller: wired here once.
    engine::Ref<AchievementController> controller = app.FindObjectOfType<AchievementController>();
    auto confirmed = [&mainScreen, controller] {
        if (auto* achievements = controller.TryGet()) achievements->SetConfirmedTrue();
        mainScreen.PlayAchievementComplete();
    };
    ui::Node screen(canvas, "AchievementNotificationScreen");
    screen.Fill().Pos(kAway.x, kAway.y).Image(palette::kCream);
    Themed(screen, ThemeRole::Role::Background);

    // The controller copies the earned achievement's icon and texts into this card.
    ui::Node card = AchievementCard(parts, screen, "NotificationAchievement", 0, 0, 0, 1000, false);
    card.Anchor(ui::anchor::Center).Pivot(0.5f, 0.5f).Pos(0, 150);
    // The screen reader reads the title and the card as lines; the check mark does what the
    // confirm button below it does, so it is not read twice.
    card.Add<engine::Accessible>().SetRole(engine::ReaderRole::Text);

    ui::Node title = Centred(screen, "NotificationTitle", 1000, 100, 400);
    Localized(title, parts.texts, "achievementUnlocked", 64, palette::kText).Bold();
    Themed(title, ThemeRole::Role::Text);
    title.Add<engine::Accessible>().SetRole(engine::ReaderRole::Text);

    ui::Node indicator = Centred(screen, "NotificationAchievementIndicator", 150, 150, -80);
    indicator.Image("sprites/ui/check.svg")
        .PreserveAspect()
        .Button(confirmed)
        .Tag("PersistentButton");
    indicator.Add<engine::Accessible>().SetHidden(true);
    indicator.Add<engine::Animation>().AddClip(
        Clip("NotificationAchievementFadeOut", 0.3f)
            .Alpha("", Curve<float>{{0.0f, 1.0f}, {0.3f, 0.0f, Ease::Out}})
            .Scale("", Curve<Vec2>{{0.0f, {1, 1}}, {0.3f, {0.6f, 0.6f}, Ease::Out}}));

    ui::Node confirm = Centred(screen, "ConfirmAchievementButton", 600, 150, -290);
    confirm.Image("sprites/ui/pill_button.svg", palette::kCoralButton)
        .KeepEnds()
        .Button(confirmed)
        .Tag("PersistentButton");
    ui::Node ok = confirm.Child("Label");
    ok.Fill(30, 0, 30, 10);
    Localized(ok, parts.texts, "achievementOk", 52, palette::kWhite).Bold();

    ui::Node share = Centred(screen, "ShareAchievementButton", 600, 130, -464);
    share.Image("sprites/ui/pill_button.svg", palette::kWhite).KeepEnds().Button();
    // On the dark grey a black pill has no edge: the overlays' secondary shade.
    Themed(share, ThemeRole::Role::OverlayButton);
    ui::Node shareLabel = share.Child("Label");
    shareLabel.Fill(30, 0, 30, 8);
    Localized(shareLabel, parts.texts, "achievementShare", 44, palette::kText).Bold();
    ShareControl(share);

    auto& clips = screen.Add<engine::Animation>();
    clips.AddClip(
        Clip("AchievementGotten", 0.4f)
            .Position("", Curve<Vec2>{{0.0f, kAway}, {0.35f, {0, 0}, Ease::Out}})
            .Alpha("NotificationAchievementIndicator", Curve<float>{{0.0f, 1.0f}})
            .Scale("NotificationAchievementIndicator", Curve<Vec2>{{0.0f, {1, 1}}})
            .Scale("NotificationAchievement",
                   Curve<Vec2>{
                       {0.0f, {0.8f, 0.8f}}, {0.2f, {0.8f, 0.8f}}, {0.4f, {1, 1}, Ease::BackOut}}));
    clips.AddClip(Clip("AchievementScreenFade", 0.3f)
                      .Position("", Curve<Vec2>{{0.0f, {0, 0}}, {0.3f, kAway, Ease::InOut}}));
}

}  // namespace quillory::standard
