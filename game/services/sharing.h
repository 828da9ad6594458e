#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quillory {

// The share text for a control by its object name, in the device's language ("German",
// "French", anything else English), followed by a line break and the link. A control of any
// other name shares the line break and the link alone.
std::string ShareBody(std::string_view objectName, std::string_view deviceLanguage,
                      std::string_view link);
// Every byte but the unreserved ones as %XX (UTF-8 stays UTF-8, byte by byte).
std::string PercentEncode(std::string_view text);
// "mailto:?subject=...&body=..." with both percent-encoded; line breaks become CR LF, as
// e-mail wants them.
std::string MailtoLink(std::string_view subject, std::string_view body);

// The game's web page, a setting of the build.
std::string WebLink();

class ShareSheet;

// Sharing the game and rating it: the component on each share or rate control.
class Sharing : public engine::Component {
public:
    std::string subject = "The Quillory";
    std::string body;
    std::string link = WebLink();
    // The main screen's DismissRateMessage; set in the scene.
    std::function<void()> dismissRateMessage;

    void Start() override;

    // Opens the share sheet and records that the game was shared, also when the player then
    // cancels. Where the device cannot share, it ends quietly with a warning in the log and
    // records nothing.
    void ShareText();
    // Opens the game's page in the store app, or on a device without one the rate page on the
    // web, and hides the rate request for good once something opened; when nothing could,
    // the request stays for another try.
    void RateUs();
    // Whether the link was opened.
    bool OpenURL(const std::string& url);

private:
    engine::Ref<ShareSheet> sheet_;  // the game's own sheet, found at the first share
};

// The store link of the rate control, with the build's store id.
std::string StoreLink();
// The page the rate control opens where the device has no store app, a setting of the build.
std::string RateWebLink();

}  // namespace quillory
