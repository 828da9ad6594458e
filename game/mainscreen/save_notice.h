#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quillory {

class UIController;

// The texts the notice says, by the store's trouble and after a backup was brought back.
inline constexpr const char* kSaveNoticeTextKeys[] = {
    "saveTroubleFull",       "saveTroubleUnwritable", "saveTroubleLockLost",
    "saveTroubleUnreadable", "saveTroubleFailed",     "backupImported"};

// One calm line on the main screen about the save. While changes cannot be saved (a full
// disk, a read-only folder, a lost hold on the save, a save that could not be read) it says
// so, until a write works again; after the main screen started again on a backup brought
// back, it says that it was and where the game it replaced was kept, for a few seconds once
// the quote is gone. Trouble comes first. It rests while there is nothing new to say: asleep
// on the store's trouble, and while shown on the save too (the theme and the language are
// saved), so a screen without trouble pays nothing for it frame by frame.
class SaveNotice : public engine::Component {
public:
    engine::Ref<engine::GameObject> line;  // the pill, shown only while there is something to say
    engine::Ref<engine::Image> card;       // its background
    engine::Ref<engine::Text> label;       // its words
    engine::Ref<UIController> mainScreen;  // whose language it speaks; wired in the scene
    float importSeconds = 10.0f;

    void Start() override;
    void Update() override;

private:
    engine::Routine ForgetImport();

    engine::Ref<engine::GameObject> cover_;  // the quote in front of the main screen at a start
    bool importing_ = false;                 // a backup was brought back at this start
    std::string keptAs_;                     // where the game it replaced was kept
    std::string shown_;
    int shownDark_ = -1;
};

}  // namespace quillory
