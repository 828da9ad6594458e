/*
 * Keeps typed values in memory and lets a save file follow behind. Setters go through Put, which
 * marks the store dirty and announces the change; Tick and Flush then hand a dirty, writable store
 * to Write, which encodes all values and replaces the file. Open must come before anything can be
 * saved, since writable_ starts false, and a failed read or a lost lock turns it off again.
 * Trouble and warnings report what went wrong without stopping play.
 */
#include "engine/store/store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/store/save_file.h"
#include "engine/store/save_format.h"

namespace engine {

namespace {

// Spaces out failed attempts as well as successful ones, since Tick counts attempts.
constexpr double kSecondsBetweenWrites = 1.0;

bool Same(int32_t held, int32_t value) {
    return held == value;
}
// Compares bits because NaN never equals itself under ==; setting the same NaN every frame would
// otherwise keep the store dirty.
bool Same(float held, float value) {
    return std::memcmp(&held, &value, sizeof held) == 0;
}
bool Same(const std::string& held, std::string_view value) {
    return held == value;
}

}  // namespace

// A `cause` of 0, the value Write starts with, falls to Failed.
SaveTrouble TroubleOfWriteError(int cause) {
    switch (cause) {
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveTrouble::Unwritable;
        case ENOSPC:
        case EDQUOT:
            return SaveTrouble::Full;
        default:
            return SaveTrouble::Failed;
    }
}

Store::Store(WarningHandler on_warning) : on_warning_(std::move(on_warning)) {}

void Store::SetWarningHandler(WarningHandler on_warning) {
    on_warning_ = std::move(on_warning);
}

void Store::SetChangeHandler(std::function<void()> on_change) {
    on_change_ = std::move(on_change);
}

void Store::SetTroubleHandler(std::function<void()> on_trouble) {
    on_trouble_ = std::move(on_trouble);
}

void Store::SetWriteCheck(WriteCheck check) {
    write_check_ = std::move(check);
}

// The field is set before the handler runs, so a handler that reads trouble() sees the new state.
// Repeating the current trouble calls nobody.
void Store::SetTrouble(SaveTrouble trouble) {
    if (trouble_ == trouble) return;
    trouble_ = trouble;
    if (on_trouble_) on_trouble_();
}

// The revision grows before the handler runs, so a handler comparing revisions sees that its copy
// is stale.
void Store::Changed() {
    ++revision_;
    if (on_change_) on_change_();
}

// Counts as a change even when the new values equal the old ones; there is no comparison as in
// Put.
void Store::ReplaceAll(StoreValues values) {
    values_ = std::move(values);
    dirty_ = true;
    Changed();
}

void Store::Open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    Changed();
    dirty_ = false;
    writable_ = true;
    // Forgetting the last attempt lets the first change in the new file be written at the next
    // Tick without a wait.
    last_attempt_.reset();
    last_failure_.clear();
    SetTrouble(SaveTrouble::None);

    // A link to a save is followed for reading and writing alike; a link to anything else
    // fails to read below like any damaged file and is itself kept aside.
    real_ = save_file::ThroughLink(file_);
    std::string text;
    std::string error;
    // Absent and a good decode return at once. NotAFile and a failed decode break out to the move
    // aside below, while Failed returns before it, so an unreadable file is never renamed.
    switch (save_file::Read(real_, text, error, kMaxSaveBytes)) {
        case save_file::ReadResult::Absent:
            return;
        case save_file::ReadResult::Read:
            // A failed decode leaves values_ empty, as cleared above.
            if (DecodeSave(text, values_, error)) return;
            break;
        case save_file::ReadResult::NotAFile:
            break;
        case save_file::ReadResult::Failed:
            // Nothing is known to be wrong with the file itself: it stays as it is, and so
            // that nothing is written over it, this session plays without saving.
            writable_ = false;
            SetTrouble(SaveTrouble::Unreadable);
            Warn("save file " + file_.string() + " could not be read (" + error +
                 "); left as it is, playing without saving");
            return;
    }
    std::string move_error;
    // After a successful move writable_ stays true and dirty_ false, so a fresh file appears only
    // once something changes.
    if (const auto aside = save_file::MoveAside(real_, move_error)) {
        Warn("save file " + file_.string() + " could not be read (" + error + "); kept as " +
             aside->filename().string() + ", starting with a fresh save");
    } else {
        // The damaged file is still at its path, and a write would destroy the only copy.
        writable_ = false;
        SetTrouble(SaveTrouble::Unreadable);
        Warn("save file " + file_.string() + " could not be read (" + error +
             ") and could not be kept aside (" + move_error +
             "); starting with a fresh save that will not be saved");
    }
}

// Null means either that the key is missing or that it holds another type; the getters turn both
// into the type's zero.
template <typename T>
const T* Store::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t Store::GetInt(std::string_view key) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : 0;
}

bool Store::HasInt(std::string_view key) const {
    return Find<int32_t>(key) != nullptr;
}

float Store::GetFloat(std::string_view key) const {
    const float* value = Find<float>(key);
    return value ? *value : 0.0f;
}

// Returns a reference, not a copy: to the stored text, which a later write to the key or Open can
// change or end, or to a shared empty string that outlives the call.
const std::string& Store::GetString(std::string_view key) const {
    static const std::string kEmpty;
    const std::string* value = Find<std::string>(key);
    return value ? *value : kEmpty;
}

// Three cases: a new key is added, a value of the same type is compared and then assigned, and
// another type is replaced. Only an equal value of the same type returns early, so SetFloat(key,
// 0.0f) over an int 0 is still a change.
template <typename T, typename V>
void Store::Put(std::string_view key, const V& value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), StoreValue(std::in_place_type<T>, value));
    } else if (T* held = std::get_if<T>(&it->second)) {
        if (Same(*held, value)) return;
        *held = value;  // keeps a text's buffer when the new one fits
    } else {
        it->second.template emplace<T>(value);
    }
    dirty_ = true;
    Changed();
}

void Store::SetInt(std::string_view key, int32_t value) {
    Put<int32_t>(key, value);
}
void Store::SetFloat(std::string_view key, float value) {
    Put<float>(key, value);
}
void Store::SetString(std::string_view key, std::string_view value) {
    Put<std::string>(key, value);
}

// With an attempt at 10.0, a Tick at 10.4 does nothing and one at 11.0 writes. The time is noted
// before Write, so a failing disk is also tried only once a second.
void Store::Tick(double seconds_now) {
    if (!dirty_ || !writable_) return;
    if (last_attempt_ && seconds_now - *last_attempt_ < kSecondsBetweenWrites) return;
    last_attempt_ = seconds_now;
    Write();
}

// Mirrors Tick's conditions and must change with them. An attempt at 10.0 gives 11.0; with no
// attempt yet, 0.0 stands for due already.
std::optional<double> Store::NextWriteDue() const {
    if (!dirty_ || !writable_) return std::nullopt;
    return last_attempt_ ? *last_attempt_ + kSecondsBetweenWrites : 0.0;
}

// Ignores the spacing and leaves last_attempt_ alone. With nothing to write it returns true, even
// when the store is not writable.
bool Store::Flush() {
    if (dirty_ && writable_) Write();
    return !dirty_;
}

// Callers make sure the store is dirty and writable. The check comes before the file is touched,
// and a lost lock leaves dirty_ set, so Flush keeps returning false.
void Store::Write() {
    if (write_check_) {
        if (const auto lost = write_check_()) {
            // Another game may be playing on this save now: whatever this one wrote would
            // undo that game's progress.
            writable_ = false;
            SetTrouble(SaveTrouble::LockLost);
            Warn("stopped saving: " + *lost);
            return;
        }
    }
    int cause = 0;
    const std::optional<std::string> error =
        save_file::WriteAtomically(real_, EncodeSave(values_), &cause);
    if (!error) {
        dirty_ = false;
        ++writes_;
        // Cleared so that the same failure, coming back after a good write, is warned about again.
        last_failure_.clear();
        SetTrouble(SaveTrouble::None);
        return;
    }
    // Set before the repeat test below, so the trouble stays current even when the warning is held
    // back. dirty_ remains true, which is what makes Tick try again.
    SetTrouble(TroubleOfWriteError(cause));
    // A full disk fails the same way every second; say so once until it recovers.
    if (*error == last_failure_) return;
    last_failure_ = *error;
    Warn("could not save (" + *error + "); will try again");
}

// Copies every entry, so the result stays as it is when the store changes later.
std::vector<std::pair<std::string, StoreValue>> Store::Snapshot() const {
    return {values_.begin(), values_.end()};
}

void Store::Warn(const std::string& text) const {
    if (on_warning_) {
        on_warning_(text);
    } else {
        std::fprintf(stderr, "warning: %s\n", text.c_str());
    }
}

}  // namespace engine
