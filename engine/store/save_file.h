#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The few file operations the save store needs, kept apart so another platform can put them on
// its own storage.
namespace engine::save_file {

enum class ReadResult { Absent, Read, Failed };

// Reads the whole file into `text`; on Failed, `error` says why. Only a regular file is read:
// a pipe, folder, device or link (even to a file) fails at once, without blocking.
ReadResult Read(const std::filesystem::path& file, std::string& text, std::string& error);

// Replaces `file` with `text` so that a crash at any moment leaves either the old or the new
// file: a temporary file beside it is written and synced, renamed over it, and the folder is
// synced. Creates the folder when needed. Returns the reason on failure.
std::optional<std::string> WriteAtomically(const std::filesystem::path& file,
                                           const std::string& text);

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
