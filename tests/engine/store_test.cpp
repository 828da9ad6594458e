#include "engine/store/store.h"
#include "engine/desktop/desktop_paths.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/store_test_dir.h"

namespace engine {
namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void Set(Store& store, const std::string& key, const StoreValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) store.SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

bool SameValue(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* number = std::get_if<float>(&a))
        return Bits(*number) == Bits(std::get<float>(b));
    return a == b;
}

std::string Describe(const StoreValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return "int " + std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "float bits 0x%08x", static_cast<unsigned>(Bits(*number)));
        return text;
    }
    return "text \"" + std::get<std::string>(value) + "\"";
}

using Warnings = StoreWarnings;

TEST(Store, AKeyReadsAsTheTypeItWasLastWrittenWithAndZeroOtherwise) {
    const StoreValue values[] = {int32_t{7}, 2.5f, std::string("seven")};
    {
        Store fresh;
        EXPECT_EQ(fresh.GetInt("days"), 0);
        EXPECT_EQ(Bits(fresh.GetFloat("days")), Bits(0.0f));
        EXPECT_EQ(fresh.GetString("days"), "");
    }
    for (const StoreValue& first : values) {
        for (const StoreValue& second : values) {
            SCOPED_TRACE(Describe(first) + " then " + Describe(second));
            Store store;
            Set(store, "days", first);
            Set(store, "days", second);
            const int32_t* as_int = std::get_if<int32_t>(&second);
            const float* as_float = std::get_if<float>(&second);
            const std::string* as_text = std::get_if<std::string>(&second);
            EXPECT_EQ(store.GetInt("days"), as_int ? *as_int : 0);
            EXPECT_EQ(store.GetFloat("days"), as_float ? *as_float : 0.0f);
            EXPECT_EQ(store.GetString("days"), as_text ? *as_text : "");
            ASSERT_EQ(store.Snapshot().size(), 1u);
            EXPECT_TRUE(SameValue(store.Snapshot()[0].second, second));
        }
    }
}

TEST(Store, OnlyWritesThatChangeSomethingMarkTheFileBehind) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        StoreValue first;
        StoreValue second;
        bool changes;
    };
    const Case cases[] = {
        {"same int", int32_t{7}, int32_t{7}, false},
        {"other int", int32_t{7}, int32_t{8}, true},
        {"same float", 2.5f, 2.5f, false},
        {"other float", 2.5f, 3.5f, true},
        {"zero after negative zero", -0.0f, 0.0f, true},
        {"the same NaN", nan, nan, false},
        {"another NaN", nan, FromBits(0x7fa12345), true},
        {"same text", std::string("heart"), std::string("heart"), false},
        {"same empty text", std::string(), std::string(), false},
        {"other text", std::string("heart"), std::string("cake"), true},
        {"float zero after int zero", int32_t{0}, 0.0f, true},
        {"int after text of its digits", std::string("7"), int32_t{7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTestDir dir;
        Store store;
        store.Open(dir.File());
        Set(store, "key", c.first);
        EXPECT_TRUE(store.dirty());
        ASSERT_TRUE(store.Flush());
        const std::uint64_t revision = store.revision();
        Set(store, "key", c.second);
        EXPECT_EQ(store.dirty(), c.changes);
        // Readers that cache what they read see a change by the revision alone.
        EXPECT_EQ(store.revision() != revision, c.changes);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.writes(), c.changes ? 2 : 1);
        EXPECT_TRUE(SameValue(store.Snapshot().at(0).second, c.second));
    }
    // A zero written to a key never written is stored: the key now has a type.
    Store store;
    const std::uint64_t before = store.revision();
    store.SetInt("fresh", 0);
    EXPECT_TRUE(store.dirty());
    EXPECT_NE(store.revision(), before);
    const std::uint64_t written = store.revision();
    store.ReplaceAll({});
    EXPECT_NE(store.revision(), written);
}

TEST(StoreFile, EveryValueReadsBackExactly) {
    StoreTestDir dir;
    std::vector<std::pair<std::string, StoreValue>> written;
    const int32_t ints[] = {0, 1, -1, INT32_MIN, INT32_MAX};
    for (int32_t value : ints) written.emplace_back("int " + std::to_string(value), value);
    const float floats[] = {0.1f,
                            -0.0f,
                            0.0f,
                            1.0f / 3.0f,
                            16777216.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            FromBits(0x7fa12345),
                            FromBits(0xffc00001)};
    for (float value : floats) {
        written.emplace_back("float " + std::to_string(Bits(value)), value);
    }
    std::mt19937 random(20270301);
    for (int i = 0; i < 2000; ++i) {
        const float value = FromBits(static_cast<uint32_t>(random()));
        written.emplace_back("random float " + std::to_string(i), value);
    }
    const std::string texts[] = {"",
                                 "heart",
                                 "Grüße aus Köln",
                                 "日本語のテキスト",
                                 "🎉 party",
                                 "quote \" backslash \\ slash / newline \n tab \t",
                                 std::string("nul\0inside", 10),
                                 "\x01\x1f controls \x7f"};
    for (size_t i = 0; i < std::size(texts); ++i) {
        written.emplace_back("text " + std::to_string(i), texts[i]);
    }
    written.emplace_back("", std::string("the empty key"));
    written.emplace_back("schlüssel \"quoted\"", int32_t{3});

    Warnings warnings;
    Store first(warnings.Handler());
    first.Open(dir.File());
    for (const auto& [key, value] : written) Set(first, key, value);
    ASSERT_TRUE(first.Flush());

    Store second(warnings.Handler());
    second.Open(dir.File());
    EXPECT_FALSE(second.dirty());
    const auto loaded = second.Snapshot();
    ASSERT_EQ(loaded.size(), written.size());
    for (const auto& [key, value] : written) {
        const auto found = std::find_if(loaded.begin(), loaded.end(),
                                        [&](const auto& entry) { return entry.first == key; });
        ASSERT_NE(found, loaded.end()) << key;
        EXPECT_TRUE(SameValue(found->second, value))
            << key << ": wrote " << Describe(value) << ", read " << Describe(found->second);
    }
    EXPECT_TRUE(std::is_sorted(loaded.begin(), loaded.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }));
    EXPECT_TRUE(warnings.lines.empty());
    // Loading does not make the file behind: nothing to write.
    EXPECT_TRUE(second.Flush());
    EXPECT_EQ(second.writes(), 0);
}

TEST(StoreFile, AHandWrittenFileLoads) {
    StoreTestDir dir;
    WriteWholeFile(dir.File(), R"({"format": "quillory-save", "version": 1, "values": {
        "days": {"int": 7}, "n": {"float": 2}, "lastDay": {"text": "2027-03-01"},
        "odd": {"floatBits": "0x7fc00001"}}})");
    Warnings warnings;
    Store store(warnings.Handler());
    store.Open(dir.File());
    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_EQ(store.GetInt("days"), 7);
    EXPECT_EQ(store.GetFloat("n"), 2.0f);
    EXPECT_EQ(store.GetString("lastDay"), "2027-03-01");
    EXPECT_EQ(Bits(store.GetFloat("odd")), 0x7fc00001u);
}

TEST(StoreFile, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    StoreTestDir dir;
    Store first;
    first.Open(dir.File());
    first.SetString("name", "ok \xff\xfe end");
    ASSERT_TRUE(first.Flush());
    Store second;
    second.Open(dir.File());
    EXPECT_EQ(second.GetString("name"), "ok \xEF\xBF\xBD\xEF\xBF\xBD end");
}

TEST(StoreFile, AnUnreadableFileIsKeptAsideAndTheGameStartsFresh) {
    using namespace std::string_literals;
    const std::string head = R"({"format":"quillory-save","version":1,"values":)";
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01 not a save"s},
        {"empty file", ""},
        {"truncated", head + R"({"days":{"int":7},"n":{"flo)"},
        {"not an object", "[1, 2, 3]"},
        {"another format", R"({"format":"other","version":1,"values":{}})"},
        {"no version", R"({"format":"quillory-save","values":{}})"},
        {"newer version", R"({"format":"quillory-save","version":2,"values":{"days":{"int":7}}})"},
        {"version as text", R"({"format":"quillory-save","version":"1","values":{}})"},
        {"extra member", R"({"format":"quillory-save","version":1,"values":{},"more":1})"},
        {"values not an object", head + "[]}"},
        {"untyped value", head + R"({"days":7}})"},
        {"int as text", head + R"({"days":{"int":"7"}}})"},
        {"int with a fraction", head + R"({"days":{"int":7.5}}})"},
        {"int out of range", head + R"({"days":{"int":2147483648}}})"},
        {"float as text", head + R"({"n":{"float":"2.0"}}})"},
        {"float out of range", head + R"({"n":{"float":1e300}}})"},
        {"bad float bits", head + R"({"n":{"floatBits":"0x7fc0000g"}}})"},
        {"unknown type", head + R"({"n":{"double":2.0}}})"},
        {"two types", head + R"({"n":{"int":1,"float":2.0}}})"},
        {"text as number", head + R"({"lastDay":{"text":20270301}}})"},
        {"invalid UTF-8", head + "{\"lastDay\":{\"text\":\"\xff\"}}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTestDir dir;
        WriteWholeFile(dir.File(), c.content);
        Warnings warnings;
        Store store(warnings.Handler());
        store.Open(dir.File());
        EXPECT_TRUE(store.Snapshot().empty());
        EXPECT_FALSE(store.dirty());

        const std::vector<std::string> names = dir.Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("save.json.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(ReadWholeFile(dir.path() / names[0]), c.content);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find(names[0]), std::string::npos) << warnings.lines[0];

        store.SetInt("days", 1);
        ASSERT_TRUE(store.Flush());
        Store reloaded;
        reloaded.Open(dir.File());
        EXPECT_EQ(reloaded.GetInt("days"), 1);
        EXPECT_EQ(ReadWholeFile(dir.path() / names[0]), c.content);
    }
}

TEST(StoreFile, AnEarlierDamagedCopyIsNeverOverwritten) {
    StoreTestDir dir;
    Warnings warnings;
    std::vector<std::string> contents;
    for (int i = 0; i < 3; ++i) {
        contents.push_back("damaged copy " + std::to_string(i));
        WriteWholeFile(dir.File(), contents.back());
        Store store(warnings.Handler());
        store.Open(dir.File());
    }
    std::vector<std::string> kept;
    for (const std::string& name : dir.Names()) kept.push_back(ReadWholeFile(dir.path() / name));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, contents);
    EXPECT_EQ(warnings.lines.size(), 3u);
}

TEST(StoreFile, TickWritesAtMostOnceASecondAndNeverWhenNothingChanged) {
    StoreTestDir dir;
    Store store;
    store.Open(dir.File());
    store.Tick(0.0);
    store.Tick(5.0);
    EXPECT_EQ(store.writes(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File()));

    store.SetInt("daysSinceLast", 1);
    store.Tick(10.0);
    EXPECT_EQ(store.writes(), 1);
    EXPECT_FALSE(store.dirty());

    store.SetInt("daysSinceLast", 2);
    store.Tick(10.5);
    store.Tick(10.99);
    EXPECT_EQ(store.writes(), 1);
    EXPECT_TRUE(store.dirty());
    store.Tick(11.0);
    EXPECT_EQ(store.writes(), 2);

    // Flush does not wait for the second to pass.
    store.SetString("lastDay", "2027-03-01");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.writes(), 3);

    // Idle play: every frame rewrites the same values.
    double now = 11.0;
    for (int frame = 0; frame < 600; ++frame) {
        now += 1.0 / 60;
        store.SetInt("daysSinceLast", 2);
        store.SetString("lastDay", "2027-03-01");
        store.Tick(now);
    }
    EXPECT_EQ(store.writes(), 3);

    store.SetInt("daysSinceLast", 3);
    store.Tick(now + 1.0);
    EXPECT_EQ(store.writes(), 4);
    Store reloaded;
    reloaded.Open(dir.File());
    EXPECT_EQ(reloaded.GetInt("daysSinceLast"), 3);

    Store memory_only;
    memory_only.SetInt("daysSinceLast", 1);
    EXPECT_FALSE(memory_only.Flush());
    EXPECT_TRUE(memory_only.dirty());
}

TEST(StoreFile, AFailedWriteWarnsOnceAndIsRetried) {
    StoreTestDir dir;
    const std::filesystem::path folder = dir.path() / "saves";
    Warnings warnings;
    Store store(warnings.Handler());
    store.Open(folder / "save.json");
    ASSERT_TRUE(warnings.lines.empty());
    WriteWholeFile(folder, "a file where the save folder should be");

    store.SetInt("days", 7);
    store.Tick(0.0);
    store.Tick(1.0);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.writes(), 0);
    EXPECT_EQ(store.GetInt("days"), 7);
    ASSERT_EQ(warnings.lines.size(), 1u);

    std::filesystem::remove(folder);
    store.Tick(2.0);
    EXPECT_EQ(store.writes(), 1);
    EXPECT_FALSE(store.dirty());
    Store reloaded;
    reloaded.Open(folder / "save.json");
    EXPECT_EQ(reloaded.GetInt("days"), 7);
}

TEST(StoreFile, DefaultSaveDirIsThePlatformsDataFolder) {
    StoreTestDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    const std::filesystem::path folder = DefaultSaveDir();
    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(folder.string().rfind(dir.path().string(), 0), 0u) << folder;
    EXPECT_NE(folder.string().find("The Quillory"), std::string::npos) << folder;
}

}  // namespace
}  // namespace engine
