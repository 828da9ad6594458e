#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/app.h"
#include "game/core/backup.h"
#include "tests/game/game_fixture.h"

namespace {

using quillory::BackupPath;
using quillory::ExportBackup;
using quillory::ImportBackup;

struct Backup : GameFixture {
    void Write(const std::string& text) {
        std::ofstream out(BackupPath(app()), std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Read() {
        std::ifstream in(BackupPath(app()), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(Backup, ADamagedOrForeignFileIsRefusedAndTheGameInPlayStays) {
    app().store().SetInt("days", 6);
    const auto saved = ExportBackup(app());
    ASSERT_TRUE(saved.ok) << saved.detail;
    const std::string good = Read();
    ASSERT_NE(good.find("\"days\""), std::string::npos);
    app().store().SetInt("days", 9);
    const std::string refused[] = {
        good.substr(0, good.size() / 2),  // cut short
        "{\"a\": 1}",                     // some other program's JSON
        "{\"format\": \"quillory-save\", \"version\": 99, \"values\": {}}",  // a newer game
        std::string("\xff\xfe garbage", 10),
        "",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(text);
        Write(text);
        const auto outcome = ImportBackup(app());
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.textKey, "backupRefused");
        EXPECT_EQ(app().store().GetInt("days"), 9);
    }
    // Not a file at all.
    std::filesystem::remove(BackupPath(app()));
    std::filesystem::create_directory(BackupPath(app()));
    EXPECT_EQ(ImportBackup(app()).textKey, "backupRefused");
    EXPECT_EQ(app().store().GetInt("days"), 9);
    std::filesystem::remove(BackupPath(app()));
    EXPECT_EQ(ImportBackup(app()).textKey, "backupMissing");

    // The good file brings the game back, written to the save at once.
    Write(good);
    const auto outcome = ImportBackup(app());
    EXPECT_TRUE(outcome.ok) << outcome.detail;
    EXPECT_EQ(app().store().GetInt("days"), 6);
    EXPECT_FALSE(app().store().dirty());
}

TEST_F(Backup, ANumberOutsideItsRangeIsMendedAsAtStart) {
    Write(R"({"format": "quillory-save", "version": 1, "values": {"darkmode": {"int": 7}}})");
    ASSERT_TRUE(ImportBackup(app()).ok);
    EXPECT_EQ(app().store().GetInt("darkmode"), 1);
}

}  // namespace
