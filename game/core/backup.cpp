/*
 * Turns the store into a backup text and a backup text back into the store. Export encodes a
 * snapshot and hands it to the platform; import asks the platform for a file and gives its text to
 * the restore step. Restoring checks, decodes and keeps the current game before it replaces
 * anything, so a return before that point leaves the store as it was. Only then is the store
 * replaced and mended, and the active scene loaded again.
 */
#include "game/core/backup.h"

#include <utility>

#include "engine/core/app.h"
#include "engine/platform/platform.h"
#include "engine/store/save_file.h"
#include "engine/store/save_format.h"
#include "engine/store/store.h"
#include "game/core/saved_ranges.h"

namespace quillory {

namespace {

// A store without a file gives an empty path, which RestoreBackup takes to mean that there is no
// place to keep the current game.
std::filesystem::path SaveFolder(engine::App& app) {
    const std::filesystem::path& save = app.store().file();
    return save.empty() ? std::filesystem::path() : save.parent_path();
}

BackupOutcome Refused(engine::App& app, const std::string& where, const std::string& reason) {
    app.log().Warning("backup refused: " + reason);
    app.events().Add("backup: refused " + where);
    return {false, "backupRefused", reason};
}

}  // namespace

BackupOutcome ExportBackup(engine::App& app) {
    engine::StoreValues values;
    for (auto& [key, value] : app.store().Snapshot()) values.emplace(key, value);
    const engine::OfferedFile offered = app.Service<engine::Platform>().OfferFile(
        SaveFolder(app), kBackupName, engine::EncodeSave(values));
    using Status = engine::OfferedFile::Status;
    switch (offered.status) {
        case Status::NoFolder:
            return {false, "backupNoFolder", "no save folder"};
        case Status::Failed:
            app.log().Warning("backup not written: " + offered.error);
            return {false, "backupWriteFailed", offered.error};
        case Status::Shared:  // a backup is offered as a file, never to a share sheet
        case Status::Downloaded:
            app.events().Add("backup: exported " + offered.where + " (download)");
            return {true, "backupDownloaded", offered.where};
        // Leaves the switch for the ending below, which reports a file written to disk.
        case Status::Written:
            break;
    }
    app.events().Add("backup: exported " + offered.where);
    return {true, "backupSaved", offered.where};
}

void ImportBackup(engine::App& app, std::function<void(const BackupOutcome&)> done) {
    // The callback may run long after this function has returned, so it owns `done` but only
    // refers to `app`, which must still exist by then.
    app.Service<engine::Platform>().PickFile(
        SaveFolder(app), kBackupName, kMaxBackupBytes,
        [&app, done = std::move(done)](engine::PickedFile picked) {
            using Status = engine::PickedFile::Status;
            BackupOutcome outcome;
            switch (picked.status) {
                case Status::NoFolder:
                    outcome = {false, "backupNoFolder", "no save folder"};
                    break;
                case Status::Missing:
                    outcome = {false, "backupMissing", picked.where};
                    break;
                case Status::Refused:
                    outcome = Refused(app, picked.where, picked.error);
                    break;
                case Status::Failed:
                    outcome = Refused(app, picked.where, "cannot be read: " + picked.error);
                    break;
                case Status::Read:
                    outcome = RestoreBackup(app, picked.content, picked.where);
                    break;
            }
            // After a successful restore this runs once LoadScene has already been called, so
            // `done` should not rely on objects of the scene that started the import.
            if (done) done(outcome);
        });
}

BackupOutcome RestoreBackup(engine::App& app, const std::string& text, const std::string& where) {
    // Checked here too because the text can come from any caller. Exactly 1048576 bytes still
    // pass; one more is refused.
    if (text.size() > kMaxBackupBytes)
        return Refused(app, where, "larger than " + std::to_string(kMaxBackupBytes) + " bytes");
    // Decoding fills a local set of values, so a text that fails halfway leaves the store alone.
    engine::StoreValues values;
    std::string reason;
    if (!engine::DecodeSave(text, values, reason))
        return Refused(app, where, reason.empty() ? "not a save" : reason);
    auto& store = app.store();
    // The game in play, as it is in memory now (the file may be a second behind).
    const std::filesystem::path folder = SaveFolder(app);
    // Stays empty without a save folder; the import then goes on with no copy kept, and the event,
    // the notice and the outcome carry no path.
    std::filesystem::path keptAs;
    if (!folder.empty()) {
        engine::StoreValues current;
        for (auto& [key, value] : store.Snapshot()) current.emplace(key, value);
        keptAs = folder / kBeforeImportName;
        // An error here ends the import while the store still holds the game in play.
        if (auto error = engine::save_file::WriteAtomically(keptAs, engine::EncodeSave(current))) {
            app.log().Warning("backup not imported: the game in play could not be kept (" +
                              *error + ")");
            return {false, "backupKeepFailed", *error};
        }
    }
    // The order matters: mending works on the imported values, and the flush comes after it so
    // that the file gets the mended numbers.
    store.ReplaceAll(std::move(values));
    MendSavedNumbers(store, [&app](const std::string& line) { app.log().Warning(line); });
    store.Flush();
    app.events().Add("backup: imported " + where +
                     (keptAs.empty() ? std::string() : ", the game before kept as " + keptAs.string()));
    // Filled before the scene is loaded, so the screen that starts again can find it.
    auto& notice = app.Service<ImportNotice>();
    notice.pending = true;
    notice.keptAs = keptAs.string();
    // Every controller reads the save again from the start, as after a launch.
    app.LoadScene(app.activeSceneName());
    return {true, "backupImported", keptAs.string()};
}

}  // namespace quillory
