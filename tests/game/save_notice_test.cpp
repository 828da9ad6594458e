// The line on the main screen about the save: why progress cannot be saved, for as long as it
// cannot, and that a backup was brought back and where the game it replaced was kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/app.h"
#include "engine/store/save_format.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/backup.h"
#include "game/mainscreen/ui_controller.h"
#include "tests/game/game_fixture.h"

namespace {

using quillory::BackupOutcome;

// Gives an empty string when there is no line, so a comparison with the expected text fails
// cleanly instead of following a null pointer.
std::string Said(engine::App& app) {
    engine::GameObject* line = app.Find("SaveNoticeText");
    return line ? line->GetComponent<engine::Text>()->text : std::string();
}

// The notice counts as shown as soon as its object exists; its colour and text are not looked at.
bool Shown(engine::App& app) {
    return app.Find("SaveNotice") != nullptr;
}

// Reads in binary so that two readings can be compared byte for byte. A file that cannot be opened
// reads as empty.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game whose hold on its save folder can be taken away.
struct SaveNoticeGame : GameFixture {
    // Shared by the fixture and the guard: a test sets it to true in mid-game and the guard's next
    // call reports the loss.
    std::shared_ptr<bool> lockLost = std::make_shared<bool>(false);
    void Configure(quillory::LaunchOptions& options) override {
        // The guard captures this copy of the pointer rather than the fixture, so the flag lives
        // as long as the guard does.
        std::shared_ptr<bool> lost = lockLost;
        // An empty result means the save is still held; a text is the reason it no longer is.
        options.saveGuard = [lost]() -> std::optional<std::string> {
            if (*lost) return std::string("save.lock was removed while the game ran");
            return std::nullopt;
        };
    }
    void PastTheQuote() {
        session->Frames(80);
        if (auto* uic = app().FindObjectOfType<quillory::UIController>()) uic->RemoveQuoteScreen();
        session->Frames(30);
    }
};

TEST_F(SaveNoticeGame, NothingIsShownAndNothingRunsWhileTheSaveIsWritten) {
    PastTheQuote();
    app().store().SetInt("soundOff", 1);
    session->Frames(90);
    EXPECT_EQ(app().store().trouble(), engine::SaveTrouble::None);
    EXPECT_FALSE(Shown(app()));
    EXPECT_FALSE(app().wantsEveryFrame()) << "the main screen rests";
    // Exactly one sleeper: the notice waits to be woken by a change of trouble, which is why the
    // screen can rest while it watches.
    EXPECT_EQ(app().saveTroubleChanged().sleepers(), 1u) << "the notice sleeps on the trouble";
}

TEST_F(SaveNoticeGame, AFolderThatCannotBeWrittenIsToldUntilAWriteWorksAgain) {
    PastTheQuote();
    // The save folder gone and a file in its place: no write can make its temporary file.
    std::filesystem::remove_all(dir);
    // The temporary stream closes at the end of the statement and leaves a plain file under the
    // folder's name.
    std::ofstream(dir) << "in the way";
    // A changed value gives the store something to write, and the 90 frames give it time to try.
    app().store().SetInt("soundOff", 1);
    session->Frames(90);
    EXPECT_EQ(app().store().trouble(), engine::SaveTrouble::Failed);
    ASSERT_TRUE(Shown(app()));
    EXPECT_EQ(Said(app()), "Progress can’t be saved right now");
    EXPECT_FALSE(app().wantsEveryFrame()) << "a shown line costs no frames either";

    // In German, and in the dark theme, it follows at once.
    app().FindObjectOfType<quillory::UIController>()->SwitchLanguage("German");
    session->Frames(2);
    EXPECT_EQ(Said(app()), "Fortschritt kann gerade nicht gespeichert werden");
    auto* card = app().Find("SaveNotice")->GetComponent<engine::Image>();
    // Copied by value, since the card is recoloured in place and the pointer would then show only
    // the new colour.
    const engine::Color bright = card->color;
    app().FindObjectOfType<quillory::UIController>()->ToggleDarkMode();
    session->Frames(2);
    EXPECT_NE(card->color.r, bright.r);

    // Only the obstacle goes; the test does not put the folder back, so saving has to recover
    // without it. The value set while writes failed must still be there afterwards.
    std::filesystem::remove(dir);
    session->Frames(90);
    EXPECT_EQ(app().store().trouble(), engine::SaveTrouble::None);
    EXPECT_FALSE(Shown(app()));
    EXPECT_EQ(app().store().GetInt("soundOff"), 1);
}

TEST_F(SaveNoticeGame, AGameThatLostItsLockStopsSavingAndSaysSo) {
    PastTheQuote();
    app().store().SetInt("soundOff", 1);
    session->Frames(90);
    const std::string before = ReadFile(dir / "save.json");
    *lockLost = true;
    // Differs from the 1 already on disk. Without a change waiting, an untouched file would not
    // show that saving had stopped.
    app().store().SetInt("soundOff", 0);
    session->Frames(90);
    EXPECT_EQ(app().store().trouble(), engine::SaveTrouble::LockLost);
    EXPECT_EQ(Said(app()), "Progress can’t be saved: another game may be using this save");
    EXPECT_EQ(ReadFile(dir / "save.json"), before) << "nothing more is written";
}

struct ImportNoticeGame : SaveNoticeGame {
    // Puts the text where the import looks for it, beside the save file, and returns what the
    // callback heard. The stream is a temporary, so the backup is flushed and closed before
    // ImportBackup runs. If the callback has not run by the time ImportBackup returns, the result
    // is a default BackupOutcome.
    BackupOutcome Import(const std::string& text) {
        std::ofstream(app().store().file().parent_path() / quillory::kBackupName,
                      std::ios::binary | std::ios::trunc)
            << text;
        std::optional<BackupOutcome> heard;
        quillory::ImportBackup(app(), [&](const BackupOutcome& outcome) { heard = outcome; });
        return heard.value_or(BackupOutcome{});
    }
    // Tells two failures apart: -1 for a save that does not decode, 0 for one that decodes but has
    // no days.
    int Days(const std::filesystem::path& file) {
        engine::StoreValues values;
        std::string reason;
        if (!engine::DecodeSave(ReadFile(file), values, reason)) return -1;
        const auto found = values.find("days");
        return found == values.end() ? 0 : std::get<int32_t>(found->second);
    }
};

TEST_F(ImportNoticeGame, TheGameReplacedIsKeptBesideTheSaveAndTheMainScreenSaysWhere) {
    app().store().SetInt("days", 6);
    const std::string backup = engine::EncodeSave({{"days", engine::StoreValue(6)}});
    // No frame runs between this and the import, so the 9 expected in the kept copy has to come
    // from the game in play, while the backup holds 6.
    app().store().SetInt("days", 9);
    const auto kept = dir / "save.before-import.json";

    const auto outcome = Import(backup);
    ASSERT_TRUE(outcome.ok) << outcome.detail;
    EXPECT_EQ(outcome.detail, kept.string());
    EXPECT_EQ(app().store().GetInt("days"), 6);
    EXPECT_EQ(Days(kept), 9) << "the game as it was in play";

    // The main scene starts again on the backup; the line waits under the quote.
    session->Frames(2);
    ASSERT_TRUE(Shown(app()));
    EXPECT_EQ(Said(app()), "Backup imported. Your previous game is kept as " + kept.string());
    PastTheQuote();
    // With the 30 frames PastTheQuote runs after removing the quote, the line is still up at 570
    // frames and gone by 640.
    session->Frames(9 * 60);
    EXPECT_TRUE(Shown(app()));
    session->Frames(70);
    EXPECT_FALSE(Shown(app())) << "gone some seconds after the quote";
    EXPECT_FALSE(app().wantsEveryFrame());

    // Only the newest is kept, and a later start says nothing more.
    app().store().SetInt("days", 11);
    // The second import meets the copy left by the first, and 11 must take the place of its 9.
    ASSERT_TRUE(Import(backup).ok);
    EXPECT_EQ(Days(kept), 11);
    session->Restart();
    session->Frames(2);
    EXPECT_FALSE(Shown(app()));
    int copies = 0;
    // Each matching file name adds 1, so a numbered or renamed older copy would be counted as
    // well.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        copies += entry.path().filename().string().find("before-import") != std::string::npos;
    EXPECT_EQ(copies, 1);
}

TEST_F(ImportNoticeGame, WhenTheGameInPlayCannotBeKeptNothingIsReplaced) {
    app().store().SetInt("days", 9);
    // A folder where the copy should go: the copy cannot be written.
    std::filesystem::create_directory(dir / "save.before-import.json");
    // An entry inside keeps the folder from being empty, so it cannot simply be removed or renamed
    // over to make room for the copy.
    std::filesystem::create_directory(dir / "save.before-import.json" / "in-the-way");
    const auto outcome = Import(engine::EncodeSave({{"days", engine::StoreValue(6)}}));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.textKey, "backupKeepFailed");
    // Still 9 and not the backup's 6: the copy has to succeed before any value is replaced.
    EXPECT_EQ(app().store().GetInt("days"), 9);
}

}  // namespace
