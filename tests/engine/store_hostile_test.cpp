// Save files that something other than the game put there: nested without end, huge, not
// text, not even files. Each must let the game start at once, keep the file aside untouched
// and warn in one short line.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/save_format.h"
#include "engine/store/store.h"
#include "tests/engine/store_test_dir.h"

namespace engine {
namespace {

using Warnings = StoreWarnings;

bool PrintableAscii(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    return true;
}

const std::string kHead = R"({"format":"quillory-save","version":1,"values":)";

std::string Nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(HostileSaveFile, DamagedContentIsKeptAsideWithOneShortPrintableWarning) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"a value nested 70,000 levels", kHead + R"({"days":)" + Nested(70000) + "}}"},
        {"the whole file nested", Nested(70000)},
        {"nesting past what a save has", kHead + R"({"days":{"int":)" + Nested(8) + "}}}"},
        {"a 20 MB array", kHead + R"({"days":[)" + std::string(20'000'000, '1') + "]}}"},
        {"a long key of invalid bytes",
         kHead + "{\"" + std::string(100000, '\xff') + "\":{\"int\":1}}}"},
        {"a value of raw bytes", kHead + "{\"lastDay\":{\"text\":\"\x01\x02\xfe\"}}}"},
        {"a huge number", kHead + R"({"days":{"int":1)" + std::string(5000, '0') + "}}}"},
        {"NaN as a float", kHead + R"({"n":{"float":NaN}}})"},
        {"a float past float range", kHead + R"({"n":{"float":3.5e38}}})"},
        {"an unclosed string of invalid bytes", kHead + "{\"" + std::string(50000, '\xc3')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTestDir dir;
        WriteWholeFile(dir.File(), c.content);
        Warnings warnings;
        Store store(warnings.Handler());
        store.Open(dir.File());
        EXPECT_TRUE(store.Snapshot().empty());
        const std::vector<std::string> names = dir.Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("save.json.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(ReadWholeFile(dir.path() / names[0]).size(), c.content.size());
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_LT(warnings.lines[0].size(), 500u) << warnings.lines[0].substr(0, 500);
        EXPECT_TRUE(PrintableAscii(warnings.lines[0])) << warnings.lines[0].substr(0, 500);
        // A second start finds no damaged file left to fail on.
        store.SetInt("days", 3);
        ASSERT_TRUE(store.Flush());
        Store again(warnings.Handler());
        again.Open(dir.File());
        EXPECT_EQ(again.GetInt("days"), 3);
        EXPECT_EQ(warnings.lines.size(), 1u);
    }
}

TEST(HostileSaveFile, ASaveAsDeepAsTheFormatStillLoads) {
    StoreValues values;
    std::string error;
    EXPECT_TRUE(DecodeSave(kHead + R"({"days":{"int":7}}})", values, error)) << error;
    EXPECT_EQ(std::get<int32_t>(values.at("days")), 7);
    // Brackets inside texts are no nesting.
    EXPECT_TRUE(DecodeSave(kHead + R"({"lastDay":{"text":")" + std::string(100, '[') + R"(\""}}})",
                           values, error))
        << error;
}

TEST(HostileSaveFile, ExcerptsAreShortAndEscaped) {
    EXPECT_EQ(Excerpt("days", 60), "days");
    EXPECT_EQ(Excerpt("a\xff\n\\", 60), "a\\xff\\x0a\\x5c");
    EXPECT_EQ(Excerpt(std::string(1000, 'x'), 10), "xxxxxxxxxx...");
}

TEST(HostileSaveFile, APipeNamedLikeTheSaveNeverBlocksTheStart) {
    StoreTestDir dir;
    ASSERT_EQ(::mkfifo(dir.File().c_str(), 0600), 0);
    Warnings warnings;
    Store store(warnings.Handler());
    const auto started = std::chrono::steady_clock::now();
    store.Open(dir.File());  // would wait for a writer for ever if it opened the pipe plainly
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("a pipe"), std::string::npos) << warnings.lines[0];
    store.SetInt("days", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File()));
    const auto names = dir.Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / names[1])) << names[1];
}

TEST(HostileSaveFile, AFolderNamedLikeTheSaveIsKeptAside) {
    StoreTestDir dir;
    std::filesystem::create_directory(dir.File());
    Warnings warnings;
    Store store(warnings.Handler());
    store.Open(dir.File());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("a folder"), std::string::npos) << warnings.lines[0];
    store.SetInt("days", 2);
    EXPECT_TRUE(store.Flush());
}

TEST(HostileSaveFile, ALinkToASaveIsReadAndWrittenThroughAndStaysALink) {
    StoreTestDir dir;
    const auto elsewhere = dir.path() / "synced";
    std::filesystem::create_directory(elsewhere);
    {
        Store original;
        original.Open(elsewhere / "real.json");
        original.SetInt("days", 5);
        ASSERT_TRUE(original.Flush());
    }
    std::filesystem::create_symlink(elsewhere / "real.json", dir.File());
    Warnings warnings;
    Store store(warnings.Handler());
    store.Open(dir.File());
    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_EQ(store.GetInt("days"), 5);
    store.SetInt("days", 6);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File()));
    Store target;
    target.Open(elsewhere / "real.json");
    EXPECT_EQ(target.GetInt("days"), 6);
}

TEST(HostileSaveFile, ALinkToNothingOrToAPipeIsKeptAsideAndReplaced) {
    for (bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "link to a pipe" : "dangling link");
        StoreTestDir dir;
        const auto target = dir.path() / "target";
        if (pipe) {
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        }
        std::filesystem::create_symlink(target, dir.File());
        Warnings warnings;
        Store store(warnings.Handler());
        store.Open(dir.File());
        ASSERT_EQ(warnings.lines.size(), 1u);
        store.SetInt("days", 1);
        ASSERT_TRUE(store.Flush());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.File())));
        EXPECT_EQ(std::filesystem::exists(target), pipe) << "the target is left alone";
    }
}

}  // namespace
}  // namespace engine
