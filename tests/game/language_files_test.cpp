#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {
namespace {

// A language file read the way the game reads it: lines split at the first "=", lines
// without one ignored, the first entry of a key kept.
struct LanguageFile {
    bool found = false;
    std::string bytes;
    std::map<std::string, std::string> table;
    std::vector<std::string> repeatedKeys;
};

LanguageFile load(const std::string& name) {
    LanguageFile file;
    std::ifstream in(QUILLORY_TEST_DIR "/../assets/Languages/" + name + ".txt", std::ios::binary);
    file.found = in.is_open();
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::string_view rest = file.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string key(line.substr(0, equals));
        if (!file.table.emplace(key, std::string(line.substr(equals + 1))).second) {
            file.repeatedKeys.push_back(key);
        }
    }
    return file;
}

const LanguageFile& languageFile(const std::string& name) {
    static const std::map<std::string, LanguageFile> files = {
        {"English", load("English")}, {"German", load("German")}, {"French", load("French")}};
    return files.at(name);
}

// Every key some label of the game asks for.
std::set<std::string> keysTheGameUses() {
    std::set<std::string> keys = {"title",
                                  "waitPlaceholder",
                                  "waitLabel",
                                  "error",
                                  "evolve",
                                  "complete",
                                  "countdownUntil",
                                  "tapThing",
                                  "menuTitle",
                                  "heart",
                                  "butterfly",
                                  "flower",
                                  "kimon",
                                  "egg",
                                  "cake",
                                  "heartInfo",
                                  "butterflyInfo",
                                  "flowerInfo",
                                  "kimonInfo",
                                  "eggInfo",
                                  "cakeInfo",
                                  "reset",
                                  "resetInfo",
                                  "minigame",
                                  "darkMode",
                                  "language",
                                  "help",
                                  "achievements",
                                  "share",
                                  "rate",
                                  "helpTitle",
                                  "help1",
                                  "help2",
                                  "help3",
                                  "help4",
                                  "help5",
                                  "close",
                                  "achievementsTitle",
                                  "rateTitle",
                                  "rateText",
                                  "rateNow",
                                  "rateLater",
                                  "achievementUnlocked",
                                  "achievementOk",
                                  "achievementShare",
                                  "statsTimesPressed",
                                  "statsTimesCompleted",
                                  "statsDaysLeft",
                                  "statsProgress",
                                  "tapScreen",
                                  "reminderTitle",
                                  "reminderText",
                                  "shareCopy",
                                  "shareCopied",
                                  "shareEmail",
                                  "shareCancel"};
    for (int i = 0; i < 50; ++i) {
        keys.insert("achievement" + std::to_string(i) + "Title");
        keys.insert("achievement" + std::to_string(i) + "Desc");
    }
    return keys;
}

// The text as code points, or nothing when it is not well-formed UTF-8 (truncated or stray
// continuation bytes, overlong forms, surrogates, values past U+10FFFF).
std::optional<std::u32string> decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<std::uint8_t>(s[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0 || i + length > s.size()) return std::nullopt;
        constexpr std::uint8_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t value = lead & kLeadBits[length];
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(s[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

std::size_t codePoints(const std::string& s) {
    return decodeUtf8(s).value_or(U"").size();
}

// Whole numbers in a text, with the thousands separators of the three languages
// ("1,000", "1.000", "1 000" with a no-break space) read as part of the number.
std::vector<long> numbersIn(const std::string& s) {
    const std::u32string text = decodeUtf8(s).value_or(U"");
    const auto isDigit = [&text](std::size_t i) {
        return i < text.size() && text[i] >= U'0' && text[i] <= U'9';
    };
    std::vector<long> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isDigit(i)) continue;
        long value = 0;
        for (; i < text.size(); ++i) {
            if (isDigit(i)) {
                value = value * 10 + static_cast<long>(text[i] - U'0');
            } else if (std::u32string_view(U",.\u00A0").find(text[i]) ==
                           std::u32string_view::npos ||
                       !isDigit(i + 1)) {
                break;
            }
        }
        numbers.push_back(value);
    }
    return numbers;
}

// The number each achievement's unlock rule asks for (0: its description names none).
constexpr std::array<long, 50> kUnlockNumber = {
    0,    0,   0,    0,     0,    0,    0,   10, 50, 10,    // 0-9
    92,   100, 1000, 0,     0,    50,   50,  2,  3,  10,    // 10-19
    100,  250, 5,    10000, 2,    0,    250, 7,  5,  3,     // 20-29
    2,    100, 1000, 2917,  5,    2,    500, 10, 3,  1000,  // 30-39
    1000, 500, 10,   7,     5000, 1000, 20,  30, 0,  0,     // 40-49
};

class LanguageFileTest : public testing::TestWithParam<std::string> {
protected:
    const LanguageFile& file() const { return languageFile(GetParam()); }
};

TEST_P(LanguageFileTest, IsUtf8WithLineFeedsOnly) {
    ASSERT_TRUE(file().found);
    EXPECT_TRUE(decodeUtf8(file().bytes).has_value());
    EXPECT_EQ(file().bytes.find('\r'), std::string::npos);
}

TEST_P(LanguageFileTest, HoldsExactlyTheKeysTheGameUsesEachOnce) {
    EXPECT_TRUE(file().repeatedKeys.empty())
        << "repeated: " << testing::PrintToString(file().repeatedKeys);
    const std::set<std::string> wanted = keysTheGameUses();
    for (const auto& key : wanted) EXPECT_TRUE(file().table.count(key)) << "missing: " << key;
    for (const auto& [key, value] : file().table) {
        EXPECT_TRUE(wanted.count(key)) << "not used by the game: " << key;
    }
}

TEST_P(LanguageFileTest, ValuesAreNonEmptyAndUnpadded) {
    for (const auto& [key, value] : file().table) {
        SCOPED_TRACE(key);
        ASSERT_FALSE(value.empty());
        EXPECT_NE(value.front(), ' ');
        EXPECT_NE(value.back(), ' ');
    }
}

TEST_P(LanguageFileTest, AchievementTextsFitTheirBoxes) {
    const std::size_t titleLimit = GetParam() == "English" ? 22 : 26;
    std::set<std::string> titles;
    for (int i = 0; i < 50; ++i) {
        const std::string prefix = "achievement" + std::to_string(i);
        const std::string& title = file().table.at(prefix + "Title");
        SCOPED_TRACE(prefix);
        EXPECT_LE(codePoints(title), titleLimit) << title;
        EXPECT_LE(codePoints(file().table.at(prefix + "Desc")), 60u);
        EXPECT_TRUE(titles.insert(title).second) << "title used twice: " << title;
    }
}

TEST_P(LanguageFileTest, AchievementDescriptionsNameTheUnlockNumber) {
    for (std::size_t i = 0; i < kUnlockNumber.size(); ++i) {
        const std::string& desc = file().table.at("achievement" + std::to_string(i) + "Desc");
        const std::vector<long> expected =
            kUnlockNumber[i] == 0 ? std::vector<long>{} : std::vector<long>{kUnlockNumber[i]};
        EXPECT_EQ(numbersIn(desc), expected) << i << ": " << desc;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFileTest,
                         testing::Values("English", "German", "French"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

TEST(LanguageFileNumbers, ReadThousandsSeparatorsOfEachLanguage) {
    EXPECT_EQ(numbersIn("Tap 1,000 times"), std::vector<long>{1000});
    EXPECT_EQ(numbersIn("1.000-mal"), std::vector<long>{1000});
    EXPECT_EQ(numbersIn("2\u00A0917 fois"), std::vector<long>{2917});
    EXPECT_EQ(numbersIn("1 000 fois"), (std::vector<long>{1, 0}));
    EXPECT_EQ(numbersIn("3, 5."), (std::vector<long>{3, 5}));
}

// For the flower the statistics panel appends "e" to these two French labels, so each must
// be a past participle whose feminine form that makes.
TEST(LanguageFileFrench, StatisticsLabelsTakeTheFeminineEnding) {
    for (const char* key : {"statsTimesPressed", "statsTimesCompleted"}) {
        const std::string& label = languageFile("French").table.at(key);
        EXPECT_TRUE(label.size() >= 2 && label.compare(label.size() - 2, 2, "é") == 0)
            << key << ": " << label;
    }
}

}  // namespace
}  // namespace quillory
