#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/build.h"
#include "engine/ui/text.h"
#include "game/language/language.h"
#include "game/language/localize.h"
#include "game/language/translation.h"
#include "tests/engine/desktop_app.h"

using quillory::AddLanguageEntries;
using quillory::LanguageTable;
using quillory::Translation;

TEST(LanguageFile, EntriesFollowTheFormatRules) {
    struct Case {
        const char* text;
        LanguageTable table;
    };
    const std::vector<Case> cases = {
        {"title=A=B", {{"title", "A=B"}}},                 // later '=' belong to the value
        {"no equals here\n\nx=1", {{"x", "1"}}},           // lines without '=' are skipped
        {"k=first\nk=second", {{"k", "first"}}},           // the first entry of a key wins
        {"k=v\r\nz=w\r\n", {{"k", "v\r"}, {"z", "w\r"}}},  // CRLF keeps the carriage return
        {"Key=1\nkey=2", {{"Key", "1"}, {"key", "2"}}},    // keys are exact
        {" k = v ", {{" k ", " v "}}},                     // nothing is trimmed
        {"=empty key\nv=", {{"", "empty key"}, {"v", ""}}},
        {"two\\nlines=a\\nb", {{"two\\nlines", "a\\nb"}}},  // stored as written
    };
    for (const auto& c : cases) {
        LanguageTable table;
        AddLanguageEntries(c.text, table);
        EXPECT_EQ(table, c.table) << c.text;
    }
    EXPECT_EQ(quillory::WithLineBreaks("one\\ntwo\\\\n"), "one\ntwo\\\n");
}

namespace {

struct TranslateFixture : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quillory-lang-" + std::to_string(::getpid()));
    std::unique_ptr<engine::App> app;
    engine::ui::Node* label = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(dir / "Languages");
        Write("German", "greeting=Hallo\\nWelt\nonlyGerman=Nur deutsch\n");
        Write("English", "greeting=Hello\\nworld\n");
        app = std::make_unique<engine::App>(engine::DesktopTestConfig());
        app->Service<engine::Assets>().AddRoot(dir);
        app->RegisterScene("S", [](engine::Scene& scene) {
            engine::ui::Node canvas(scene, "Canvas");
            canvas.Canvas();
            canvas.Child("Greeting").Text("?", 40).Add<quillory::Localize>("greeting");
            canvas.Child("Hidden").Active(false).Text("?", 40).Add<quillory::Localize>(
                "onlyGerman");
        });
        app->LoadSceneNow("S");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Languages" / (name + ".txt"), std::ios::binary) << text;
    }
    std::string TextOf(const char* name) {
        std::string text;
        app->ForEachObject(
            [&](engine::GameObject& o) {
                if (o.name() == name) text = o.GetComponent<engine::Text>()->text;
            },
            true);
        return text;
    }
};

}  // namespace

TEST_F(TranslateFixture, TablesFillOnceAndAMissingKeyKeepsThePreviousText) {
    Translation::Translate(*app, "German");
    EXPECT_EQ(TextOf("Greeting"), "Hallo\nWelt");
    EXPECT_EQ(TextOf("Hidden"), "Nur deutsch") << "hidden labels are translated too";
    auto& tables = app->Service<Translation>();
    EXPECT_EQ(tables.german.size(), 2u);

    Translation::Translate(*app, "English");
    EXPECT_EQ(TextOf("Greeting"), "Hello\nworld");
    EXPECT_EQ(TextOf("Hidden"), "Nur deutsch") << "English has no such key";

    Write("German", "greeting=Geändert\n");  // a second load adds nothing to a full table
    Translation::Translate(*app, "German");
    EXPECT_EQ(TextOf("Greeting"), "Hallo\nWelt");
    EXPECT_EQ(tables.german.size(), 2u);

    Translation::Translate(*app, "Spanish");  // anything else is English
    EXPECT_EQ(TextOf("Greeting"), "Hello\nworld");
}

TEST_F(TranslateFixture, AMissingLanguageFileKeepsTheTextsAndWarnsOnce) {
    Translation::Translate(*app, "English");
    Translation::Translate(*app, "French");
    Translation::Translate(*app, "French");
    EXPECT_EQ(TextOf("Greeting"), "Hello\nworld");
    int warnings = 0;
    for (const auto& line : app->events().lines())
        if (line.find("Languages/French") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// The save, the device and the menu all name languages in English words; only the exact names
// of the two other languages choose them, and each language reads back as its own name.
TEST(LanguageName, OnlyTheExactNamesChooseGermanOrFrench) {
    using quillory::Language;
    struct Case {
        const char* name;
        Language language;
    };
    const Case cases[] = {
        {"German", Language::German},      {"French", Language::French},
        {"English", Language::English},    {"", Language::English},
        {"german", Language::English},     {"Deutsch", Language::English},
        {"Portuguese", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(quillory::ParseLanguage(c.name), c.language) << c.name;
    for (const Language language : {Language::English, Language::German, Language::French})
        EXPECT_EQ(quillory::ParseLanguage(quillory::LanguageName(language)), language);
}
