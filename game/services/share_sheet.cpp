#include "game/services/share_sheet.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/sharing.h"

namespace quillory {

void ShareSheet::Awake() {
    gameObject().SetActive(false);
}

void ShareSheet::Open(const std::string& subject, const std::string& text) {
    subject_ = subject;
    text_ = text;
    preview->text = text;
    copyLabel->SetActive(true);
    copiedLabel->SetActive(false);
    buttonColor_ = copyButton->color;
    gameObject().SetActive(true);
}

void ShareSheet::CopyToClipboard() {
    app().Service<engine::Platform>().SetClipboardText(text_);
    // The sheet stays for a moment's reassurance; the player closes it.
    if (!copiedLabel->activeSelf()) copyButton->color = copiedColor;
    copyLabel->SetActive(false);
    copiedLabel->SetActive(true);
}

void ShareSheet::SendByEmail() {
    app().Service<engine::Platform>().OpenUrl(MailtoLink(subject_, text_));
    Close();
}

void ShareSheet::Close() {
    if (copiedLabel->activeSelf()) copyButton->color = buttonColor_;
    copiedLabel->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace quillory
