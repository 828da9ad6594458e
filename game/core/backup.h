#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class App;
}

namespace quillory {

// The whole save as one file the player can keep, "backup.json", in the save's own format:
// beside the save on a desktop, a download in a browser (the platform's OfferFile and
// PickFile). Bringing it back reads it exactly as a save is read at start; anything else
// (damaged, from another program, from a newer game, too large, no regular file) is refused
// and the progress in play stays as it is.
struct BackupOutcome {
    bool ok = false;
    std::string textKey;  // the line to show the player
    std::string detail;   // for the log, and the {path} of the line
};

inline constexpr const char* kBackupName = "backup.json";
// The game a backup replaced, beside the save in the save's format (itself a backup that can
// be brought back by renaming it); only the newest is kept.
inline constexpr const char* kBeforeImportName = "save.before-import.json";

// What the main screen tells the player once it has started again on a backup brought back:
// where the game it replaced was kept. An App service, so it outlives the scene load.
struct ImportNotice {
    bool pending = false;
    std::string keptAs;
};
// Far beyond any save of this game; a larger file is not read into memory at all.
inline constexpr std::uintmax_t kMaxBackupBytes = 1 << 20;

BackupOutcome ExportBackup(engine::App& app);
// Asks the platform for the backup and brings it back; `done` hears how it went, at once on a
// desktop, once the player has picked a file in a browser (never when the player gave up).
// On success the game in play is first kept as kBeforeImportName (when that cannot be
// written nothing is replaced), then the backup is the save at once: written, the main scene
// started again on it, and an ImportNotice left for it.
void ImportBackup(engine::App& app, std::function<void(const BackupOutcome&)> done);
// The part after the file was read, the same wherever it came from: `where` names it in the
// log.
BackupOutcome RestoreBackup(engine::App& app, const std::string& text, const std::string& where);

}  // namespace quillory
