/*
 * Loads a whole file into a string under a size limit, and replaces a file so that its name leads
 * to either the old contents or the new, not to a half-written mix. A write goes to a sibling
 * file, is synced, renamed over the target, and then the folder is synced so the rename lasts too.
 * Renaming replaces a link rather than its target, so a caller that wants to keep a link resolves
 * the path with ThroughLink first. Failures come back as one line of text; nothing is kept between
 * calls.
 */
#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace engine::save_file {

namespace {

// The error number is an argument, so the text can still be built after later calls have changed
// errno.
std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::generic_category().message(error);
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    // Takes ownership of fd. A negative one, from a failed open, is accepted and not closed.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, and the second close could hit a descriptor opened
    // in between.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing can report a late write error, so the writer closes explicitly.
    int Close() {
        const int result = ::close(fd_);
        // Cleared even when close failed, so the destructor does not close the number again.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write may take fewer bytes than offered: if 4096 of 10000 are taken, the next call offers the
// 5904 from offset 4096. Empty text succeeds without a write. On false, errno is still the one
// write set.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Describes the failure and keeps its error number for the caller.
std::string Failure(int* cause, const std::string& what, const std::filesystem::path& path,
                    int error) {
    if (cause) *cause = error;
    return Describe(what, path, error);
}

// On failure a partial file may stay behind; WriteAtomically removes it.
std::optional<std::string> WriteTemporary(const std::filesystem::path& temporary,
                                          const std::string& text, int* cause) {
    // unlink removes a link itself, never its target; O_EXCL with O_NOFOLLOW then refuses
    // anything that appeared at the name since.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return Failure(cause, "cannot remove the stale", temporary, errno);
    FileDescriptor fd(::open(temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) return Failure(cause, "cannot create", temporary, errno);
    if (!WriteAll(fd.get(), text)) return Failure(cause, "cannot write", temporary, errno);
    // Must come before the caller's rename: otherwise a power cut could leave the final name on a
    // file whose data never reached the disk.
    if (::fsync(fd.get()) != 0) return Failure(cause, "cannot sync", temporary, errno);
    if (fd.Close() != 0) return Failure(cause, "cannot close", temporary, errno);
    return std::nullopt;
}

// A rename changes the folder, not the file, so syncing the file alone does not make it durable.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder, int* cause) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return Failure(cause, "cannot open folder", folder, errno);
    // EINVAL: the file system cannot sync folders; the rename is then as durable as it gets.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return Failure(cause, "cannot sync folder", folder, errno);
    }
    return std::nullopt;
}

// Local time can repeat, within a second or when clocks go back, so MoveAside still has to check
// that the name is free.
std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "unknown-time";
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    }
    return stamp;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a link";
    return "not a regular file";
}

}  // namespace

// Only ReadResult::Read makes text usable: early failures leave its old contents, and a failed
// read may leave part of the file. An empty file is a successful read, and Absent sets no error.
ReadResult Read(const std::filesystem::path& file, std::string& text, std::string& error,
                std::uintmax_t maxBytes) {
    // Only a regular file is a save: a pipe would block the start for ever, a device could
    // read without end. Look before opening, and open without blocking or following a link,
    // so nothing put there between the look and the open can block either.
    struct stat seen {};
    if (::lstat(file.c_str(), &seen) != 0) {
        if (errno == ENOENT) return ReadResult::Absent;
        error = Describe("cannot look at", file, errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(seen.st_mode)) {
        error = file.string() + " is " + KindOf(seen.st_mode);
        return ReadResult::NotAFile;
    }
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (fd.get() < 0) {
        if (errno == ENOENT) return ReadResult::Absent;
        // Swapped for a link since the look: no save, and nothing was read.
        if (errno == ELOOP) {
            error = file.string() + " is a link";
            return ReadResult::NotAFile;
        }
        error = Describe("cannot open", file, errno);
        return ReadResult::Failed;
    }
    struct stat opened {};
    // Asks about the opened descriptor, not the name, so this answer holds for the very file that
    // is read below.
    if (::fstat(fd.get(), &opened) != 0) {
        error = Describe("cannot look at", file, errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(opened.st_mode)) {
        error = file.string() + " is " + KindOf(opened.st_mode);
        return ReadResult::NotAFile;
    }
    // A file of exactly maxBytes is accepted; one byte more ends here, with the part already read
    // dropped.
    const auto tooLarge = [&] {
        error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        text.clear();
        return ReadResult::NotAFile;
    };
    if (opened.st_size < 0 || static_cast<std::uintmax_t>(opened.st_size) > maxBytes)
        return tooLarge();
    text.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return ReadResult::Read;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Describe("cannot read", file, errno);
            return ReadResult::Failed;
        }
        // It may grow while it is read.
        if (text.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();
        text.append(buffer, static_cast<size_t>(n));
    }
}

std::optional<std::string> WriteAtomically(const std::filesystem::path& file,
                                           const std::string& text, int* cause) {
    if (cause) *cause = 0;
    std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent, which can be neither created nor opened.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (cause) *cause = ec.value();
        return "cannot create folder " + folder.string() + ": " + ec.message();
    }

    std::filesystem::path temporary = file;
    // Appended to the full name, so "a.json" becomes "a.json.tmp" in the same folder; rename
    // cannot cross file systems.
    temporary += ".tmp";
    if (auto error = WriteTemporary(temporary, text, cause)) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(cause, "cannot rename over", file, error);
    }
    // An error from here means the new contents are already in place but may not survive a power
    // cut.
    return SyncFolder(folder, cause);
}

// Follows a chain of links to its end. A dangling link, or one to something other than a regular
// file, gives back the path unchanged.
std::filesystem::path ThroughLink(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(file, ec)) return file;
    const std::filesystem::path target = std::filesystem::canonical(file, ec);
    if (ec || !std::filesystem::is_regular_file(target, ec)) return file;
    return target;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error) {
    const std::string base = file.string() + ".corrupt-" + LocalTimeStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    // Tries the base name, then "-1", "-2" and so on, because rename would silently replace an
    // existing file. symlink_status makes a dangling link count as taken too.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = base + '-' + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = "cannot rename " + file.string() + " to " + aside.string() + ": " + ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine::save_file
