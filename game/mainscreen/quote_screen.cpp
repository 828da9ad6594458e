#include "game/mainscreen/quote_screen.h"

#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/ui/text.h"
#include "game/language/quotes.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

QuoteScreen::QuoteScreen() {
    for (std::size_t i = 0; i < quotesEN.size(); ++i) {
        quotesEN[i] = kQuotesEnglish[i];
        quotesDE[i] = kQuotesGerman[i];
        quotesFR[i] = kQuotesFrench[i];
    }
}

void QuoteScreen::Start() {
    const Language language = app().FindObjectOfType<UIController>()->sysLanguage;
    const auto& quotes = language == Language::German   ? quotesDE
                         : language == Language::French ? quotesFR
                                                        : quotesEN;
    const int index = app().random().Range(0, static_cast<int>(quotes.size()));
    app().Find("Quote")->GetComponent<engine::Text>()->text =
        quotes[static_cast<std::size_t>(index)];
    canSkip = false;
    tapScreen_ = app().Find("TapScreen")->GetComponent<engine::Animation>();
    StartRoutine(FlashTapScreen(), "FlashTapScreen");
}

engine::Routine QuoteScreen::FlashTapScreen() {
    co_await engine::Seconds{1.15f};
    canSkip = true;
    tapScreen_->Play();
}

void QuoteScreen::DeactivateQuoteScreen() {
    gameObject().SetActive(false);
}

}  // namespace quillory
