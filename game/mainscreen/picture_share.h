#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/core/shelf.h"
#include "game/language/language.h"

namespace engine {
class App;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quillory {

struct ThingCard;

// The keys of the texts the picture's card and sheet write from code.
inline constexpr const char* kPictureTextKeys[] = {
    "pictureTitle",    "pictureFailedTitle", "pictureSaved", "pictureDownloaded",
    "pictureNoFolder", "pictureFailed",      "pictureDates"};

// The picture card of a finished Thing in a language and a theme: its last picture (the
// heart's follows the theme), its kind, how long it grew and its days.
ThingCard CardFor(engine::App& app, Language language, bool dark, const ShelfEntry& entry);
// The file the card is kept as: "quillory-heart-2027-03-13.png".
std::string CardFileName(const ShelfEntry& entry);
// The Thing the main screen shows as finished, as the shelf keeps it: the newest shelf entry
// when it is of the current kind, otherwise made from the run (a shelf cleared since).
std::optional<ShelfEntry> FinishedThing(engine::App& app);

// How sharing a picture went, as the player is told.
struct PictureOutcome {
    bool ok = false;
    std::string textKey;  // the line to show; empty when the device's share sheet took it
    std::string where;    // the {path} of the line, and what the copy button copies
};
// Draws the card in the theme saved now and hands it to the platform: beside the save on a
// desktop, to the share sheet or the downloads in a browser.
PictureOutcome ShareThingPicture(engine::App& app, Language language, const ShelfEntry& entry);

// The sheet that says where a picture went, over whatever screen it was shared from: the line,
// a button that copies the path (only where there is one) and one that closes it. On the
// object "PictureSheet", hidden until opened; in the theme saved when it opens.
class PictureSheet : public engine::Component {
public:
    // All set in the scene.
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> line;
    engine::Ref<engine::GameObject> copyButton;
    engine::Ref<engine::GameObject> closeButton;  // moves up where there is nothing to copy
    engine::Ref<engine::GameObject> copyLabel;
    engine::Ref<engine::GameObject> copiedLabel;
    std::vector<engine::Ref<engine::Image>> buttons;
    std::vector<engine::Ref<engine::Text>> buttonLabels;
    std::vector<engine::Ref<engine::Image>> buttonIcons;

    void Awake() override;
    // Shares the Thing's picture and, unless the device's own sheet took it, opens to say how
    // it went.
    void Share(Language language, const ShelfEntry& entry);
    void CopyPath();
    void Close();

    const std::string& path() const { return path_; }

private:
    void ApplyTheme(bool dark);
    // Without the copy button the card is a row shorter, the close button in the copy's place.
    void Fit(bool copies);
    std::string path_;
    bool measured_ = false;
    engine::Vec2 cardSize_, cardAt_, copyAt_, closeAt_;
};

}  // namespace quillory
