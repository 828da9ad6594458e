#pragma once

#include <string_view>

namespace quillory {

// The languages the game speaks; any other device language is spoken to in English.
enum class Language { English, German, French };

// The language's name as the save, the device and the language files spell it: "German".
const char* LanguageName(Language language);
// The language a name chooses: "German" and "French" those, any other name English.
Language ParseLanguage(std::string_view name);

}  // namespace quillory
