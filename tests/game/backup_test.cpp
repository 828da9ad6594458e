#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/app.h"
#include "engine/platform/platform.h"
#include "engine/store/save_format.h"
#include "engine/store/store.h"
#include "engine/calendar/date_text.h"
#include "game/core/backup.h"
#include "game/core/run.h"
#include "tests/game/game_fixture.h"

namespace {

using quillory::BackupOutcome;
using quillory::ExportBackup;
using quillory::ImportBackup;

struct Backup : GameFixture {
    // On a desktop the backup goes beside the save.
    std::filesystem::path BackupPath(engine::App& app) {
        return app.store().file().parent_path() / quillory::kBackupName;
    }
    void Write(const std::string& text) {
        std::ofstream out(BackupPath(app()), std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Read() {
        std::ifstream in(BackupPath(app()), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // On a desktop the backup beside the save is read at once.
    BackupOutcome Import() {
        std::optional<BackupOutcome> heard;
        ImportBackup(app(), [&](const BackupOutcome& outcome) { heard = outcome; });
        EXPECT_TRUE(heard.has_value()) << "a backup in the save folder is answered at once";
        return heard.value_or(BackupOutcome{});
    }
};

TEST_F(Backup, ADamagedOrForeignFileIsRefusedAndTheGameInPlayStays) {
    app().store().SetInt("days", 6);
    const auto saved = ExportBackup(app());
    ASSERT_TRUE(saved.ok) << saved.detail;
    EXPECT_EQ(saved.textKey, "backupSaved");
    EXPECT_EQ(saved.detail, BackupPath(app()).string());
    const std::string good = Read();
    ASSERT_NE(good.find("\"days\""), std::string::npos);
    app().store().SetInt("days", 9);
    const std::string refused[] = {
        good.substr(0, good.size() / 2),  // cut short
        "{\"a\": 1}",                     // some other program's JSON
        "{\"format\": \"quillory-save\", \"version\": 99, \"values\": {}}",  // a newer game
        std::string("\xff\xfe garbage", 10),
        "",
        good + std::string(quillory::kMaxBackupBytes, ' '),  // too large to be read at all
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(text.substr(0, 80));
        Write(text);
        const auto outcome = Import();
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.textKey, "backupRefused");
        EXPECT_EQ(app().store().GetInt("days"), 9);
    }
    // Not a file at all.
    std::filesystem::remove(BackupPath(app()));
    std::filesystem::create_directory(BackupPath(app()));
    EXPECT_EQ(Import().textKey, "backupRefused");
    EXPECT_EQ(app().store().GetInt("days"), 9);
    std::filesystem::remove(BackupPath(app()));
    EXPECT_EQ(Import().textKey, "backupMissing");

    // The good file brings the game back, written to the save at once.
    Write(good);
    const auto outcome = Import();
    EXPECT_TRUE(outcome.ok) << outcome.detail;
    EXPECT_EQ(app().store().GetInt("days"), 6);
    EXPECT_FALSE(app().store().dirty());
}

TEST_F(Backup, ANumberOutsideItsRangeIsMendedAsAtStart) {
    Write(R"({"format": "quillory-save", "version": 1, "values": {"darkmode": {"int": 7}}})");
    ASSERT_TRUE(Import().ok);
    EXPECT_EQ(app().store().GetInt("darkmode"), 1);
}

TEST_F(Backup, TheCalendarsDaysGoWithItAndComeBackAsTheyWere) {
    auto& store = app().store();
    quillory::RecordDayInSave(store, *engine::ParseDate("2027-03-01"), quillory::kDayPressed);
    quillory::RecordDayInSave(store, *engine::ParseDate("2027-03-03"), quillory::kDayOpened);
    const std::string kept = store.GetString("daysSeen");
    ASSERT_EQ(kept, "2027-03-01:31");
    ASSERT_TRUE(ExportBackup(app()).ok);
    ASSERT_NE(Read().find("\"daysSeen\": {\"text\":\"2027-03-01:31\"}"), std::string::npos)
        << Read();
    // The game goes on, and the clock was turned back once more.
    quillory::RecordDayInSave(store, *engine::ParseDate("2027-03-09"), quillory::kDayPressed);
    quillory::RecordDayInSave(store, *engine::ParseDate("2027-02-20"), quillory::kDayOpened);
    ASSERT_NE(store.GetString("daysSeen"), kept);
    ASSERT_TRUE(Import().ok);
    EXPECT_EQ(app().store().GetString("daysSeen"), kept);
    const quillory::DayHistory history = quillory::ReadDayHistory(app().store());
    EXPECT_TRUE(history.Pressed(*engine::ParseDate("2027-03-01")));
    EXPECT_TRUE(history.Opened(*engine::ParseDate("2027-03-03")));
    EXPECT_FALSE(history.Opened(*engine::ParseDate("2027-03-09")));

    // A backup from before the calendar has no days: brought back, there are none.
    Write(R"({"format": "quillory-save", "version": 1, "values": {"days": {"int": 6}}})");
    ASSERT_TRUE(Import().ok);
    EXPECT_TRUE(quillory::ReadDayHistory(app().store()).empty());
    EXPECT_EQ(app().store().GetString("daysSeen"), "");
}

// A device whose folders the player cannot see (a browser): the backup is a download, and
// the player picks the file to bring back, answered some frames later.
struct PickingDevice : engine::RecordingBackend {
    using RecordingBackend::RecordingBackend;
    std::string offered;
    std::uintmax_t askedAtMost = 0;
    std::function<void(engine::PickedFile)> pending;
    engine::OfferedFile OfferFile(const std::filesystem::path&, const std::string& name,
                                  const std::string& content) override {
        offered = content;
        return {engine::OfferedFile::Status::Downloaded, name, {}};
    }
    void PickFile(const std::filesystem::path&, const std::string&, std::uintmax_t maxBytes,
                  std::function<void(engine::PickedFile)> done) override {
        askedAtMost = maxBytes;
        pending = std::move(done);
    }
};

TEST_F(Backup, InABrowserItIsADownloadAndAPickedFileMeetsTheSameChecks) {
    auto owned = std::make_unique<PickingDevice>(app());
    PickingDevice& device = *owned;
    app().Service<engine::Platform>().SetBackend(std::move(owned));

    app().store().SetInt("days", 6);
    const auto saved = ExportBackup(app());
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.textKey, "backupDownloaded");
    EXPECT_EQ(saved.detail, "backup.json");
    EXPECT_FALSE(std::filesystem::exists(BackupPath(app()))) << "nothing beside the save";
    engine::StoreValues values;
    std::string reason;
    ASSERT_TRUE(engine::DecodeSave(device.offered, values, reason)) << reason;
    const std::string good = device.offered;
    app().store().SetInt("days", 9);

    using Status = engine::PickedFile::Status;
    const struct {
        Status status;
        std::string content;
        bool ok;
        int days;
    } cases[] = {
        {Status::Read, good.substr(0, good.size() / 2), false, 9},
        {Status::Read, "{\"a\": 1}", false, 9},
        {Status::Read, good + std::string(quillory::kMaxBackupBytes, ' '), false, 9},
        {Status::Refused, "", false, 9},  // the page found it too large before reading it
        {Status::Failed, "", false, 9},
        {Status::Read, good, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 80));
        std::optional<BackupOutcome> heard;
        ImportBackup(app(), [&](const BackupOutcome& outcome) { heard = outcome; });
        ASSERT_TRUE(device.pending);
        EXPECT_EQ(device.askedAtMost, 1u << 20);
        session->Frames(2);
        EXPECT_FALSE(heard.has_value()) << "nothing happens while the player chooses";
        EXPECT_EQ(app().store().GetInt("days"), 9);
        auto deliver = std::move(device.pending);
        device.pending = nullptr;
        deliver({c.status, c.content, "my-backup.json", "unreadable"});
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(heard->ok, c.ok);
        EXPECT_EQ(heard->textKey, c.ok ? "backupImported" : "backupRefused");
        EXPECT_EQ(app().store().GetInt("days"), c.days);
    }
    EXPECT_FALSE(app().store().dirty()) << "the backup is written as the save at once";
    session->Frames(2);
    EXPECT_EQ(app().store().GetInt("days"), 6);
}

}  // namespace
