#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/wake_signal.h"

namespace engine {

// What a control or a line on the screen is to a screen reader.
enum class ReaderRole { Button, Switch, TextField, Item, Text };

// One thing of the screen in front as a screen reader reads it.
struct ReaderNode {
    std::uint64_t id = 0;  // the same for the same object while it lives
    ReaderRole role = ReaderRole::Button;
    std::string label;
    std::string value;       // what it shows beside its label: a count, the time left
    bool disabled = false;   // shown, but takes no press now
    std::optional<bool> on;  // a switch: on or off
    bool selected = false;   // the chosen one of a few
    bool focused = false;    // in the keyboard's ring
    Rect rect;               // canvas points, top left, y down

    bool operator==(const ReaderNode&) const = default;
};

// The screen in front, in reading order.
struct ReaderScreen {
    std::vector<ReaderNode> nodes;
    Vec2 canvasSize;
    std::string language;  // the game's language as a BCP 47 tag ("en", "de", "fr"); may be empty

    bool operator==(const ReaderScreen&) const = default;
};

// How a platform shows the screen to its screen reader: a browser mirrors it in the page.
class ScreenReaderBackend {
public:
    virtual ~ScreenReaderBackend() = default;
    // The screen changed.
    virtual void Show(const ReaderScreen& screen) = 0;
    // A line read out once, politely, after what is being read now.
    virtual void Say(const std::string& line) = 0;
};

// The screen reader's view of the game, a service of the app. Without a backend (the desktop)
// nothing is listening and the UI builds nothing for it.
class ScreenReader {
public:
    struct Request {
        enum class Kind { Activate, Focus } kind;
        std::uint64_t id;
    };

    void SetBackend(std::unique_ptr<ScreenReaderBackend> backend);
    bool listening() const { return backend_ != nullptr; }
    // Raised when a backend comes.
    WakeSignal& listeningChanged() { return listeningChanged_; }
    // Raised when something a screen reader reads may have changed without the tree changing
    // (a label's text, a count, a control taking presses again).
    WakeSignal& changed() { return changed_; }
    void Changed() { changed_.Raise(); }
    // Raised when the platform asks for a press or a focus (see Activate, Focus): what waits
    // only for those (the keyboard's ring with nothing in it) sleeps on this, not on every
    // change the reader may read.
    WakeSignal& requested() { return requested_; }

    // The screen in front; goes to the backend when it differs from the last.
    void Publish(ReaderScreen screen);
    const ReaderScreen& screen() const { return screen_; }
    std::uint64_t publications() const { return publications_; }

    // Reads out a line politely (an achievement unlocked, a round's end). Kept for a test.
    void Announce(const std::string& line);
    const std::vector<std::string>& announced() const { return announced_; }

    // The language the game reads in, for the backend to tell its reader.
    void SetLanguage(std::string tag);
    const std::string& language() const { return language_; }

    // From the platform: the player pressed a node, or moved the reader's focus to it.
    void Activate(std::uint64_t id);
    void Focus(std::uint64_t id);
    std::vector<Request> TakeRequests();

private:
    std::unique_ptr<ScreenReaderBackend> backend_;
    WakeSignal listeningChanged_;
    WakeSignal changed_;
    WakeSignal requested_;
    ReaderScreen screen_;
    std::uint64_t publications_ = 0;
    std::vector<std::string> announced_;
    std::string language_;
    std::vector<Request> requests_;
};

}  // namespace engine
