#include "game/language/language.h"

namespace quillory {

const char* LanguageName(Language language) {
    switch (language) {
        case Language::German:
            return "German";
        case Language::French:
            return "French";
        case Language::English:
            break;
    }
    return "English";
}

Language ParseLanguage(std::string_view name) {
    if (name == "German") return Language::German;
    if (name == "French") return Language::French;
    return Language::English;
}

}  // namespace quillory
