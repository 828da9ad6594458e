/*
 * Guards a save folder with a non-blocking exclusive flock on "save.lock", held for as long as the
 * SaveFolderLock object owns the open descriptor. Acquire hands out the object only once the lock
 * is taken, and Lost later compares that descriptor with whatever the path now names.
 */
#include "engine/store/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::unique_ptr<SaveFolderLock> SaveFolderLock::Acquire(const std::filesystem::path& folder,
                                                        Outcome& outcome, std::string& error) {
    // Set first, so the early returns need only fill in `error`.
    outcome = Outcome::Failed;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the save folder " + folder.string() + ": " + ec.message();
        return nullptr;
    }
    const std::filesystem::path file = folder / "save.lock";
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would
    // hold the lock after the game ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // A lock of its own open file, so it conflicts even with another lock of this process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            outcome = Outcome::Busy;
            error = "another game holds " + file.string();
        } else {
            error = "cannot lock " + file.string() + ": " + std::strerror(cause);
        }
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(fd, file));
}

std::optional<std::string> SaveFolderLock::Lost() const {
    struct stat held {};
    struct stat there {};
    if (::fstat(fd_, &held) != 0) return "cannot look at the lock " + file_.string();
    if (::stat(file_.c_str(), &there) != 0) {
        if (errno == ENOENT) return file_.string() + " was removed while the game ran";
        return "cannot look at " + file_.string() + ": " + std::strerror(errno);
    }
    // Device and inode together identify a file, so a new file under the same name is noticed.
    if (held.st_dev != there.st_dev || held.st_ino != there.st_ino)
        return file_.string() + " was replaced while the game ran";
    return std::nullopt;
}

SaveFolderLock::~SaveFolderLock() {
    ::close(fd_);  // closing the last descriptor of the file drops the lock
}

}  // namespace engine
