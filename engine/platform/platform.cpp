#include "engine/platform/platform.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/app.h"

namespace engine {

RecordingBackend::RecordingBackend(App& app, ScreenInfo screen, std::string language)
    : app_(app), screen_(screen), language_(std::move(language)) {}

void RecordingBackend::OpenUrl(const std::string& url) {
    app_.events().Add("url: " + url);
}

void RecordingBackend::SetClipboardText(const std::string& text) {
    app_.events().Add("clipboard: " + text);
}

ShareResult RecordingBackend::Share(const std::string& subject, const std::string& text) {
    app_.events().Add("share subject=\"" + subject + "\" text=\"" + text + "\"");
    return shareResult_;
}

void RecordingBackend::MoveToBackground() {
    app_.events().Add("background");
}

void RecordingBackend::Quit() {
    app_.events().Add("quit");
}

bool IsAllowedUrl(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kSchemes{"https", "http", "mailto", "market"};
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) return false;
    // A line break or other control character has no business in a link and could smuggle a
    // second argument into whatever handles it.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

Platform::Platform(App& app) : app_(app) {
    ResetBackend();
}

void Platform::SetBackend(std::unique_ptr<PlatformBackend> backend) {
    backend_ = std::move(backend);
    backend_->SetOrientation(orientation_);
}

void Platform::ResetBackend() {
    SetBackend(std::make_unique<RecordingBackend>(app_));
}

std::string Platform::deviceLanguage() const {
    return languageOverride_.empty() ? backend_->DeviceLanguage() : languageOverride_;
}

void Platform::SetOrientation(Orientation orientation) {
    orientation_ = orientation;
    backend_->SetOrientation(orientation);
}

bool Platform::OpenUrl(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        app_.log().Warning("refused to open the link \"" + url +
                           "\": only https, http, mailto "
                           "and market links are opened");
        return false;
    }
    backend_->OpenUrl(url);
    return true;
}

ShareResult Platform::Share(const std::string& subject, const std::string& text) {
    try {
        return backend_->Share(subject, text);
    } catch (const std::exception& e) {
        app_.log().Warning(std::string("could not share: ") + e.what());
        return ShareResult::Failed;
    }
}

void Platform::Quit() {
    quitRequested_ = true;
    backend_->Quit();
}

}  // namespace engine
