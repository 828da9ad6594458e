#include "game/language/translation.h"

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/platform/screen_reader.h"
#include "engine/ui/accessible.h"
#include "engine/ui/text.h"
#include "game/language/language.h"
#include "game/language/localize.h"

namespace quillory {

void AddLanguageEntries(std::string_view text, LanguageTable& table) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view key = line.substr(0, equals);
            if (table.find(key) == table.end())
                table.emplace(std::string(key), std::string(line.substr(equals + 1)));
        }
        start = end + 1;
    }
}

std::string WithLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

void Translation::Translate(engine::App& app, const std::string& language) {
    auto& self = app.Service<Translation>();
    const Language chosen = ParseLanguage(language);
    const char* name = LanguageName(chosen);
    LanguageTable& table = chosen == Language::German   ? self.german
                           : chosen == Language::French ? self.french
                                                        : self.english;
    const std::string path = std::string("Languages/") + name;
    const auto text = app.Service<engine::Assets>().LoadText(path + ".txt");
    if (!text) {
        // Without its file a language keeps the texts the labels already show.
        if (self.missingReported_.insert(path).second)
            app.log().Warning("language file " + path + " is missing; texts stay as they are");
        return;
    }
    AddLanguageEntries(*text, table);
    app.Service<engine::ScreenReader>().SetLanguage(chosen == Language::German   ? "de"
                                                    : chosen == Language::French ? "fr"
                                                                                 : "en");
    for (auto* localize : app.FindObjectsOfType<Localize>(true)) {
        const auto entry = table.find(localize->key);
        if (entry == table.end()) continue;
        // A picture-only control has no label: its text is what the screen reader calls it.
        if (auto* label = localize->gameObject().GetComponent<engine::Text>())
            label->text = WithLineBreaks(entry->second);
        else if (auto* said = localize->gameObject().GetComponent<engine::Accessible>())
            said->SetLabel(WithLineBreaks(entry->second));
    }
}

}  // namespace quillory
