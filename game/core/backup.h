#pragma once

#include <filesystem>
#include <string>

namespace engine {
class App;
}

namespace quillory {

// The whole save as one file the player can keep: "backup.json" beside the save, in the save's
// own format. Bringing it back reads it exactly as a save is read at start; anything else
// (damaged, from another program, from a newer game, too large, no regular file) is refused
// and the progress in play stays as it is.
struct BackupOutcome {
    bool ok = false;
    std::string textKey;  // the line to show the player
    std::string detail;   // for the log
};

// Empty while the game has no save folder.
std::filesystem::path BackupPath(engine::App& app);
BackupOutcome ExportBackup(engine::App& app);
// On success the backup is the save at once: written, and the main scene started again on it.
BackupOutcome ImportBackup(engine::App& app);

}  // namespace quillory
