#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/calendar/date_text.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/accessible.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/layout_fit.h"
#include "game/language/localize.h"
#include "game/language/translation.h"
#include "game/testing/headless_start.h"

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
// every such label fits the rectangle the screen gives it, on the default window and on a
// small phone (text is laid out in screen pixels, so a small screen wraps differently), also
// when the screen's size is known only after the first frames, as with a new window.
TEST(SceneTexts, EveryKeyExistsEverywhereAndEveryLabelFitsInEveryLanguage) {
    const char* languages[] = {"English", "German", "French"};
    std::map<std::string, quillory::LanguageTable> tables;
    for (const char* language : languages) tables[language] = LoadTable(language);
    struct Screen {
        int width, height;
        bool sizedLate;  // the first frames run at the canvas's own 1080 x 1920
    };
    const Screen screens[] = {{540, 960, false}, {360, 640, false}, {360, 640, true}};

    for (const auto& [width, height, sizedLate] : screens)
        for (const char* language : languages) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(width) + "x" +
                         std::to_string(height) + (sizedLate ? ", sized late" : ""));
            const auto dir = std::filesystem::temp_directory_path() /
                             ("quillory-texts-" + std::to_string(::getpid()) + language);
            quillory::LaunchOptions options;
            options.saveDir = dir;
            options.deviceLanguage = language;
            options.seed = 1;
            options.width = width;
            options.height = height;
            auto started = quillory::StartHeadless(options, "2027-03-01T09:00:00");
            auto& session = *started;
            auto& view = session.app().Service<engine::FrameView>();
            if (sizedLate) {
                view.SetOutputSize({1080.0f, 1920.0f});
                session.Frames(2);
                view.SetOutputSize({static_cast<float>(width), static_cast<float>(height)});
            }
            session.Frames(2);
            // A closed screen lays out only once it moves into view: every layout is woken
            // here as opening its screen would wake it, and given the frames it takes.
            for (auto* fit : session.app().FindObjectsOfType<quillory::LayoutFit>(true))
                fit->SetLateUpdating(true);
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
                // A picture-only control: the text is its name for a screen reader.
                if (auto* said = localize->gameObject().GetComponent<engine::Accessible>();
                    !text && said) {
                    EXPECT_EQ(said->label(),
                              quillory::WithLineBreaks(tables[language][localize->key]))
                        << name << " is read in another language";
                    continue;
                }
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
