#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/app.h"
#include "engine/platform/language_names.h"
#include "engine/platform/platform.h"

using engine::App;
using engine::Platform;

namespace {

bool Logged(App& app, const std::string& text) {
    const auto& lines = app.events().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace

TEST(PlatformUrls, OnlyWebMailAndStoreLinksAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/quillory", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:friend@example.org?subject=Hi", true},
        {"market://details?id=org.example.quillory", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.org", false},
        {"tel:+123", false},
        {"httpsx://example.org", false},
        {"/home/player/notes.txt", false},
        {"example.org", false},
        {"", false},
        {"https://example.org/\nsecond", false},
        {"https://example.org/\tx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::IsAllowedUrl(c.url), c.allowed);
        App app{App::Config{}};
        app.log().SetEcho(false);
        EXPECT_EQ(app.Service<Platform>().OpenUrl(c.url), c.allowed);
        EXPECT_EQ(Logged(app, std::string("url: ") + c.url), c.allowed);
        EXPECT_EQ(Logged(app, "warning: refused to open"), !c.allowed);
    }
}

TEST(PlatformLanguage, LocaleCodesGiveEnglishLanguageNames) {
    struct Case {
        const char* locale;
        const char* name;
    };
    const Case cases[] = {
        {"de", "German"},       {"de_DE", "German"},       {"de-AT", "German"},
        {"fr", "French"},       {"fr_CA.UTF-8", "French"}, {"es_MX", "Spanish"},
        {"it", "Italian"},      {"pt-BR", "Portuguese"},   {"nl_BE", "Dutch"},
        {"ru", "Russian"},      {"ja_JP", "Japanese"},     {"zh-Hans-CN", "Chinese"},
        {"nb_NO", "Norwegian"}, {"iw", "Hebrew"},          {"in_ID", "Indonesian"},
        {"DE", "German"},       {"en_GB", "English"},      {"", "English"},
        {"C", "English"},       {"POSIX", "English"},      {"xx_YY", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(engine::LanguageNameForLocale(c.locale), c.name);
    }
}

TEST(PlatformLanguage, TheSessionsLanguageFollowsThePosixOrder) {
    struct Case {
        engine::LocaleVariables variables;  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
        const char* name;
    };
    const Case cases[] = {
        {{"", "", "de_DE.UTF-8", ""}, "German"},
        // LC_ALL before LC_MESSAGES before LANG before LANGUAGE.
        {{"de_DE.UTF-8", "", "C.UTF-8", ""}, "German"},
        {{"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "it"}, "French"},
        {{"", "de_DE.UTF-8", "fr_FR.UTF-8", "it"}, "German"},
        {{"", "", "fr_FR.UTF-8", "de:en"}, "French"},
        {{"", "", "", "de:en"}, "German"},
        // "C" and "POSIX" name no language: the next variable may.
        {{"C", "", "de_DE.UTF-8", ""}, "German"},
        {{"POSIX", "C.UTF-8", "", "fr_FR:de"}, "French"},
        {{"", "", "C.UTF-8", "C:de"}, "German"},
        {{"", "", "C@euro", ""}, "English"},
        {{"C.UTF-8", "POSIX", "C", "C"}, "English"},
        // Empty values and empty list entries are skipped.
        {{"", "", "", "::fr"}, "French"},
        {{"", "", "", ""}, "English"},
        // A language the game has no texts for is still the session's language.
        {{"es_MX.UTF-8", "", "de_DE.UTF-8", ""}, "Spanish"},
        {{"en_GB.UTF-8", "", "de_DE.UTF-8", ""}, "English"},
    };
    for (const auto& c : cases) {
        const auto& v = c.variables;
        SCOPED_TRACE("LC_ALL=" + v.lcAll + " LC_MESSAGES=" + v.lcMessages + " LANG=" + v.lang +
                     " LANGUAGE=" + v.language);
        EXPECT_EQ(engine::LanguageNameForSession(v), c.name);
    }
}

TEST(PlatformServices, RecordingBackendWritesWhatWouldHaveHappened) {
    App app{App::Config{}};
    auto& platform = app.Service<Platform>();
    EXPECT_EQ(platform.deviceLanguage(), "English");
    platform.SetBackend(std::make_unique<engine::RecordingBackend>(
        app, engine::ScreenInfo{1080, 1920, 420.0f}, "French"));
    EXPECT_EQ(platform.deviceLanguage(), "French");
    EXPECT_EQ(platform.screen().width, 1080);
    EXPECT_FLOAT_EQ(platform.screen().dpi, 420.0f);

    platform.SetClipboardText("Hey, I'm playing!");
    platform.MoveToBackground();
    EXPECT_FALSE(platform.quitRequested());
    platform.Quit();
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_EQ(app.events().lines(),
              (std::vector<std::string>{"clipboard: Hey, I'm playing!", "background", "quit"}));
}
