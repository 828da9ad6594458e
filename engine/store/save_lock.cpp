#include "engine/store/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::unique_ptr<SaveFolderLock> SaveFolderLock::Acquire(const std::filesystem::path& folder,
                                                        Outcome& outcome, std::string& error) {
    outcome = Outcome::Failed;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the save folder " + folder.string() + ": " + ec.message();
        return nullptr;
    }
    const std::filesystem::path file = folder / "save.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // A lock of its own open file, so it conflicts even with another lock of this process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
    return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(fd));
}

SaveFolderLock::~SaveFolderLock() {
    ::close(fd_);  // closing the last descriptor of the file drops the lock
}

}  // namespace engine
