#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/core/palette.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quillory {

// The share sheet the game draws where the device has none ("Share Via"): the text can be
// copied to the clipboard or sent by e-mail. On the object "ShareSheet", hidden until opened.
// It opens in the theme the player chose.
class ShareSheet : public engine::Component {
public:
    // All set in the scene.
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> preview;
    std::vector<engine::Ref<engine::Image>> buttons;  // the copy button first
    std::vector<engine::Ref<engine::Text>> buttonLabels;
    std::vector<engine::Ref<engine::Image>> buttonIcons;  // line icons in the labels' colour
    engine::Ref<engine::GameObject> copyLabel;
    engine::Ref<engine::GameObject> copiedLabel;     // its label stays plum on the mint
    engine::Color copiedColor = palette::kMintSoft;  // mint: done

    void Awake() override;
    void Open(const std::string& subject, const std::string& text);
    void CopyToClipboard();
    void SendByEmail();
    void Close();

    const std::string& text() const { return text_; }

private:
    void ApplyTheme(bool dark);
    std::string subject_;
    std::string text_;
};

}  // namespace quillory
