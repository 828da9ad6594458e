#include "engine/platform/language_names.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// The languages phones are commonly set to, by their ISO 639-1 code; Android still reports
// Hebrew and Indonesian by their withdrawn codes "iw" and "in".
constexpr std::array<std::pair<std::string_view, std::string_view>, 58> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bn", "Bengali"},    {"ca", "Catalan"},    {"cs", "Czech"},      {"cy", "Welsh"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},     {"ga", "Irish"},
    {"gl", "Galician"},   {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"hy", "Armenian"},   {"id", "Indonesian"}, {"in", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},
    {"ka", "Georgian"},   {"kk", "Kazakh"},     {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"mk", "Macedonian"}, {"ms", "Malay"},      {"mt", "Maltese"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sq", "Albanian"},   {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

// Whether a locale names a language: not empty, not "C" or "POSIX" with or without a codeset
// or modifier ("C.UTF-8").
bool NamesLanguage(std::string_view locale) {
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    return !base.empty() && base != "C" && base != "POSIX";
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

LocaleVariables ReadLocaleVariables() {
    return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), Variable("LANGUAGE")};
}

std::string LanguageNameForSession(const LocaleVariables& variables) {
    for (const std::string* locale : {&variables.lcAll, &variables.lcMessages, &variables.lang})
        if (NamesLanguage(*locale)) return LanguageNameForLocale(*locale);
    std::string_view list = variables.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (NamesLanguage(entry)) return LanguageNameForLocale(entry);
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    return "English";
}

std::string LanguageNameForLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [iso, name] : kLanguages)
        if (iso == code) return std::string(name);
    return "English";
}

}  // namespace engine
