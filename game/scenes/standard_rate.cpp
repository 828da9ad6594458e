#include "engine/ui/back_key_target.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"
#include "game/scenes/standard_text_fit.h"

namespace quillory::standard {

using engine::TextAnchor;

namespace {

constexpr float kWidth = 920.0f;
constexpr float kHeight = 840.0f;
constexpr float kPad = 60.0f;
constexpr float kButton = 130.0f;
constexpr float kTextInset = 100.0f;
// Above the canvas's middle, so that the card's lower edge stays clear of the dots' row.
constexpr float kLift = 110.0f;

}  // namespace

void BuildRateMessage(Parts& parts, ui::Node& canvas) {
    UIController& mainScreen = parts.mainScreen;
    // The veil keeps taps off the main screen until the player has answered.
    ui::Node message(canvas, "RateMessage");
    message.Fill().Image(palette::kVeil);
    // The back key answers as "Later" does, and nothing behind the card hears it.
    message.Add<engine::BackKeyTarget>().onBack = [&mainScreen] {
        mainScreen.DismissRateMessage();
    };
    ui::Node card(message, "RateCard");
    // The dark theme's overlay card, lifted off the grey; white in the bright theme.
    card.Anchor(ui::anchor::Center).Size(kWidth, kHeight).Pos(0, kLift).Image("sprites/ui/card.svg");
    Themed(card, ThemeRole::Role::OverlayCard);

    IconDisc(card, "RateDisc", "RateStar", (kWidth - 140) / 2, 44, 140, palette::kButterSoft,
             "icon_star");
    ui::Node title = At(card, "RateTitle", 40, 200, kWidth - 80, 90);
    Localized(title, parts.texts, "rateTitle", 56, palette::kText).Bold();
    Themed(title, ThemeRole::Role::Text);
    // Its lines balanced in every language (no word left alone on the last), with a little
    // air between them; it narrows about the card's middle.
    ui::Node text(card, "RateText");
    text.Anchor(ui::anchor::Top).Pivot(0.5f, 1.0f).Size(kWidth - 2 * kTextInset, 190).Pos(0, -290);
    Localized(text, parts.texts, "rateText", 40, palette::kSoftText, TextAnchor::UpperCenter);
    text.Get<engine::Text>().lineSpacing = 1.18f;
    text.Add<BalanceLines>();
    Themed(text, ThemeRole::Role::Caption);

    // Coral in both themes, like the evolve button: the answer the card hopes for.
    ui::Node now = At(card, "RateNowButton", kPad, 496, kWidth - 2 * kPad, kButton);
    now.Image("sprites/ui/pill_button.svg", palette::kCoralButton)
        .KeepEnds()
        .Button()
        .Tag("PersistentButton");
    RateControl(parts, now);
    ui::Node nowLabel = now.Child("Label");
    nowLabel.Fill(30, 0, 30, 8);
    Localized(nowLabel, parts.texts, "rateNow", 44, palette::kWhite).Bold();

    ui::Node later = Pill(card, "RateLaterButton", kPad, 496 + kButton + 24, kWidth - 2 * kPad,
                          kButton, [&mainScreen] { mainScreen.DismissRateMessage(); });
    ui::Node laterLabel = later.Child("Label");
    laterLabel.Fill(30, 0, 30, 8);
    Localized(laterLabel, parts.texts, "rateLater", 44, palette::kText).Bold();
    // The quieter answer: a pill in the overlay's own shade.
    later.Get<ThemeRole>().role = ThemeRole::Role::OverlayButton;
}

}  // namespace quillory::standard
