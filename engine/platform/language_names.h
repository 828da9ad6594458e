#pragma once

#include <string>
#include <string_view>

namespace engine {

// The English name of the language of a locale code ("de", "de_DE", "pt-BR", "fr_CA.UTF-8"),
// as the game's language tables and saved settings spell it: "German", "Portuguese".
// "English" for an empty or unknown code.
std::string LanguageNameForLocale(std::string_view locale);

// The variables that say which language a desktop session's messages are in; an unset one is
// empty. LANGUAGE is a list of locales separated by colons.
struct LocaleVariables {
    std::string lcAll, lcMessages, lang, language;
};
// The process environment's.
LocaleVariables ReadLocaleVariables();

// The language of a session's messages, by the POSIX order: the first of LC_ALL, LC_MESSAGES and
// LANG that is set, then the first entry of LANGUAGE. An empty value is skipped, and so is
// "C" or "POSIX" (with any ".codeset" or "@modifier"): they name no language, so the next
// variable may still say one. "English" when none does.
std::string LanguageNameForSession(const LocaleVariables& variables);

}  // namespace engine
