#include "game/core/backup.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/app.h"
#include "engine/store/save_file.h"
#include "engine/store/save_format.h"
#include "engine/store/store.h"
#include "game/core/saved_ranges.h"

namespace quillory {

namespace {

// Far beyond any save of this game; a larger file is not read into memory at all.
constexpr std::uintmax_t kMaxBackupBytes = 1 << 20;

}  // namespace

std::filesystem::path BackupPath(engine::App& app) {
    const std::filesystem::path& save = app.store().file();
    if (save.empty()) return {};
    return save.parent_path() / "backup.json";
}

BackupOutcome ExportBackup(engine::App& app) {
    const std::filesystem::path path = BackupPath(app);
    if (path.empty()) return {false, "backupNoFolder", "no save folder"};
    engine::StoreValues values;
    for (auto& [key, value] : app.store().Snapshot()) values.emplace(key, value);
    if (auto error = engine::save_file::WriteAtomically(path, engine::EncodeSave(values))) {
        app.log().Warning("backup not written: " + *error);
        return {false, "backupWriteFailed", *error};
    }
    app.events().Add("backup: exported " + path.string());
    return {true, "backupSaved", path.string()};
}

BackupOutcome ImportBackup(engine::App& app) {
    const std::filesystem::path path = BackupPath(app);
    if (path.empty()) return {false, "backupNoFolder", "no save folder"};
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return {false, "backupMissing", path.string()};
    const auto size = std::filesystem::file_size(path, error);
    if (!std::filesystem::is_regular_file(status) || error || size > kMaxBackupBytes) {
        app.events().Add("backup: refused " + path.string());
        return {false, "backupRefused", "not a regular file of a save's size"};
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::StoreValues values;
    std::string reason;
    if (!in.good() && !in.eof()) reason = "cannot be read";
    if (reason.empty() && !engine::DecodeSave(text, values, reason) && reason.empty())
        reason = "not a save";
    if (!reason.empty()) {
        app.log().Warning("backup refused: " + reason);
        app.events().Add("backup: refused " + path.string());
        return {false, "backupRefused", reason};
    }
    auto& store = app.store();
    store.ReplaceAll(std::move(values));
    MendSavedNumbers(store, [&app](const std::string& line) { app.log().Warning(line); });
    store.Flush();
    app.events().Add("backup: imported " + path.string());
    // Every controller reads the save again from the start, as after a launch.
    app.LoadScene(app.activeSceneName());
    return {true, "backupImported", path.string()};
}

}  // namespace quillory
