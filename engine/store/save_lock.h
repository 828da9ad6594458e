#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// One running game per save folder. Two games on one folder would each write their own state
// over the other's at their next change, and one run would be lost; so a game holds this lock
// on "save.lock" in the folder while it runs. The system drops the lock when the process ends,
// however it ends, so a crash leaves nothing to clean up.
class SaveFolderLock {
public:
    enum class Outcome { Held, Busy, Failed };

    // Takes the lock, making the folder when needed. Busy: another running game holds it.
    // Failed: the folder or its lock file cannot be used; `error` says why.
    static std::unique_ptr<SaveFolderLock> Acquire(const std::filesystem::path& folder,
                                                   Outcome& outcome, std::string& error);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Whether the lock still guards the folder: the file locked is still the one at
    // "save.lock". When that was removed or replaced, a second game can lock the new one and
    // play on the same save; the reason says which. Cheap enough for every write.
    std::optional<std::string> Lost() const;

private:
    SaveFolderLock(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
    int fd_;
    std::filesystem::path file_;
};

}  // namespace engine
