#include "game/services/share_sheet.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/services/sharing.h"

namespace quillory {

namespace {

using engine::Color;

// The bright colours as the scene is drawn, and the dark theme's overlay: white text on the
// overlay card with its secondary pills, as on the rating request.
constexpr Color kPlum = palette::kText;
constexpr Color kWhite = palette::kWhite;
constexpr Color kDarkCard = palette::dark::kOverlayCard;
constexpr Color kDarkButton = palette::dark::kOverlayButton;

Color Faded(Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace

void ShareSheet::Awake() {
    gameObject().SetActive(false);
}

void ShareSheet::Open(const std::string& subject, const std::string& text) {
    subject_ = subject;
    text_ = text;
    preview->text = text;
    copyLabel->SetActive(true);
    copiedLabel->SetActive(false);
    ApplyTheme(app().store().GetInt(keys::kDarkmode) == 1);
    gameObject().SetActive(true);
}

void ShareSheet::CopyToClipboard() {
    app().Service<engine::Platform>().SetClipboardText(text_);
    // The sheet stays for a moment's reassurance; the player closes it.
    buttons.front()->color = copiedColor;
    copyLabel->SetActive(false);
    copiedLabel->SetActive(true);
}

void ShareSheet::SendByEmail() {
    app().Service<engine::Platform>().OpenUrl(MailtoLink(subject_, text_));
    Close();
}

void ShareSheet::ApplyTheme(bool dark) {
    card->color = dark ? kDarkCard : kWhite;
    title->color = dark ? kWhite : kPlum;
    preview->color = Faded(dark ? kWhite : kPlum, 0.85f);
    for (auto& button : buttons) button->color = dark ? kDarkButton : kWhite;
    for (auto& label : buttonLabels) label->color = dark ? kWhite : kPlum;
    for (auto& icon : buttonIcons) icon->color = dark ? kWhite : kPlum;
}

void ShareSheet::Close() {
    gameObject().SetActive(false);
}

}  // namespace quillory
