#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdl/headless_display.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dump.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/shelf.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"
#include "game/testing/headless_start.h"
#include "tests/game/game_fixture.h"

// Every label the player reads stands out from what is drawn behind it by at least 4.5 : 1,
// and every control is at least 126 canvas units on its short side, on every screen in both
// themes, including screens first shown after a switch. Measured on the drawn pixels at the
// reference size (1080 x 1920, one canvas unit a pixel): one frame as the player sees it and
// one with every label made transparent give, per label, its glyphs and what lies behind them.

namespace {

constexpr double kMinContrast = 4.5;
constexpr float kMinControl = 126.0f;

double Linear(Uint8 channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Uint8 r, Uint8 g, Uint8 b) {
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

using Setting = ScreenSetting;

struct Frame {
    int kWidth = 0, kHeight = 0;
    std::vector<Uint8> rgb;  // kWidth * kHeight * 3
    void Take(SDL_Surface* surface) {
        kWidth = surface->w;
        kHeight = surface->h;
        rgb.resize(static_cast<std::size_t>(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < kWidth; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 3;
                rgb[i] = r;
                rgb[i + 1] = g;
                rgb[i + 2] = b;
            }
        }
    }
    double L(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 3;
        return Luminance(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
    bool Same(const Frame& other, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 3;
        return std::abs(rgb[i] - other.rgb[i]) + std::abs(rgb[i + 1] - other.rgb[i + 1]) +
                   std::abs(rgb[i + 2] - other.rgb[i + 2]) <
               6;
    }
};

struct Rect {
    float x, y, w, h;
};

Rect RectOf(const nlohmann::json& element) {
    const auto& r = element["rect"];
    return {r["x"].get<float>(), r["y"].get<float>(), r["w"].get<float>(), r["h"].get<float>()};
}

bool Under(const std::string& names, const std::vector<std::string>& roots) {
    for (const auto& root : roots)
        if (names.find("/" + root + "/") != std::string::npos ||
            (names.size() >= root.size() + 1 &&
             names.compare(names.size() - root.size() - 1, std::string::npos, "/" + root) == 0))
            return true;
    return false;
}

class ThemeContrast : public ScreenFixture {
protected:
    const int kWidth = GetParam().width;
    const int kHeight = GetParam().height;
    std::unique_ptr<engine::HeadlessDisplay> display;

    void TearDown() override {
        display.reset();
        ScreenFixture::TearDown();
    }
    void Restart() {
        display.reset();
        session->Restart();
        session->Frames(2);
    }
    void ConfirmShown() {
        Wait(0.6f);
        app().Find("ConfirmAchievementButton")->GetComponent<engine::Button>()->Press();
        Wait(1.2f);
    }

    // Checks the labels and controls under `roots` as drawn now; `state` names the screen.
    void Check(const std::string& state, const std::vector<std::string>& roots) {
        SCOPED_TRACE(ScreenName(GetParam()) + " " + state);
        if (!display) display = std::make_unique<engine::HeadlessDisplay>(app(), kWidth, kHeight);
        display->Draw();
        Frame seen;
        seen.Take(display->surface());
        if (const char* out = std::getenv("QUILLORY_CONTRAST_SHOTS"))
            display->Screenshot(std::string(out) + "/" + ScreenName(GetParam()) + "-" + state +
                                ".png");
        // Every label transparent: what lies behind the labels.
        std::vector<std::pair<engine::Text*, float>> labels;
        for (auto* text : app().FindObjectsOfType<engine::Text>()) {
            labels.emplace_back(text, text->color.a);
            text->color.a = 0.0f;
        }
        display->Draw();
        Frame behind;
        behind.Take(display->surface());
        for (auto& [text, alpha] : labels) text->color.a = alpha;

        const nlohmann::json ui = engine::DumpUi(app());
        // The rectangles are in canvas units; the pixels are the screen's.
        const float scale = uic().canv->scaleFactor();
        // The text of a control that cannot be used now need not stand out.
        std::vector<std::string> disabled;
        for (const auto& element : ui)
            if (element.contains("interactable") && !element["interactable"].get<bool>())
                disabled.push_back(element.value("path", "") + "/");
        // A screen's soft edges while shown: a line partly under one is on its way out of
        // view as the list scrolls, not a line to read there.
        std::vector<Rect> fades;
        for (const auto& element : ui) {
            const std::string name = element.value("name", "");
            const std::string color = element.value("color", "");
            if ((name.ends_with("FadeTop") || name.ends_with("FadeBottom")) &&
                color.size() == 9 && color.compare(7, 2, "00") != 0)
                fades.push_back(RectOf(element));
        }
        const auto underFade = [&](const Rect& r) {
            return std::any_of(fades.begin(), fades.end(), [&](const Rect& f) {
                return r.x < f.x + f.w && f.x < r.x + r.w && r.y < f.y + f.h && f.y < r.y + r.h;
            });
        };
        int checkedLabels = 0, checkedControls = 0;
        double lowest = 100.0;
        float smallest = 10000.0f;
        for (const auto& element : ui) {
            const std::string names = element.value("names", "");
            if (!Under(names, roots)) continue;
            const std::string kind = element.value("kind", "");
            const Rect r = RectOf(element);
            if (kind == "Button" || kind == "InputField") {
                if (r.x * scale >= kWidth || r.y * scale >= kHeight || r.x + r.w <= 0 ||
                    r.y + r.h <= 0)
                    continue;
                ++checkedControls;
                smallest = std::min(smallest, std::min(r.w, r.h));
                EXPECT_GE(std::min(r.w, r.h), kMinControl) << names;
            }
            if (!element.contains("text") || element["text"].get<std::string>().empty()) continue;
            if (underFade(r)) continue;
            const std::string path = element.value("path", "") + "/";
            if (std::any_of(disabled.begin(), disabled.end(), [&](const std::string& control) {
                    return path.compare(0, control.size(), control) == 0;
                }))
                continue;
            // The glyphs: pixels the label changes inside its rectangle, on the screen.
            std::vector<double> contrasts;
            const int x0 = std::max(0, static_cast<int>(r.x * scale)),
                      x1 = std::min(kWidth, static_cast<int>((r.x + r.w) * scale));
            const int y0 = std::max(0, static_cast<int>(r.y * scale)),
                      y1 = std::min(kHeight, static_cast<int>((r.y + r.h) * scale));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (!seen.Same(behind, x, y))
                        contrasts.push_back(Contrast(seen.L(x, y), behind.L(x, y)));
            if (contrasts.size() < static_cast<std::size_t>(30 * scale * scale) + 8)
                continue;  // not drawn: scrolled away or covered
            ++checkedLabels;
            // The glyphs' cores, not their anti-aliased rims: the strongest tenth of the pixels
            // a label changes at the reference size. On a smaller screen the same strokes are
            // fewer pixels wide and more of them are rim, so the core is a smaller share.
            std::sort(contrasts.begin(), contrasts.end());
            const double share = 0.1 * std::min(1.0f, scale);
            const double core = contrasts[static_cast<std::size_t>(
                static_cast<double>(contrasts.size() - 1) * (1.0 - share))];
            lowest = std::min(lowest, core);
            EXPECT_GE(core, kMinContrast)
                << names << " \"" << element["text"].get<std::string>() << "\" ("
                << contrasts.size() << " glyph pixels, strongest " << contrasts.back() << ")";
        }
        EXPECT_GT(checkedLabels, 0);
        if (std::getenv("QUILLORY_CONTRAST_SHOTS"))
            std::printf("%s: %d labels (lowest %.2f : 1), %d controls (smallest %.0f)\n",
                        state.c_str(), checkedLabels, lowest, checkedControls, smallest);
    }

    void CheckEveryScreen(const std::string& theme) {
        // The main screen mid-run, with dots waiting.
        Check(theme + "-main", {"Header", "Countdown until", "Button", "InputField",
                                "NotificationDotsIndicator", "MenuButton"});
        uic().TriggerPanel(true);
        Wait(0.8f);
        Check(theme + "-menu", {"Sheet"});
        // A change of kind waiting for its second press.
        app().Find("CakeButton")->GetComponent<engine::Button>()->Press();
        Wait(0.1f);
        Check(theme + "-confirm", {"Sheet"});
        Wait(4.2f);  // runs out: nothing changes
        uic().HelpScreenActive(true);
        Wait(0.8f);
        Check(theme + "-help", {"HelpScreen"});
        uic().HelpScreenActive(false);
        Wait(0.8f);
        uic().AchievementsScreenActive(true);
        Wait(0.8f);
        Check(theme + "-achievements", {"AchievementsScreen"});
        // The end of the list, with the full reset.
        auto* scroll = app().Find("AchievementsScroll")->GetComponent<engine::ScrollRect>();
        scroll->SetNormalizedPosition({0.0f, 0.0f});
        Wait(0.2f);
        Check(theme + "-achievements-end", {"AchievementsScreen"});
        scroll->SetNormalizedPosition({0.0f, 1.0f});
        uic().AchievementsScreenActive(false);
        Wait(0.8f);
        // The switches and the reminder's steps; the shelf with a Thing on it.
        uic().SettingsScreenActive(true);
        Wait(0.8f);
        Check(theme + "-settings", {"SettingsScreen"});
        uic().SettingsScreenActive(false);
        Wait(0.8f);
        uic().ShelfScreenActive(true);
        Wait(0.8f);
        Check(theme + "-shelf", {"ShelfScreen"});
        uic().ShelfScreenActive(false);
        Wait(0.8f);
        uic().TriggerPanel(false);
        Wait(0.8f);
        // The statistics card, shown as its long press shows it.
        uic().infoPanel->SetActive(true);
        Wait(0.5f);
        Check(theme + "-info", {"Info"});
        uic().infoPanel->SetActive(false);
        Wait(0.1f);
    }
};

}  // namespace

TEST_P(ThemeContrast, EveryScreenInBothThemesAndAfterASwitch) {
    auto store = [&]() -> engine::Store& { return app().store(); };
    store().SetInt("rateMessageDismissed", 0);
    store().SetInt("appOpenedBefore", 1);
    SaveRun(9, 2, 1, 2.0f);
    store().SetInt("Achievement2", 1);
    store().SetInt("timesButterflyCompleted", 1);
    quillory::AddToShelf(app(), {"butterfly", 9, "2027-02-20", false, ""});
    Restart();
    // The quote screen, then its rating request; the first achievement's screen after it.
    Wait(1.6f);  // the quotation, and the invitation to tap that follows it
    Check("bright-quote", {"QuoteScreen"});
    uic().RemoveQuoteScreen();
    Wait(1.0f);
    Check("bright-notification", {"AchievementNotificationScreen"});
    ConfirmShown();
    Check("bright-rate", {"RateCard"});
    uic().DismissRateMessage();
    Wait(0.2f);
    CheckEveryScreen("bright");

    // Switched during play: the screens hidden at the switch are shown afterwards.
    uic().ToggleDarkMode();
    Wait(0.6f);
    Check("dark-notification", {"AchievementNotificationScreen"});  // Night Owl
    ConfirmShown();
    CheckEveryScreen("dark");

    // Dark from the start: the quote screen and a notification hidden at start-up.
    app().store().SetInt("Achievement13", 0);
    app().store().SetInt("rateMessageDismissed", 0);
    Restart();
    Wait(1.6f);
    Check("dark-start-quote", {"QuoteScreen"});
    uic().RemoveQuoteScreen();
    Wait(1.0f);
    Check("dark-start-notification", {"AchievementNotificationScreen"});
    ConfirmShown();
    Check("dark-start-rate", {"RateCard"});
    uic().DismissRateMessage();
    Wait(0.2f);
    CheckEveryScreen("dark-start");

    // And back to the bright theme within the run.
    uic().ToggleDarkMode();
    Wait(0.1f);
    CheckEveryScreen("bright-again");

    // The wait entry, between runs, in both themes. The evolve button is disabled then (a
    // control that cannot be used need not stand out) and is left out. A too short wait's
    // error is read at the height of its flash.
    app().FindObjectOfType<quillory::Thing>()->Reset();
    Wait(0.5f);
    Check("bright-entry", {"Header", "InputField", "WaitQuestion"});
    for (const char* theme : {"bright", "dark"}) {
        if (std::string(theme) == "dark") uic().ToggleDarkMode();
        Wait(0.5f);
        Check(std::string(theme) + "-entry", {"Header", "InputField", "WaitQuestion"});
        uic().inputField->SetText("2");
        uic().EnterWaitDays();
        session->Frames(41);
        Check(std::string(theme) + "-entry-error", {"Header", "InputField", "Error"});
        Wait(4.5f);
        // After the flashes, the lasting line that names the minimum.
        Check(std::string(theme) + "-entry-hint", {"Header", "InputField", "ErrorHint"});
        uic().inputField->SetText("");
    }

    // The completed Thing, in both themes.
    auto* thing = app().FindObjectOfType<quillory::Thing>();
    const int stages = static_cast<int>(thing->sprites.size());
    store().SetInt("firstTime", 1);
    store().SetInt("days", stages - 2);
    store().SetInt("timesButtonPressed", stages - 1);
    store().SetFloat("n", static_cast<float>(stages));
    store().SetInt("thingComplete", 1);
    store().SetInt("rateMessageDismissed", 1);
    for (const char* theme : {"dark", "bright"}) {
        if (std::string(theme) == "bright") store().SetInt("darkmode", 0);
        Restart();
        Wait(1.6f);
        uic().RemoveQuoteScreen();
        Wait(1.0f);
        while (uic().achievementNotificationScreen->activeSelf()) ConfirmShown();
        Check(std::string(theme) + "-complete",
              {"Header", "Complete", "Button", "MenuButton", "Countdown until", "NewThing"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndLanguages, ThemeContrast,
    ::testing::Values(Setting{1080, 1920, "English"}, Setting{1080, 1920, "German"},
                      Setting{1080, 1920, "French"}, Setting{540, 960, "English"},
                      Setting{540, 960, "German"}, Setting{540, 960, "French"},
                      Setting{360, 640, "English"}, Setting{360, 640, "German"},
                      Setting{360, 640, "French"}),
    ScreenTestName);
