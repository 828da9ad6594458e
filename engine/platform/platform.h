#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class App;

struct ScreenInfo {
    int width = 540;   // pixels
    int height = 960;  // pixels
    float dpi = 160.0f;
};

// Portrait keeps the game upright whatever the device does; AutoRotation lets it follow the
// device (a tablet), which on the desktop means the window may take any shape.
enum class Orientation { Portrait, AutoRotation };

// How the device met a request to share a text.
enum class ShareResult {
    Opened,     // the device's own share sheet is open
    GameSheet,  // the device has no share sheet of its own: the game shows one
    Failed,     // nothing could be opened
};

// Files the player keeps outside the game (a backup). Where the player can open the game's
// folder (a desktop), such a file is written into it and read back from there under its
// name; a browser, whose storage the player cannot reach, downloads it and lets the player
// pick one.
struct OfferedFile {
    enum class Status {
        Written,     // into the folder, at `where`
        Downloaded,  // handed to the browser's downloads as `where`
        Shared,      // handed to the device's share sheet as `where`
        NoFolder,    // the game has no folder to write into
        Failed,      // `error` says why
    };
    Status status = Status::Failed;
    std::string where;
    std::string error;
};

struct PickedFile {
    enum class Status {
        Read,      // `content` holds the whole file
        NoFolder,  // the game has no folder to read from
        Missing,   // no such file
        Refused,   // larger than asked for, or no regular file: not read at all
        Failed,    // `error` says why
    };
    Status status = Status::Failed;
    std::string content;
    std::string where;  // the path read, or the name of the file the player picked
    std::string error;
};

// The folder's way of PlatformBackend::OfferFile and PickFile (the desktop's): `name` in
// `folder`, written atomically; read only when a regular file of at most maxBytes.
OfferedFile WriteFileInFolder(const std::filesystem::path& folder, const std::string& name,
                              const std::string& content);
PickedFile ReadFileInFolder(const std::filesystem::path& folder, const std::string& name,
                            std::uintmax_t maxBytes);

// What the game asks of the device it runs on. One backend per platform: the desktop one does
// the real thing, the recording one only writes what would have happened to the event log.
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual ScreenInfo Screen() const = 0;
    // The device's language as an English language name ("German", "French", ...).
    virtual std::string DeviceLanguage() const = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    // Called only with a URL whose scheme the game allows. True when the device's link
    // opener took it; false, with a warning in the log, when nothing could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Whether the device has an app for store links (market://...), as a phone has; a desktop
    // or a browser has none.
    virtual bool OpensStoreLinks() const { return false; }
    virtual void SetClipboardText(const std::string& text) = 0;
    // Offers the text to the apps that can send it on; may throw when the device's share
    // service fails.
    virtual ShareResult Share(const std::string& subject, const std::string& text) = 0;
    virtual void MoveToBackground() = 0;
    virtual void Quit() = 0;
    // Whether the person at the device asked its system for less motion; nothing where the
    // system has no such setting or it cannot be read.
    virtual std::optional<bool> SystemReducedMotion() const { return std::nullopt; }
    // A short buzz of the device, where it has a vibrator and lets the app use it; nothing
    // elsewhere.
    virtual void Vibrate(int /*milliseconds*/) {}
    // Gives the player `content` to keep as the file `name`; by default written into `folder`.
    virtual OfferedFile OfferFile(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& content) {
        return WriteFileInFolder(folder, name, content);
    }
    // Gives the player a picture (PNG bytes) to keep or send on; by default kept as a file
    // (OfferFile). A device with a share sheet that takes files may hand it there instead.
    virtual OfferedFile OfferPicture(const std::filesystem::path& folder, const std::string& name,
                                     const std::string& png) {
        return OfferFile(folder, name, png);
    }
    // Lets the player hand a file back; by default `name` in `folder`, answered at once. A
    // device that asks the player answers later, from its frame loop between two frames,
    // and not at all when the player changes their mind; a new pick replaces an unanswered one.
    virtual void PickFile(const std::filesystem::path& folder, const std::string& name,
                          std::uintmax_t maxBytes, std::function<void(PickedFile)> done) {
        done(ReadFileInFolder(folder, name, maxBytes));
    }
};

// Opens nothing: every request becomes a line of the app's event log ("url: ...",
// "share subject=\"...\" text=\"...\"", "background"), so tests and headless runs can check
// what the game asked for. Like the desktop it has no share sheet of its own: the game shows
// its sheet.
class RecordingBackend : public PlatformBackend {
public:
    RecordingBackend(App& app, ScreenInfo screen = {}, std::string language = "English");

    ScreenInfo Screen() const override { return screen_; }
    std::string DeviceLanguage() const override { return language_; }
    void SetOrientation(Orientation) override {}
    bool OpenUrl(const std::string& url) override;
    bool OpensStoreLinks() const override { return opensStoreLinks_; }
    void SetClipboardText(const std::string& text) override;
    ShareResult Share(const std::string& subject, const std::string& text) override;
    void MoveToBackground() override;
    void Quit() override;

    // A device whose link opener fails answers false, after logging the request.
    void SetUrlOpened(bool opened) { urlOpened_ = opened; }
    // Like a phone it opens store links, unless told it is a device without a store app.
    void SetOpensStoreLinks(bool opens) { opensStoreLinks_ = opens; }
    // A device without a share service answers Failed, after logging the request.
    void SetShareResult(ShareResult result) { shareResult_ = result; }
    std::optional<bool> SystemReducedMotion() const override { return reducedMotion_; }
    // Buzzes nothing; writes "vibrate MS".
    void Vibrate(int milliseconds) override;
    void SetSystemReducedMotion(std::optional<bool> reduced) { reducedMotion_ = reduced; }

private:
    App& app_;
    ScreenInfo screen_;
    std::string language_;
    ShareResult shareResult_ = ShareResult::GameSheet;
    bool urlOpened_ = true;
    bool opensStoreLinks_ = true;
    std::optional<bool> reducedMotion_;
};

// Links the game may open: web pages, e-mail and the store app. Anything else (file:,
// javascript:, a custom scheme) could start some other program, so it is refused.
bool IsAllowedUrl(std::string_view url);

// The platform services of one app (app.Service<Platform>()). It starts with a recording
// backend; the desktop runner installs the real one while its window lives.
class Platform {
public:
    explicit Platform(App& app);

    void SetBackend(std::unique_ptr<PlatformBackend> backend);
    // Back to a recording backend (the desktop runner does this before closing its window).
    void ResetBackend();

    ScreenInfo screen() const { return backend_->Screen(); }
    // The device language, or the one a player chose to try the game in.
    std::string deviceLanguage() const;
    void OverrideDeviceLanguage(std::string language) { languageOverride_ = std::move(language); }

    Orientation orientation() const { return orientation_; }
    void SetOrientation(Orientation orientation);

    // Opens the link with the device's handler. A link of another scheme than https, http,
    // mailto or market is refused with a warning in the log. Returns whether it was opened.
    bool OpenUrl(const std::string& url);
    bool opensStoreLinks() const { return backend_->OpensStoreLinks(); }
    void SetClipboardText(const std::string& text) { backend_->SetClipboardText(text); }
    // Asks the device to share the text; a failure of its service is logged as a warning and
    // answered Failed.
    ShareResult Share(const std::string& subject, const std::string& text);
    // What a phone's back key does on the home screen of an app: the app goes on living
    // behind the launcher.
    void MoveToBackground() { backend_->MoveToBackground(); }
    void Vibrate(int milliseconds) { backend_->Vibrate(milliseconds); }
    std::optional<bool> systemReducedMotion() const { return backend_->SystemReducedMotion(); }
    // A file for the player to keep, and one the player hands back (see PlatformBackend).
    OfferedFile OfferFile(const std::filesystem::path& folder, const std::string& name,
                          const std::string& content) {
        return backend_->OfferFile(folder, name, content);
    }
    OfferedFile OfferPicture(const std::filesystem::path& folder, const std::string& name,
                             const std::string& png) {
        return backend_->OfferPicture(folder, name, png);
    }
    void PickFile(const std::filesystem::path& folder, const std::string& name,
                  std::uintmax_t maxBytes, std::function<void(PickedFile)> done) {
        backend_->PickFile(folder, name, maxBytes, std::move(done));
    }
    // Ends the app after this frame; the frame loop sees quitRequested().
    void Quit();
    bool quitRequested() const { return quitRequested_; }

private:
    App& app_;
    std::unique_ptr<PlatformBackend> backend_;
    std::string languageOverride_;
    Orientation orientation_ = Orientation::Portrait;
    bool quitRequested_ = false;
};

}  // namespace engine
