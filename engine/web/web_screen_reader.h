#pragma once

#include <string>

#include "engine/platform/screen_reader.h"

namespace engine {

// The screen reader's view mirrored in the page, beside the canvas: each node of the screen in
// front a real element of its own (a button, a switch, a line of text) where the canvas shows
// it, in reading order, and a polite live region for what is read out. Pressing an element
// presses the control; the page's focus on an element is the game's ring there, and the ring
// moved in the game moves the page's focus with it.
class WebScreenReader : public ScreenReaderBackend {
public:
    explicit WebScreenReader(ScreenReader& reader);
    ~WebScreenReader() override;

    void Show(const ReaderScreen& screen) override;
    void Say(const std::string& line) override;
};

}  // namespace engine
