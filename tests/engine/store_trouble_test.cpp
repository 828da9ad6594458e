// The save when the disk or the folder works against it: links planted where the writer makes
// its temporary file, a save too large to be one, a save that cannot be read just now, a
// folder that refuses writes, a lock file removed under a running game.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/store/save_file.h"
#include "engine/store/save_lock.h"
#include "engine/store/store.h"
#include "tests/engine/store_test_dir.h"

namespace engine {
namespace {

using Warnings = StoreWarnings;

// Folders and files are checked for permission even when the tests run as root (as they do
// in CI): this thread gives up the capabilities that would override the checks while the
// object lives.
class PermissionsCount {
public:
    // Reads the thread's capabilities, then sets them again without the two that override file
    // permissions. Only the effective set is reduced: they stay in the permitted set, which is
    // what allows the destructor to raise them again. If either call fails, dropped_ stays false.
    PermissionsCount() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    PermissionsCount(const PermissionsCount&) = delete;
    PermissionsCount& operator=(const PermissionsCount&) = delete;
    ~PermissionsCount() {
        // Puts back the sets as they were read, and only if they were really changed; saved_ could
        // otherwise be all zeros.
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }

private:
    // The 0 is the process id and means the calling thread. This version of the interface splits
    // the sets over two 32-bit structs, hence the arrays of two.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// Takes what goes inside the values object, without its braces: Save("") is a valid save with no
// values.
std::string Save(const std::string& values) {
    return R"({"format":"quillory-save","version":1,"values":{)" + values + "}}";
}

// Opening the temporary name plainly would follow the link and empty the file it points to. Both
// ways of writing are tried, the store's flush and WriteFileInFolder.
TEST(SaveTemporaryFile, ALinkPlantedAtItsNameIsRemovedAndItsTargetLeftAlone) {
    // The store's own save and a backup written into the folder share the writer.
    for (const char* name : {"save.json", "backup.json"}) {
        SCOPED_TRACE(name);
        StoreTestDir dir;
        const auto victim = dir.path() / "victim.txt";
        WriteWholeFile(victim, "the player's own file");
        // The temporary name is the final name with ".tmp" added, so the link has to sit exactly
        // there to be in the way.
        std::filesystem::create_symlink(victim, dir.path() / (std::string(name) + ".tmp"));

        if (std::string(name) == "save.json") {
            Store store;
            store.Open(dir.File());
            store.SetInt("days", 4);
            ASSERT_TRUE(store.Flush());
        } else {
            const OfferedFile written = WriteFileInFolder(dir.path(), name, Save(""));
            ASSERT_EQ(written.status, OfferedFile::Status::Written) << written.error;
        }
        EXPECT_EQ(ReadWholeFile(victim), "the player's own file");
        // Looks at the link itself: a plain exists() would follow it and answer for the target
        // instead.
        EXPECT_FALSE(std::filesystem::exists(
            std::filesystem::symlink_status(dir.path() / (std::string(name) + ".tmp"))));
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(dir.path() / name)));
    }
}

// The leftover is far longer than the new save. Written over without being cut, its tail of x
// would follow the JSON and the reload would fail.
TEST(SaveTemporaryFile, AStaleOneIsReplaced) {
    StoreTestDir dir;
    WriteWholeFile(dir.path() / "save.json.tmp", std::string(100000, 'x'));
    Store store;
    store.Open(dir.File());
    store.SetInt("days", 4);
    ASSERT_TRUE(store.Flush());
    Store reloaded;
    reloaded.Open(dir.File());
    EXPECT_EQ(reloaded.GetInt("days"), 4);
    // The temporary file ends up as the save, so the folder holds nothing else afterwards.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.json"});
}

// The filler text alone has kMaxSaveBytes characters, so the file as a whole is over the cap. Size
// is the sole reason to refuse it, which the warning has to say.
TEST(SaveSize, ASaveLargerThanTheCapIsSetAsideUnreadEvenWhenItWouldDecode) {
    StoreTestDir dir;
    // A well-formed save, only far too large to be one this game wrote.
    const std::string text =
        Save(R"("days":{"int":3},"note":{"text":")" + std::string(kMaxSaveBytes, 'a') + "\"}");
    WriteWholeFile(dir.File(), text);
    Warnings warnings;
    Store store(warnings.Handler());
    store.Open(dir.File());
    EXPECT_EQ(store.GetInt("days"), 0);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("larger than"), std::string::npos) << warnings.lines[0];
    const auto names = dir.Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("save.json.corrupt-", 0), 0u) << names[0];
    // Setting a file aside is finished once it is done: it is no lasting trouble and does not stop
    // later saves.
    EXPECT_EQ(store.trouble(), SaveTrouble::None);
    store.SetInt("days", 1);
    EXPECT_TRUE(store.Flush());
}

// The cap itself is still allowed. Together with the test above, this fixes the comparison as
// "larger than", not "at least".
TEST(SaveSize, ASaveOfExactlyTheCapLoads) {
    StoreTestDir dir;
    const std::string head =
        R"({"format":"quillory-save","version":1,"values":{"days":{"int":3},"note":{"text":")";
    const std::string tail = "\"}}}";
    // The filler makes up what the JSON around it leaves: cap minus head minus tail. The assertion
    // below guards this sum, as a file one byte short would prove nothing about the limit.
    const std::string text = head + std::string(kMaxSaveBytes - head.size() - tail.size(), 'a') + tail;
    ASSERT_EQ(text.size(), kMaxSaveBytes);
    WriteWholeFile(dir.File(), text);
    Store store;
    store.Open(dir.File());
    EXPECT_EQ(store.GetInt("days"), 3);
}

// A save that cannot be read may be perfectly good, so it is neither renamed nor replaced.
// Treating it like a damaged one, or like a missing one, would cost the player their progress over
// a passing permission problem.
TEST(SaveUnreadable, ASaveThatCannotBeReadNowIsLeftAloneAndNothingIsWritten) {
    struct Case {
        const char* what;
        // Without rights on the folder even looking up the file fails, which must not be taken for
        // "no save yet".
        bool lockFolder;  // else the file itself
    };
    for (const Case& c : {Case{"file without permission", false},
                          Case{"folder without permission", true}}) {
        SCOPED_TRACE(c.what);
        StoreTestDir dir;
        const std::string text = Save(R"("days":{"int":5})");
        WriteWholeFile(dir.File(), text);
        const auto locked = c.lockFolder ? dir.path() : dir.File();
        ::chmod(locked.c_str(), 0);
        Warnings warnings;
        Store store(warnings.Handler());
        int troubles = 0;
        store.SetTroubleHandler([&] { ++troubles; });
        {
            // Has to be in place before Open, or a test run as root would read the file
            // regardless. It ends with the block, before the contents are checked.
            PermissionsCount permissions;
            store.Open(dir.File());
            // The new value lives in memory only; writing it out would replace the unread 5 with
            // 1.
            store.SetInt("days", 1);
            EXPECT_FALSE(store.Flush());
            store.Tick(10.0);
        }
        ::chmod(locked.c_str(), c.lockFolder ? 0700 : 0600);
        EXPECT_EQ(store.trouble(), SaveTrouble::Unreadable);
        // Open, Flush and Tick all meet the same trouble, but the handler is called for the change
        // of state alone.
        EXPECT_EQ(troubles, 1);
        EXPECT_EQ(store.writes(), 0);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find("left as it is"), std::string::npos) << warnings.lines[0];
        // Untouched: not renamed, not written over, there again at the next start.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.json"});
        EXPECT_EQ(ReadWholeFile(dir.File()), text);
        // Once the permission is back, a new start finds the old value as if nothing had happened.
        Store next;
        next.Open(dir.File());
        EXPECT_EQ(next.GetInt("days"), 5);
    }
}

// Follows the trouble state through a whole round: a save that works, a folder made read-only, and
// a retry after the folder is writable again. The save is replaced through a temporary file, so
// the folder's permission decides even though the file exists.
TEST(SaveTroubleLine, AFolderThatRefusesWritesIsToldUntilAWriteWorksAgain) {
    StoreTestDir dir;
    Store store;
    std::vector<SaveTrouble> told;
    // Notes the state at the moment of each call, which shows that trouble() is already up to date
    // when the handler runs.
    store.SetTroubleHandler([&] { told.push_back(store.trouble()); });
    store.Open(dir.File());
    store.SetInt("days", 1);
    ASSERT_TRUE(store.Flush());
    ::chmod(dir.path().c_str(), 0500);
    {
        PermissionsCount permissions;
        store.SetInt("days", 2);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.trouble(), SaveTrouble::Unwritable);
        store.Tick(5.0);  // failing again tells nothing new
    }
    ::chmod(dir.path().c_str(), 0700);
    // The value 2 was never set again: it stayed pending through the failures, and this tick
    // writes it and clears the trouble.
    store.Tick(10.0);
    EXPECT_EQ(store.trouble(), SaveTrouble::None);
    // Two calls in all: the first good save, with no trouble before it, is not told, and neither
    // is the repeated failure.
    EXPECT_EQ(told, (std::vector<SaveTrouble>{SaveTrouble::Unwritable, SaveTrouble::None}));
    Store reloaded;
    reloaded.Open(dir.File());
    EXPECT_EQ(reloaded.GetInt("days"), 2);
}

// A used-up quota (EDQUOT) counts as a full disk, and a read-only file system the same as missing
// permission. An error with no group of its own, such as EIO, becomes the general Failed.
TEST(SaveTroubleLine, TheSystemsReasonSaysWhichTrouble) {
    struct Case {
        int error;
        SaveTrouble trouble;
    };
    for (const Case& c : {Case{ENOSPC, SaveTrouble::Full}, Case{EDQUOT, SaveTrouble::Full},
                          Case{EROFS, SaveTrouble::Unwritable},
                          Case{EACCES, SaveTrouble::Unwritable},
                          Case{EPERM, SaveTrouble::Unwritable}, Case{EIO, SaveTrouble::Failed}}) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(TroubleOfWriteError(c.error), c.trouble);
    }
}

// The lock belongs to the open file, not to its name, so it stays held when the name is removed.
// Another game could then lock a new file of that name, and two would write the same save; Lost is
// what notices this.
TEST(SaveFolderLock, AGameWhoseLockFileWasRemovedOrReplacedStopsWriting) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        StoreTestDir dir;
        SaveFolderLock::Outcome outcome;
        std::string error;
        auto lock = SaveFolderLock::Acquire(dir.path(), outcome, error);
        ASSERT_EQ(outcome, SaveFolderLock::Outcome::Held) << error;
        EXPECT_FALSE(lock->Lost());
        Warnings warnings;
        Store store(warnings.Handler());
        // The store asks this before it writes, and true means stop. The lock is declared before
        // the store, so the reference holds as long as the store does.
        store.SetWriteCheck([&lock] { return lock->Lost(); });
        store.Open(dir.File());
        store.SetInt("days", 1);
        ASSERT_TRUE(store.Flush());

        std::filesystem::remove(dir.path() / "save.lock");
        // With a new file under the old name, checking that the name exists would not be enough;
        // it has to be the same file.
        if (replaced) WriteWholeFile(dir.path() / "save.lock", "");
        ASSERT_TRUE(lock->Lost());
        // A second game can now take the folder; the first writes nothing more.
        auto second = SaveFolderLock::Acquire(dir.path(), outcome, error);
        // The second game gets the folder while the first still has its lock object, so from here
        // on the first one's writes would clash.
        EXPECT_EQ(outcome, SaveFolderLock::Outcome::Held);
        store.SetInt("days", 2);
        EXPECT_FALSE(store.Flush());
        store.Tick(10.0);
        // The state stays after both a flush and a tick, and the write counter still stands at the
        // one save made while the lock was good.
        EXPECT_EQ(store.trouble(), SaveTrouble::LockLost);
        EXPECT_EQ(store.writes(), 1);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find("save.lock"), std::string::npos) << warnings.lines[0];
        Store reloaded;
        reloaded.Open(dir.File());
        // The 2 never reached the file, so the second game's view of the save is undisturbed.
        EXPECT_EQ(reloaded.GetInt("days"), 1);
    }
}

}  // namespace
}  // namespace engine
