#include <algorithm>
#include <array>

#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/achievements/achievement.h"
#include "game/achievements/achievement_controller.h"
#include "game/achievements/achievement_look.h"
#include "game/core/palette.h"
#include "game/core/thing_kinds.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"
#include "game/scenes/standard_text_fit.h"

namespace quillory::standard {

using engine::Clip;
using engine::Color;
using engine::Curve;
using engine::Ease;
using engine::TextAnchor;
using engine::Vec2;

namespace {

constexpr int kAchievements = 50;
constexpr float kMargin = 40.0f;
constexpr float kWidth = 1080.0f - 2 * kMargin;
constexpr float kScrollTop = 214.0f;
constexpr float kScrollBottom = 250.0f;  // room for the close button
// A closed screen waits just off the right edge; the canvas is always 1080 wide.
constexpr Vec2 kClosed{1100.0f, 0.0f};
constexpr float kCardHeight = 170.0f;
// Not yet earned: a faint mark, which the achievements tint when earned.
constexpr Color kMarkOpen = palette::kMarkOpen;
constexpr float kCounterWidth = 220.0f;

// Keeps a closed screen wholly beside the canvas however wide the canvas is. The screen's
// slide is authored for a canvas 1080 wide (closed at 1100); on a wider one (a tablet or a
// landscape window, where the canvas keeps its height and grows in width) this stretches
// whatever the slide or the game puts into x by the canvas's width, so a closed screen never
// shows a strip at the right edge and the slide still takes its 0.3 s from edge to place.
// Resting there, its layout sleeps as with any screen out of view.
class BesideCanvas : public SleepWhileAway {
protected:
    void LateUpdate() override {
        Stretch();
        SleepWhileAway::LateUpdate();
    }

private:
    void Stretch() {
        auto* rect = gameObject().GetComponent<engine::RectTransform>();
        const engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
        if (!parent) return;
        const float stretch = std::max(1.0f, (parent->GetSize().x + 20.0f) / kClosed.x);
        float& x = gameObject().transform().position.x;
        // What someone else put in is authored for 1080; what this last wrote is already
        // stretched and only follows a change of width.
        if (x != written_)
            authored_ = x;
        else if (stretch == stretch_)
            return;
        stretch_ = stretch;
        x = written_ = authored_ * stretch;
    }

    float authored_ = 0.0f;
    float written_ = -1.0f;
    float stretch_ = 1.0f;
};

// A full screen in the background colour that slides in from the right. Its children, in
// the order the themes address them: title, close button, divider, then the scroll view
// (an image in the background colour) as the fourth.
ui::Node Screen(Parts& parts, ui::Node& canvas, const std::string& name, const std::string& prefix,
                const std::string& titleKey, std::function<void()> close) {
    ui::Node screen(canvas, name);
    screen.Fill().Pos(kClosed.x, kClosed.y).Image(palette::kCream);
    Themed(screen, ThemeRole::Role::Background);
    screen.Add<engine::Animation>().AddClip(Slide("HelpScreen", "", kClosed, {0, 0}));
    screen.Add<BesideCanvas>();

    ui::Node title = InColumn(screen, prefix + "Title", kMargin, 60, kWidth, 110);
    Themed(Localized(title, parts.texts, titleKey, 64, palette::kText).Bold(),
           ThemeRole::Role::Text);

    ui::Node button(screen, prefix + "Close");
    button.Anchor(ui::anchor::Bottom)
        .Size(600, 140)
        .Pos(0, 130)
        .Image("sprites/ui/pill_button.svg", palette::kWhite)
        .KeepEnds()
        .Button(std::move(close));
    Themed(button, ThemeRole::Role::Button);
    ui::Node label = button.Child("Label");
    label.Fill(20, 0, 20, 10);
    Localized(label, parts.texts, "close", 44, palette::kText).Bold();

    InColumn(screen, prefix + "Divider", kMargin, kScrollTop - 24, kWidth, 4).Image(palette::kLine);

    ui::Node scroll =
        ColumnFill(screen, prefix + "Scroll", kMargin, kWidth, kScrollTop, kScrollBottom);
    scroll.Image(palette::kCream).ScrollRect(false, true);
    return Themed(scroll, ThemeRole::Role::Background);
}

// Each achievement's picture, by family: the kind it asks to tap or complete, a dot for dot
// records, a calendar for streaks, the moon for the theme, and so on.
constexpr std::array<const char*, kAchievements> kIcons{{
    "first",
    "complete_heart",
    "complete_butterfly",
    "complete_kimon",
    "complete_flower",
    "complete_egg",
    "complete_cake",
    "tap_heart",
    "tap_butterfly",
    "tap_flower",
    "tap_kimon",
    "tap_heart",
    "tap_heart",
    "moon",
    "reset_all",
    "wait",
    "wait_complete",
    "complete_heart",
    "dots",
    "tap_egg",
    "tap_butterfly",
    "tap_kimon",
    "dots",
    "tap_heart",
    "complete_kimon",
    "dark_heart",
    "tap_flower",
    "dots",
    "complete_flower",
    "complete_egg",
    "complete_cake",
    "tap_cake",
    "tap_butterfly",
    "tap_kimon",
    "complete_heart",
    "complete_butterfly",
    "tap_egg",
    "complete_heart",
    "complete_kimon",
    "tap_cake",
    "tap_egg",
    "tap_flower",
    "dots",
    "streak",
    "tap_cake",
    "tap_flower",
    "dots",
    "streak",
    "reset_thing",
    "share",
}};

constexpr float kFade = 96.0f;
constexpr float kPicture = 150.0f;
constexpr float kPictureGap = 36.0f;

// The soft edge of a scroll view: a band in the colour of the view (whichever theme painted
// it) fading into the text, shown where more lies beyond that edge and gone at the end, so a
// line is never cut hard by the edge.
class EdgeFade : public LayoutFit {
public:
    engine::ScrollRect* scroll = nullptr;
    engine::Image* ground = nullptr;  // the view's own image, whose colour the band takes
    bool top = true;

    void LateUpdate() override {
        auto* image = gameObject().GetComponent<engine::Image>();
        if (!image || !scroll || !ground) return;
        // 1 at the top of the content, 0 at its end; the band comes in over the first eighth.
        // Content that fits the view whole has no edge to fade.
        const engine::RectTransform* content = scroll->content.TryGet();
        const bool overflows = content && content->GetSize().y > scroll->ViewportRect().h + 1.0f;
        const float along = scroll->normalizedPosition().y;
        const float beyond = overflows ? (top ? 1.0f - along : along) : 0.0f;
        engine::Color color = ground->color;
        color.a = std::clamp(beyond * 8.0f, 0.0f, 1.0f);
        image->color = color;
    }
};

// A paragraph's row: as tall as its picture or its text, whichever is taller.
class RowHeight : public LayoutFit {
public:
    engine::RectTransform* text = nullptr;
    float least = kPicture;

    void LateUpdate() override {
        auto* rect = gameObject().GetComponent<engine::RectTransform>();
        if (!rect || !text) return;
        const float height = std::max(least, text->GetSize().y);
        if (rect->sizeDelta.y != height) rect->sizeDelta.y = height;
    }
};

// The soft edges over a screen's view, top and bottom, above its content and below nothing
// that takes a touch.
void SoftEdges(ui::Node& scroll, const std::string& prefix) {
    ui::Node screen(*scroll.object().parent());
    auto* view = &scroll.Get<engine::ScrollRect>();
    auto* ground = &scroll.Get<engine::Image>();
    for (bool top : {true, false}) {
        ui::Node fade = InColumn(screen, prefix + (top ? "FadeTop" : "FadeBottom"), kMargin,
                                 top ? kScrollTop : 1920.0f - kScrollBottom - kFade, kWidth, kFade);
        if (!top)
            fade.Anchor(ui::anchor::Bottom)
                .Pivot(0.0f, 0.0f)
                .Pos(kMargin - kColumnWidth / 2, kScrollBottom);
        fade.Image(top ? "sprites/ui/edge_fade_top.svg" : "sprites/ui/edge_fade_bottom.svg",
                   palette::kCream)
            .RaycastTarget(false);
        auto& edge = fade.Add<EdgeFade>();
        edge.scroll = view;
        edge.ground = ground;
        edge.top = top;
    }
}

}  // namespace

ui::Node FullScreen(Parts& parts, ui::Node& canvas, const std::string& name,
                    const std::string& prefix, const std::string& titleKey,
                    std::function<void()> close) {
    return Screen(parts, canvas, name, prefix, titleKey, std::move(close));
}

std::string AchievementIcon(int index) {
    return std::string("sprites/achievements/") + kIcons.at(static_cast<std::size_t>(index)) +
           ".svg";
}

ui::Node AchievementCard(const Parts& parts, const ui::Node& parent, std::string name, int index,
                         float x, float y, float width, bool listed) {
    const std::string key = "achievement" + std::to_string(index);
    ui::Node card = At(parent, std::move(name), x, y, width, kCardHeight);
    // The themes paint the card's own image: white or black, its rounded corners kept by a
    // picture drawn at the card's proportions.
    Themed(card.Image("sprites/ui/achievement_card.svg", palette::kWhite), ThemeRole::Role::Card);
    ui::Node icon = At(card, "Icon", 22, 17, 136, 136);
    icon.Image(AchievementIcon(index)).PreserveAspect();
    const float textWidth = width - 176 - 136;
    ui::Node title = At(card, "Title", 176, 12, textWidth, 64);
    Localized(title, parts.texts, key + "Title", 40, palette::kText, TextAnchor::MiddleLeft).Bold();
    Themed(title, ThemeRole::Role::Text);
    ui::Node desc = At(card, "Desc", 176, 78, textWidth, 86);
    Localized(desc, parts.texts, key + "Desc", 34, palette::kSoftText, TextAnchor::UpperLeft);
    Themed(desc, ThemeRole::Role::Text);
    ui::Node mark = At(card, "Check", width - 20 - 100, (kCardHeight - 100) / 2, 100, 100);
    mark.Image("sprites/ui/check.svg", kMarkOpen).PreserveAspect();
    mark.Add<engine::Animation>().AddClip(
        Clip("AchievementComplete", 0.35f)
            .Scale("", Curve<Vec2>{{0.0f, {1, 1}},
                                   {0.15f, {1.45f, 1.45f}, Ease::Out},
                                   {0.35f, {1, 1}, Ease::BackOut}}));
    if (listed) {
        // Locked: the icon veiled in the card's colour under a small lock, and no mark.
        ui::Node veil = icon.Child("Veil");
        veil.Fill(-4, -4, -4, -4)
            .Image("sprites/ui/round_button.svg", palette::kWhite)
            .RaycastTarget(false);
        // Its round edge, which a dark card's veil would otherwise swallow.
        ui::Node rim = icon.Child("Rim");
        rim.Fill(-2, -2, -2, -2).Image("sprites/ui/badge_rim.svg", palette::kLine).RaycastTarget(false);
        Themed(rim, ThemeRole::Role::BadgeRim);
        ui::Node lock = At(icon, "Lock", 80, 80, 64, 64);
        lock.Image("sprites/ui/lock.svg").PreserveAspect().RaycastTarget(false);
        card.Add<Achievement>();
        auto& look = card.Add<AchievementLook>();
        look.card = &card.Get<engine::Image>();
        look.veil = &veil.Get<engine::Image>();
        look.lock = &lock.Get<engine::Image>();
        look.rim = &rim.Get<engine::Image>();
        look.mark = &mark.Get<engine::Image>();
    }
    return card;
}

void BuildHelpScreen(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node scroll = Screen(parts, canvas, "HelpScreen", "Help", "helpTitle",
                             [&mainScreen] { mainScreen.HelpScreenActive(false); });
    ui::Node content =
        scroll.Content().Vertical(48, {0, 0, 12, 40}).ControlChildSize(true, false).FitContent();
    // Each paragraph beside a small picture of what it tells.
    constexpr float kTextLeft = kPicture + kPictureGap;
    for (int i = 1; i <= 5; ++i) {
        const std::string key = "help" + std::to_string(i);
        ui::Node row(content, key + "Row");
        row.Size(kWidth, kPicture);
        At(row, key + "Picture", 0, 4, kPicture, kPicture)
            .Image("sprites/ui/help_" + std::to_string(i) + ".svg")
            .PreserveAspect()
            .RaycastTarget(false);
        ui::Node paragraph = At(row, key, kTextLeft, 0, kWidth - kTextLeft, 300);
        Localized(paragraph, parts.texts, key, 42, palette::kText, TextAnchor::UpperLeft)
            .LineSpacing(1.12f);
        Themed(paragraph, ThemeRole::Role::Text);
        paragraph.Add<FitTextHeight>();
        row.Add<RowHeight>().text = &paragraph.Get<engine::RectTransform>();
    }
    // Then every minigame's goal, as its card tells it before the first play.
    for (const ThingKind& kind : kThingKinds) {
        const std::string key = MinigameGoalKey(kind);
        ui::Node row(content, key + "Row");
        row.Size(kWidth, kPicture);
        At(row, key + "Picture", kPicture * 0.15f, 4, kPicture * 0.7f, kPicture * 0.7f)
            .Image(MinigamePicture(kind))
            .PreserveAspect()
            .RaycastTarget(false);
        ui::Node paragraph = At(row, key, kTextLeft, 0, kWidth - kTextLeft, 300);
        Themed(Localized(paragraph, parts.texts, key, 42, palette::kText, TextAnchor::UpperLeft)
                   .LineSpacing(1.12f),
               ThemeRole::Role::Text);
        paragraph.Add<FitTextHeight>();
        auto& height = row.Add<RowHeight>();
        height.text = &paragraph.Get<engine::RectTransform>();
        height.least = kPicture * 0.7f + 8;
    }
    SoftEdges(scroll, "Help");
}

void BuildAchievementsScreen(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    ui::Node scroll =
        Screen(parts, canvas, "AchievementsScreen", "Achievements", "achievementsTitle",
               [&mainScreen] { mainScreen.AchievementsScreenActive(false); });
    // The title gives the header's right end to the count of earned achievements.
    ui::Node screen(*scroll.object().parent());
    ui::Node title(*screen.object().FindChild("AchievementsTitle"));
    title.Size(kWidth - kCounterWidth - 24, 110);
    title.Get<engine::Text>().alignment = TextAnchor::MiddleLeft;
    ui::Node counter = InColumn(screen, "AchievementsCounter", 1080 - kMargin - kCounterWidth, 75,
                                kCounterWidth, 80);
    counter.Image("sprites/ui/pill_button.svg", palette::kButterSoft).KeepEnds();
    ui::Node count = counter.Child("Count");
    count.Fill(12, 0, 12, 6).Text("0 / 50", 40, palette::kText).Bold();
    Themed(count, ThemeRole::Role::Text);
    count.Add<AchievementProgress>().pill = &counter.Get<engine::Image>();

    ui::Node content =
        scroll.Content().Vertical(20, {0, 0, 12, 40}).ControlChildSize(true, false).FitContent();
    auto& controller = ui::Node(canvas, "AchievementController").Add<AchievementController>();
    for (int i = 0; i < kAchievements; ++i) {
        ui::Node card = AchievementCard(parts, content, "Achievement" + std::to_string(i), i, 0, 0,
                                        kWidth, true);
        controller.achievements.emplace_back(&card.object());
    }

    // The full reset throws every achievement away, so it asks for a second press like the
    // Thing's own reset.
    ui::Node reset = Pill(content, "ResetAllButton", 0, 0, kWidth, 150);
    auto& button = reset.Get<engine::Button>();
    button.onClick.AddListener([&mainScreen, &button] { mainScreen.AreYouSureDialogue(button); });
    constexpr float kLabelLeft = 136.0f;
    ui::Node name = At(reset, "Name", kLabelLeft, 0, kWidth - kLabelLeft - 40, 73);
    Localized(name, parts.texts, "resetAll", 40, palette::kText, TextAnchor::LowerLeft).Bold();
    ui::Node details = At(reset, "Details", kLabelLeft, 77, kWidth - kLabelLeft - 40, 73);
    Localized(details, parts.texts, "resetAllInfo", 32, palette::kSoftText, TextAnchor::UpperLeft);
    Themed(details, ThemeRole::Role::Text);
    IconDisc(reset, "ResetAllDisc", "ResetAllImg", 24, 31, 88, palette::kButterSoft, "icon_reset");
    SoftEdges(scroll, "Achievements");
}

}  // namespace quillory::standard
