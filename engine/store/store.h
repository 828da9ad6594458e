#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/value.h"

namespace engine {

// Why the save is not being written, as the player would be told.
enum class SaveTrouble {
    None,        // every change reaches the file
    Unwritable,  // the folder or file refuses writes (read-only, no permission)
    Full,        // no room left on the disk
    LockLost,    // this game no longer holds its save folder: another may be using it
    Unreadable,  // the save could not be read, so it is left alone and nothing is written
    Failed,      // any other failure to write
};

// The trouble a failed write with the system's error number `cause` (errno) is.
SaveTrouble TroubleOfWriteError(int cause);

// The game's key-value save store. Reads and writes are in memory and visible at once; the file
// follows behind: Tick writes it when something changed, at most about once a second, and
// Flush writes it at once (on pause and quit); nothing is written on destruction, just as a
// killed process writes nothing. Main thread only.
//
// Every key holds one typed value. A key that was never written reads as the zero of the type
// asked for (0, 0.0f, ""), and so does a key that holds another type: an int read as a float
// is 0.0f. Writing a key with another type replaces its value and type.
class Store {
public:
    using WarningHandler = std::function<void(const std::string&)>;

    // Without a handler, warnings go to standard error.
    explicit Store(WarningHandler on_warning = {});
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void SetWarningHandler(WarningHandler on_warning);

    // Replaces the values in memory with those of `file`; an absent file is a fresh, empty
    // store. A file that is no save (it was read and does not decode, it was written by a
    // newer version of the game, it is larger than kMaxSaveBytes, or it is no regular file) is
    // renamed to "<file>.corrupt-<local time>[-N]", never overwriting an earlier one, and the
    // store starts empty with a warning. A file that cannot be read just now (no permission,
    // an input error) is left as it is: the store starts empty and writes nothing this
    // session (trouble Unreadable), so the save is there again once it can be read. Should
    // even the rename fail, the file is left alone the same way. Changes not yet written to
    // an earlier file are dropped. Until Open is called the store is in memory only.
    //
    // Only a regular file is read (a pipe or device there never blocks the start; it counts as
    // no save). When `file` is a link to a regular file, the save is read from and written
    // to that target, and the link stays; a link to anything else is no save.
    void Open(std::filesystem::path file);
    const std::filesystem::path& file() const { return file_; }

    int32_t GetInt(std::string_view key) const;
    // The key holds an int (a setting the player chose, as against one never touched).
    bool HasInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    const std::string& GetString(std::string_view key) const;

    // A write of the value the key already holds, with the same type, changes nothing and marks
    // nothing; floats count as the same only when bit for bit equal (so 0.0f replaces -0.0f,
    // and storing the same NaN again is no change).
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes the file when it is behind and the last attempt was at least a second ago.
    // `seconds_now` is any steady clock in seconds (the frame loop's).
    void Tick(double seconds_now);
    // Writes the file now when it is behind. False when it is still behind afterwards (the
    // write failed, or there is no file to write).
    bool Flush();

    // When the next Tick will write (on the clock Tick is given), if the file is behind.
    std::optional<double> NextWriteDue() const;
    // The file is behind memory. A failed write warns and leaves it dirty for the next Tick.
    bool dirty() const { return dirty_; }
    // Completed file writes since construction.
    int writes() const { return writes_; }
    // Grows with every change to the values (a write that changes nothing leaves it): a reader
    // that saw this number reads the same values while it stays.
    std::uint64_t revision() const { return revision_; }
    // Called after every such change (null: nobody).
    void SetChangeHandler(std::function<void()> on_change);

    // Why changes are not reaching the file now; None again after the next write that works.
    SaveTrouble trouble() const { return trouble_; }
    // Called whenever trouble() changes (null: nobody).
    void SetTroubleHandler(std::function<void()> on_trouble);
    // Asked before every write: a reason means this game may no longer write its save (it
    // lost its hold on the folder), and the store then writes nothing more this session.
    using WriteCheck = std::function<std::optional<std::string>()>;
    void SetWriteCheck(WriteCheck check);

    // Replaces every value at once (a backup brought back), to be written at the next Tick.
    void ReplaceAll(StoreValues values);

    // Every key with its value, sorted by key.
    std::vector<std::pair<std::string, StoreValue>> Snapshot() const;

private:
    template <typename T, typename V>
    void Put(std::string_view key, const V& value);
    template <typename T>
    const T* Find(std::string_view key) const;
    void Write();
    void Warn(const std::string& text) const;
    void Changed();
    void SetTrouble(SaveTrouble trouble);

    StoreValues values_;
    std::filesystem::path file_;
    std::filesystem::path real_;  // file_, or the file a link at file_ points to
    WarningHandler on_warning_;
    std::function<void()> on_change_;
    std::function<void()> on_trouble_;
    WriteCheck write_check_;
    SaveTrouble trouble_ = SaveTrouble::None;
    bool dirty_ = false;
    bool writable_ = false;
    int writes_ = 0;
    std::uint64_t revision_ = 0;
    std::optional<double> last_attempt_;
    std::string last_failure_;
};

inline constexpr const char* kSaveFileName = "save.json";
// Far beyond any save a game writes; a larger file is no save and is not read into memory.
inline constexpr std::uintmax_t kMaxSaveBytes = 16u << 20;

}  // namespace engine
