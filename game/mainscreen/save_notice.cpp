/*
 * Works out the one line to show about the save and repaints it only when its words or theme
 * change. Start takes over a pending import notice and launches a timer that later ends it, while
 * Update chooses between the store's trouble and the import, then sleeps until a signal could
 * change the answer.
 */
#include "game/mainscreen/save_notice.h"

#include "engine/core/app.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/backup.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace {

using engine::Color;

// The bright theme's card and plum text; the dark theme's black card and white text, as its
// buttons and cards are.
constexpr Color kBrightCard = palette::kWhite;
constexpr Color kBrightText = palette::kText;
constexpr Color kDarkCard = palette::dark::kCard;
constexpr Color kDarkText = palette::dark::kText;

// Null means there is nothing to report, which lets Update fall through to the import line.
const char* TroubleKey(engine::SaveTrouble trouble) {
    switch (trouble) {
        case engine::SaveTrouble::None:
            return nullptr;
        case engine::SaveTrouble::Full:
            return "saveTroubleFull";
        case engine::SaveTrouble::Unwritable:
            return "saveTroubleUnwritable";
        case engine::SaveTrouble::LockLost:
            return "saveTroubleLockLost";
        case engine::SaveTrouble::Unreadable:
            return "saveTroubleUnreadable";
        case engine::SaveTrouble::Failed:
            break;
    }
    return "saveTroubleFailed";
}

}  // namespace

void SaveNotice::Start() {
    auto& notice = app().Service<ImportNotice>();
    if (!notice.pending) return;
    // Said once, by the main screen that started on the backup.
    notice.pending = false;
    importing_ = true;
    keptAs_ = notice.keptAs;
    cover_ = app().Find("QuoteScreen");
    StartRoutine(ForgetImport(), "ForgetImport");
}

engine::Routine SaveNotice::ForgetImport() {
    // Counted from when the player can see the main screen.
    engine::Until seen{[this] {
        // A quote screen that was never found or is already destroyed counts as gone, so the wait
        // can't hang on it.
        engine::GameObject* quote = cover_.TryGet();
        return quote == nullptr || !quote->activeInHierarchy();
    }};
    co_await seen;
    co_await engine::Seconds{importSeconds};
    importing_ = false;
    // The end of the timer changes nothing in the store, so Update has to be woken by hand to
    // clear the line.
    SetUpdating(true);
    app().KeepFrames();
}

void SaveNotice::Update() {
    auto& a = app();
    auto& store = a.store();
    const auto* controller = mainScreen.TryGet();
    const Language language = controller ? controller->sysLanguage : Language::English;
    std::string text;
    if (const char* key = TroubleKey(store.trouble())) {
        text = SayIn(a, language, key);
    } else if (importing_) {
        text = SayIn(a, language, "backupImported");
        // The 6 is the length of "{path}". A translation without that mark is shown as it stands.
        if (const auto at = text.find("{path}"); at != std::string::npos)
            text.replace(at, 6, keptAs_);
    }
    const int dark = store.GetInt(keys::kDarkmode) == 1 ? 1 : 0;
    // `shownDark_` starts at -1, which neither theme equals, so the first pass gets in even with
    // an empty text and hides the pill.
    if (text != shown_ || dark != shownDark_) {
        shown_ = text;
        shownDark_ = dark;
        if (auto* words = label.TryGet()) {
            words->text = text;
            words->color = dark ? kDarkText : kBrightText;
        }
        if (auto* background = card.TryGet()) background->color = dark ? kDarkCard : kBrightCard;
        if (auto* pill = line.TryGet()) pill->SetActive(!text.empty());
    }
    SleepUntil(a.saveTroubleChanged());
    // An empty line has no colours to keep current, so it waits on trouble alone. `shownDark_`
    // catches up at the next wake.
    if (!text.empty()) SleepUntil(a.saveChanged());
}

}  // namespace quillory
