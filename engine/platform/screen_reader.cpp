/*
 * Passes the screen and spoken lines from the UI to a platform backend, and queues the presses and
 * focus moves that come back until TakeRequests empties the queue. Screens and lines are recorded
 * even without a backend, so callers need not check for one.
 */
#include "engine/platform/screen_reader.h"

#include <utility>

namespace engine {

namespace {
// Only the last lines are kept: enough for a test to read, never a growing list.
constexpr std::size_t kAnnouncedKept = 16;
}  // namespace

void ScreenReader::SetBackend(std::unique_ptr<ScreenReaderBackend> backend) {
    backend_ = std::move(backend);
    // With the last screen forgotten, the same nodes published again reach the new backend instead
    // of being dropped as a repeat.
    screen_ = {};
    if (backend_) listeningChanged_.Raise();
}

void ScreenReader::Publish(ReaderScreen screen) {
    if (screen.language.empty()) screen.language = language_;
    // The count lets the first screen through even if it equals the empty default.
    if (publications_ > 0 && screen == screen_) return;
    screen_ = std::move(screen);
    ++publications_;
    if (backend_) backend_->Show(screen_);
}

void ScreenReader::Announce(const std::string& line) {
    if (line.empty()) return;
    announced_.push_back(line);
    if (announced_.size() > kAnnouncedKept) announced_.erase(announced_.begin());
    if (backend_) backend_->Say(line);
}

void ScreenReader::SetLanguage(std::string tag) {
    if (tag == language_) return;
    language_ = std::move(tag);
    changed_.Raise();
}

void ScreenReader::Activate(std::uint64_t id) {
    requests_.push_back({Request::Kind::Activate, id});
    changed_.Raise();
    requested_.Raise();
}

void ScreenReader::Focus(std::uint64_t id) {
    requests_.push_back({Request::Kind::Focus, id});
    changed_.Raise();
    requested_.Raise();
}

std::vector<ScreenReader::Request> ScreenReader::TakeRequests() {
    return std::exchange(requests_, {});
}

}  // namespace engine
