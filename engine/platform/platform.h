#pragma once

#include <memory>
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

// What the game asks of the device it runs on. One backend per platform: the desktop one does
// the real thing, the recording one only writes what would have happened to the event log.
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual ScreenInfo Screen() const = 0;
    // The device's language as an English language name ("German", "French", ...).
    virtual std::string DeviceLanguage() const = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    // Called only with a URL whose scheme the game allows.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Offers the text to the apps that can send it on; may throw when the device's share
    // service fails.
    virtual ShareResult Share(const std::string& subject, const std::string& text) = 0;
    virtual void MoveToBackground() = 0;
    virtual void Quit() = 0;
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
    void OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    ShareResult Share(const std::string& subject, const std::string& text) override;
    void MoveToBackground() override;
    void Quit() override;

    // A device without a share service answers Failed, after logging the request.
    void SetShareResult(ShareResult result) { shareResult_ = result; }

private:
    App& app_;
    ScreenInfo screen_;
    std::string language_;
    ShareResult shareResult_ = ShareResult::GameSheet;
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
    // mailto or market is refused with a warning in the log. Returns whether it was passed on.
    bool OpenUrl(const std::string& url);
    void SetClipboardText(const std::string& text) { backend_->SetClipboardText(text); }
    // Asks the device to share the text; a failure of its service is logged as a warning and
    // answered Failed.
    ShareResult Share(const std::string& subject, const std::string& text);
    // What a phone's back key does on the home screen of an app: the app goes on living
    // behind the launcher.
    void MoveToBackground() { backend_->MoveToBackground(); }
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
