#include "game/services/sharing.h"

#include <cstdio>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "game/core/saved_keys.h"
#include "game/services/share_sheet.h"

namespace quillory {

namespace {

struct ShareTexts {
    const char* german;
    const char* french;
    const char* english;
};

constexpr ShareTexts kAchievement{
    "Ich habe gerade eine Errungenschaft in dem Quillorei freigeschalten! Wie viel Geduld hast "
    "du? Lade das Quillorei jetzt gratis herunter!",
    "J'ai débloqué un succès dans Quillory ! Auriez-vous assez de patience pour y jouer ? "
    "Téléchargez-le gratuitement !",
    "I just unlocked an achievement in the Quillory! How much patience do you have? Download it "
    "for free now!"};
constexpr ShareTexts kGeneral{
    "Hey, ich spiele das Quillorei! Wie viel Geduld hast du? Lade das Quillorei jetzt gratis "
    "herunter!",
    "Je joue au Quillory ! Auriez-vous assez de patience pour y jouer ? Téléchargez Quillory "
    "gratuitement !",
    "Hey, I'm playing the Quillory! How much patience do you have? Download the Quillory for free "
    "now!"};

const char* InLanguage(const ShareTexts& texts, std::string_view language) {
    if (language == "German") return texts.german;
    if (language == "French") return texts.french;
    return texts.english;
}

}  // namespace

std::string ShareBody(std::string_view objectName, std::string_view deviceLanguage,
                      std::string_view link) {
    std::string body;
    if (objectName == "ShareAchievementButton") {
        body = InLanguage(kAchievement, deviceLanguage);
    } else if (objectName == "ShareButton") {
        body = InLanguage(kGeneral, deviceLanguage);
    }
    body += "\n";
    body += link;
    return body;
}

std::string PercentEncode(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::string MailtoLink(std::string_view subject, std::string_view body) {
    std::string crlf;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) crlf += '\r';
        crlf += body[i];
    }
    return "mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(crlf);
}

std::string WebLink() {
    return QUILLORY_WEB_LINK;
}

std::string StoreLink() {
    return std::string("market://details?id=") + QUILLORY_STORE_ID;
}

std::string RateWebLink() {
    return QUILLORY_RATE_WEB_LINK;
}

void Sharing::Start() {
    // The device's language, not the one chosen in the game: the text goes to other people.
    body = ShareBody(gameObject().name(), app().Service<engine::Platform>().deviceLanguage(), link);
}

void Sharing::ShareText() {
    auto& a = app();
    const engine::ShareResult result = a.Service<engine::Platform>().Share(subject, body);
    if (result == engine::ShareResult::Failed) {
        a.log().Warning("sharing is not available on this device");
        return;
    }
    if (result == engine::ShareResult::GameSheet) {
        if (!sheet_) sheet_ = a.FindObjectOfType<ShareSheet>(true);
        ShareSheet* sheet = sheet_.TryGet();
        if (!sheet) {
            a.log().Warning("sharing is not available in this scene");
            return;
        }
        sheet->Open(subject, body);
    }
    a.store().SetInt(keys::kShared, 1);
}

void Sharing::RateUs() {
    const bool store = app().Service<engine::Platform>().opensStoreLinks();
    if (OpenURL(store ? StoreLink() : RateWebLink()) && dismissRateMessage) dismissRateMessage();
}

bool Sharing::OpenURL(const std::string& url) {
    return app().Service<engine::Platform>().OpenUrl(url);
}

}  // namespace quillory
