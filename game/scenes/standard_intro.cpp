/*
 * Builds the card shown before a minigame, hidden at first, with a picture and a goal text for
 * each kind. The two helpers turn a kind into its picture path and its text key, and the builder
 * calls both once per kind. The kinds' parts lie on top of each other and are handed to the intro
 * component by name, so that one can be shown without building anything anew. Card and play button
 * both call Play, and the back key calls Close.
 */
#include <string>

#include "engine/ui/back_key_target.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/core/thing_kinds.h"
#include "game/mainscreen/minigame_intro.h"
#include "game/scenes/standard_parts.h"
#include "game/scenes/standard_text_fit.h"

namespace quillory::standard {

using engine::TextAnchor;

namespace {

constexpr float kWidth = 900.0f;
constexpr float kHeight = 960.0f;
constexpr float kPicture = 380.0f;
constexpr float kButtonWidth = 560.0f;
constexpr float kButton = 140.0f;

}  // namespace

// Kinds without a line of their own fall through to the Thing's sprite at the index of its stage
// count.
std::string MinigamePicture(const ThingKind& kind) {
    const std::string name(kind.name);
    if (name == "heart") return "sprites/minigames/heart/face_1.svg";
    if (name == "butterfly") return "sprites/minigames/butterfly/butterfly.svg";
    if (name == "kimon") return "sprites/minigames/kimon/kimon.svg";
    if (name == "egg") return "sprites/minigames/egg/egg_1.svg";
    if (name == "cake") return "sprites/minigames/cake/cake.svg";
    // The leaf game's own pictures are parts of a flower; the whole one is the Thing's.
    return kind.SpritePath(kind.stages);
}

// "intro" fills indexes 0 to 4, so index 5 is the name's first letter: "heart" gives "introHeart".
// The shift holds only for names that start with a lowercase a to z.
std::string MinigameGoalKey(const ThingKind& kind) {
    std::string key = "intro" + std::string(kind.name);
    key[5] = static_cast<char>(key[5] - 'a' + 'A');
    return key;
}

void BuildMinigameIntro(Parts& parts, ui::Node& canvas) {
    // The veil keeps taps off the main screen; the card starts the game.
    ui::Node veil(canvas, "MinigameIntro");
    veil.Fill().Image(palette::kVeil);
    // The callbacks below keep a reference to this component, so it has to live as long as the
    // buttons that call it.
    auto& intro = veil.Add<MinigameIntro>();
    veil.Add<engine::BackKeyTarget>().onBack = [&intro] { intro.Close(); };

    ui::Node card(veil, "MinigameIntroCard");
    card.Anchor(ui::anchor::Center)
        .Size(kWidth, kHeight)
        .Image("sprites/ui/card.svg")
        .Button([&intro] { intro.Play(); })
        .NoTransition()
        .Tag("PersistentButton");
    // White in the bright theme, the overlays' card in the dark one.
    Themed(card, ThemeRole::Role::OverlayCard);
    for (const ThingKind& kind : kThingKinds) {
        ui::Node part = At(card, "Intro" + std::string(kind.name), 0, 0, kWidth, kHeight);
        At(part, "Picture", (kWidth - kPicture) / 2, 60, kPicture, kPicture)
            .Image(MinigamePicture(kind))
            .PreserveAspect()
            .RaycastTarget(false);
        ui::Node line(part, "Goal");
        // The text's box runs from 470 to 750 below the card's top: 30 under the picture, which
        // ends at 440, and 10 above the play button, which starts at 960 - 140 - 60 = 760.
        line.Anchor(ui::anchor::Top).Pivot(0.5f, 1.0f).Size(kWidth - 120, 280).Pos(0, -470);
        Themed(Localized(line, parts.texts, MinigameGoalKey(kind), 46, palette::kText,
                         TextAnchor::MiddleCenter)
                   .LineSpacing(1.15f),
               ThemeRole::Role::Text);
        line.Get<engine::Text>().raycastTarget = false;
        line.Add<BalanceLines>();
        part.Active(false);
        // The pointer is not owning; the part stays a child of the card.
        intro.parts.emplace_back(std::string(kind.name), &part.object());
    }
    // Coral in both themes, as the evolve button: the one way on.
    ui::Node play = At(card, "MinigameIntroPlay", (kWidth - kButtonWidth) / 2,
                       kHeight - kButton - 60, kButtonWidth, kButton);
    play.Image("sprites/ui/pill_button.svg", palette::kCoralButton)
        .Button([&intro] { intro.Play(); })
        .Tag("PersistentButton");
    play.Add<engine::KeyboardStop>().startsHere = true;
    ui::Node label = play.Child("Label");
    label.Fill(30, 0, 30, 8);
    Localized(label, parts.texts, "minigameIntroPlay", 46, palette::kWhite).Bold();
    label.Get<engine::Text>().raycastTarget = false;
    veil.object().SetActive(false);
}

}  // namespace quillory::standard
