/*
 * Carries the game's requests to the device through an exchangeable backend, and supplies the
 * parts that backends share. Platform holds what must outlast a backend (orientation, language
 * override, quit request) and forwards the rest, checking links and catching share failures on the
 * way. RecordingBackend answers with preset results and writes requests to the event log. The two
 * folder functions are the default way of offering and picking files, and report each outcome as a
 * status instead of throwing it on purpose.
 */
#include "engine/platform/platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "engine/core/app.h"
#include "engine/store/save_file.h"

namespace engine {

RecordingBackend::RecordingBackend(App& app, ScreenInfo screen, std::string language)
    : app_(app), screen_(screen), language_(std::move(language)) {}

bool RecordingBackend::OpenUrl(const std::string& url) {
    // Logged before the outcome is looked at, so a test finds the request even when opening is set
    // to fail.
    app_.events().Add("url: " + url);
    if (!urlOpened_) app_.log().Warning("could not open " + url);
    return urlOpened_;
}

void RecordingBackend::SetClipboardText(const std::string& text) {
    app_.events().Add("clipboard: " + text);
}

ShareResult RecordingBackend::Share(const std::string& subject, const std::string& text) {
    app_.events().Add("share subject=\"" + subject + "\" text=\"" + text + "\"");
    return shareResult_;
}

void RecordingBackend::Vibrate(int milliseconds) {
    app_.events().Add("vibrate " + std::to_string(milliseconds));
}

void RecordingBackend::MoveToBackground() {
    app_.events().Add("background");
}

void RecordingBackend::Quit() {
    app_.events().Add("quit");
}

OfferedFile WriteFileInFolder(const std::filesystem::path& folder, const std::string& name,
                              const std::string& content) {
    if (folder.empty()) return {OfferedFile::Status::NoFolder, {}, "no folder"};
    const std::filesystem::path path = folder / name;
    // The writer returns something only on failure, namely the reason; the path is reported in
    // both cases so that the player can be told where.
    if (auto error = save_file::WriteAtomically(path, content))
        return {OfferedFile::Status::Failed, path.string(), *error};
    return {OfferedFile::Status::Written, path.string(), {}};
}

PickedFile ReadFileInFolder(const std::filesystem::path& folder, const std::string& name,
                            std::uintmax_t maxBytes) {
    PickedFile picked;
    if (folder.empty()) {
        picked.status = PickedFile::Status::NoFolder;
        return picked;
    }
    const std::filesystem::path path = folder / name;
    picked.where = path.string();
    std::error_code error;
    // The error_code overloads report trouble through `error` rather than by throwing. A status
    // that cannot be read counts as Missing.
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        picked.status = PickedFile::Status::Missing;
        return picked;
    }
    const auto size = std::filesystem::file_size(path, error);
    // The limit is inclusive: with maxBytes 1000, a file of 1000 bytes is read and one of 1001 is
    // refused. A directory is refused here too, whatever its size query gave.
    if (!std::filesystem::is_regular_file(status) || error || size > maxBytes) {
        picked.status = PickedFile::Status::Refused;
        picked.error = "not a regular file of at most " + std::to_string(maxBytes) + " bytes";
        return picked;
    }
    // A file kept elsewhere through a link is read where it is, as a save is.
    switch (save_file::Read(save_file::ThroughLink(path), picked.content, picked.error, maxBytes)) {
        // maxBytes was passed to the read as well, because the size measured above may no longer
        // hold.
        case save_file::ReadResult::Read:
            picked.status = PickedFile::Status::Read;
            break;
        case save_file::ReadResult::NotAFile:
            // It may have grown, or been swapped, since it was measured.
            picked.status = PickedFile::Status::Refused;
            break;
        case save_file::ReadResult::Absent:
            picked.status = PickedFile::Status::Missing;
            break;
        case save_file::ReadResult::Failed:
            picked.status = PickedFile::Status::Failed;
            break;
    }
    return picked;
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
    // Installs a backend at once, so the forwarding methods can use backend_ without a null check.
    ResetBackend();
}

void Platform::SetBackend(std::unique_ptr<PlatformBackend> backend) {
    backend_ = std::move(backend);
    // The new backend has not heard the orientation asked for earlier, so it is told again here.
    // The pointer is used straight away and must not be null.
    backend_->SetOrientation(orientation_);
}

void Platform::ResetBackend() {
    // A fresh recorder starts from its defaults (540 x 960, "English"); results preset on an
    // earlier one are gone.
    SetBackend(std::make_unique<RecordingBackend>(app_));
}

std::string Platform::deviceLanguage() const {
    // An empty override means none is set, so overriding with "" returns to the device's language.
    return languageOverride_.empty() ? backend_->DeviceLanguage() : languageOverride_;
}

void Platform::SetOrientation(Orientation orientation) {
    // Kept as well as forwarded, for SetBackend to replay.
    orientation_ = orientation;
    backend_->SetOrientation(orientation);
}

bool Platform::OpenUrl(const std::string& url) {
    // Checked before any backend is reached, so backends may count on an allowed scheme.
    if (!IsAllowedUrl(url)) {
        app_.log().Warning("refused to open the link \"" + url +
                           "\": only https, http, mailto "
                           "and market links are opened");
        return false;
    }
    return backend_->OpenUrl(url);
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
    // Nothing here sets the flag back, and changing the backend leaves it standing.
    quitRequested_ = true;
    backend_->Quit();
}

}  // namespace engine
