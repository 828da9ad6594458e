#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The few file operations the save store needs, kept apart so another platform can put them on
// its own storage.
namespace engine::save_file {

// Absent: no file. Read: `text` holds it. NotAFile: something that can never be a save is
// there (a pipe, folder, device or link, or a file larger than asked for), and nothing of it
// was read. Failed: it could not be read this time (no permission, an input error), which
// says nothing about the file itself.
enum class ReadResult { Absent, Read, NotAFile, Failed };

// Reads the whole file into `text`; on NotAFile and Failed, `error` says why. Only a regular
// file of at most `maxBytes` is read: a pipe, folder, device or link (even to a file) is
// refused at once, without blocking, and a larger file before a byte of it is held.
ReadResult Read(const std::filesystem::path& file, std::string& text, std::string& error,
                std::uintmax_t maxBytes);

// Replaces `file` with `text` so that a crash at any moment leaves either the old or the new
// file: a temporary file beside it ("<file>.tmp") is written and synced, renamed over it, and
// the folder is synced. The temporary file is always made anew: whatever stood at its name (a
// stale one, or a link planted there) is removed first, itself and not what it points to, and
// the new one is created only where nothing is, so no write ever lands on another file.
// Creates the folder when needed. Returns the reason on failure, and the system's error
// number in `cause` when one is given.
std::optional<std::string> WriteAtomically(const std::filesystem::path& file,
                                           const std::string& text, int* cause = nullptr);

// The file a save at `file` is read from and written to: the target when `file` is a link to
// a regular file (so a save kept elsewhere through a link stays there and the link stays a
// link), else `file` itself.
std::filesystem::path ThroughLink(const std::filesystem::path& file);

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time), adding "-1", "-2", ... when
// that name is taken, so an earlier copy is never overwritten. Returns the new path, or nullopt
// with the reason in `error`.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace engine::save_file
