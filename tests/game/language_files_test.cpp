#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app.h"
#include "game/core/thing_kinds.h"
#include "game/language/localize.h"
#include "game/language/quotes.h"
#include "game/mainscreen/calendar_screen.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/picture_share.h"
#include "game/mainscreen/save_notice.h"
#include "game/scenes/minigame_shell.h"
#include "game/testing/headless_start.h"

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

// Every key the game asks for: the keys of the main scene's labels (hidden ones too: menu,
// help, achievements, statistics), and the texts the daily reminder composes.
std::set<std::string> keysTheGameUses() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> found = {"reminderTitle", "reminderText"};
        for (const char* key : kCodeTextKeys) found.insert(key);
        for (const char* key : kSaveNoticeTextKeys) found.insert(key);
        for (const auto& key : quillory::CalendarTextKeys()) found.insert(key);
        for (const char* key : kPictureTextKeys) found.insert(key);
        for (const char* key : minigame::kReaderTextKeys) found.insert(key);
        LaunchOptions options;
        options.saveDir = std::filesystem::temp_directory_path() /
                          ("quillory-language-keys-" + std::to_string(::getpid()));
        auto session = StartHeadless(options, "2027-03-01T09:00:00");
        session->Frames(1);
        for (auto* localize : session->app().FindObjectsOfType<Localize>(true))
            found.insert(localize->key);
        // The minigames' endings have words of their own.
        for (const ThingKind& kind : kThingKinds) {
            session->app().LoadScene(kind.minigame);
            session->Frames(1);
            for (auto* localize : session->app().FindObjectsOfType<Localize>(true))
                found.insert(localize->key);
        }
        session.reset();
        std::filesystem::remove_all(options.saveDir);
        return found;
    }();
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

// French sets a no-break space before ! ? : ; and inside « », so that no line of a label or
// a quotation starts with a lone sign; the quotations are held to the same rule.
TEST(LanguageFileFrench, TwoPartSignsStandBehindANoBreakSpace) {
    std::vector<std::pair<std::string, std::string>> texts(languageFile("French").table.begin(),
                                                           languageFile("French").table.end());
    for (std::size_t i = 0; i < kQuotesFrench.size(); ++i)
        texts.emplace_back("quotation " + std::to_string(i), kQuotesFrench[i]);
    for (const auto& [key, value] : texts) {
        const std::u32string text = decodeUtf8(value).value_or(U"");
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (std::u32string_view(U"!?:;»").find(c) != std::u32string_view::npos) {
                const bool doubled = i > 0 && std::u32string_view(U"!?").find(text[i - 1]) !=
                                                  std::u32string_view::npos;
                // A narrow one before ! ? ; as French print sets them, a full one before : and ».
                const bool spaced =
                    i > 0 && (text[i - 1] == U'\u00A0' ||
                              (text[i - 1] == U'\u202F' &&
                               std::u32string_view(U"!?;").find(c) != std::u32string_view::npos));
                EXPECT_TRUE(doubled || spaced)
                    << key << ": sign " << i << " without a no-break space before it: " << value;
            }
            if (c == U'«') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == U'\u00A0')
                    << key << ": « without a no-break space after it: " << value;
            }
        }
    }
}

// The game speaks to the player as "du": no formal "Sie", "Ihr", "Ihnen" in its German texts
// and quotations (a word at the start of a sentence may be the plain "sie").
TEST(LanguageFileGerman, SpeaksToThePlayerAsDu) {
    std::vector<std::pair<std::string, std::string>> texts(languageFile("German").table.begin(),
                                                           languageFile("German").table.end());
    for (std::size_t i = 0; i < kQuotesGerman.size(); ++i)
        texts.emplace_back("quotation " + std::to_string(i), kQuotesGerman[i]);
    const std::set<std::string> formal = {"Sie",   "Ihr",   "Ihre",  "Ihrem",
                                          "Ihren", "Ihrer", "Ihres", "Ihnen"};
    for (const auto& [key, value] : texts) {
        std::string word;
        bool sentenceStart = true, startOfWord = true;
        for (std::size_t i = 0; i <= value.size(); ++i) {
            const char c = i < value.size() ? value[i] : ' ';
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (word.empty()) startOfWord = sentenceStart;
                word += c;
                continue;
            }
            if (!word.empty()) {
                EXPECT_FALSE(formal.count(word) && !startOfWord)
                    << key << ": the formal \"" << word << "\" in: " << value;
                word.clear();
                sentenceStart = false;
            }
            if (c == '.' || c == '!' || c == '?' || c == '\n' || c == ':') sentenceStart = true;
        }
    }
}

}  // namespace
}  // namespace quillory
