#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/calendar/date_text.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/headless_start.h"
#include "game/language/localize.h"
#include "game/language/translation.h"

namespace {

quillory::LanguageTable LoadTable(const std::string& language) {
    std::ifstream in(std::string(QUILLORY_ASSET_DIR) + "/Languages/" + language + ".txt",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    quillory::LanguageTable table;
    quillory::AddLanguageEntries(text.str(), table);
    return table;
}

}  // namespace

// Every fixed text of the main screen has a key in all three languages, and in every language
// every such label fits the rectangle the screen gives it.
TEST(SceneTexts, EveryKeyExistsEverywhereAndEveryLabelFitsInEveryLanguage) {
    const char* languages[] = {"English", "German", "French"};
    std::map<std::string, quillory::LanguageTable> tables;
    for (const char* language : languages) tables[language] = LoadTable(language);

    for (const char* language : languages) {
        SCOPED_TRACE(language);
        const auto dir = std::filesystem::temp_directory_path() /
                         ("quillory-texts-" + std::to_string(::getpid()) + language);
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.deviceLanguage = language;
        options.seed = 1;
        auto started = quillory::StartHeadless(options, "2027-03-01T09:00:00");
        auto& session = *started;
        session.Frames(2);

        const auto labels = session.app().FindObjectsOfType<quillory::Localize>(true);
        ASSERT_GT(labels.size(), 100u) << "the screen, menu, help and 50 achievements";
        for (auto* localize : labels) {
            const std::string& name = localize->gameObject().name();
            for (const char* other : languages)
                EXPECT_TRUE(tables[other].count(localize->key))
                    << "key " << localize->key << " of " << name << " missing in " << other;
            auto* text = localize->gameObject().GetComponent<engine::Text>();
            auto* rect = localize->gameObject().GetComponent<engine::RectTransform>();
            ASSERT_TRUE(text && rect) << name;
            EXPECT_EQ(text->text, quillory::WithLineBreaks(tables[language][localize->key]))
                << name << " shows another language";
            const engine::Vec2 need = text->preferredSize();
            const engine::Vec2 have = rect->GetSize();
            EXPECT_LE(need.x, have.x + 1.0f)
                << name << " (" << localize->key << ") is too wide: " << text->text;
            EXPECT_LE(need.y, have.y + 1.0f)
                << name << " (" << localize->key << ") is too tall: " << text->text;
        }
        std::filesystem::remove_all(dir);
    }
}
