#include "engine/anim/animation.h"
#include "engine/ui/accessible.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/mainscreen/quote_screen.h"
#include "game/mainscreen/theme.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"

namespace quillory::standard {

using engine::Clip;
using engine::Color;
using engine::Curve;
using engine::Ease;
using engine::Vec2;

void BuildQuoteScreen(Parts& parts, ui::Node& canvas) {
    constexpr float kHintAlpha = palette::kSoftText.a;
    ui::Node screen(canvas, "QuoteScreen");
    screen.Fill().Image(palette::kCream).Add<ThemeRole>().role = ThemeRole::Role::Background;
    QuoteScreen& quotes = screen.Add<QuoteScreen>();
    // Read as its quotation (and the hint once it shows); pressing it goes on, as a tap does.
    UIController& mainScreen = parts.mainScreen;
    screen.Add<engine::Accessible>().onActivate = [&mainScreen, &quotes] {
        if (quotes.canSkip && mainScreen.quoteScreenActive) mainScreen.RemoveQuoteScreen();
    };

    // The quotation is chosen at start-up; its author's name brings its own smaller size.
    ui::Node quote(screen, "Quote");
    quote.Anchor(ui::anchor::Center).Size(920, 1300).Pos(0, 60).Text("", 60, palette::kText);
    quote.Add<ThemeRole>().role = ThemeRole::Role::Text;

    // Hidden until the screen may be tapped away, then it fades in once and stays, as soft as
    // a caption: a hint that keeps pulsing pulls the eye off the quotation.
    ui::Node hint(screen, "TapScreen");
    hint.Anchor(ui::anchor::Bottom).Size(1000, 80).Pos(0, 200);
    Localized(hint, parts.texts, "tapScreen", 40,
              Color{palette::kText.r, palette::kText.g, palette::kText.b, 0.0f});
    hint.Add<ThemeRole>().role = ThemeRole::Role::QuoteHint;
    hint.Add<engine::Animation>().AddClip(
        Clip("Appear", 0.8f).Alpha("", Curve<float>{{0.0f, 0.0f}, {0.8f, kHintAlpha, Ease::Out}}));

    // The way out: the whole screen fades, the quotation lifting a little as it goes. The
    // hint stops at once, since its own clip would keep drawing it.
    screen.Add<engine::Animation>().AddClip(
        Clip("QuoteScreenOut", 0.35f)
            .Alpha("", Curve<float>{{0.0f, 1.0f}, {0.35f, 0.0f, Ease::Out}})
            .Alpha("Quote", Curve<float>{{0.0f, 1.0f}, {0.25f, 0.0f, Ease::Out}})
            .Scale("Quote", Curve<Vec2>{{0.0f, {1, 1}}, {0.35f, {1.04f, 1.04f}, Ease::Out}})
            .Active("TapScreen", Curve<bool>{{0.0f, false}})
            .Event(0.35f, [&quotes] { quotes.DeactivateQuoteScreen(); }));
}

}  // namespace quillory::standard
