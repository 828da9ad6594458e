#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/calendar/date_text.h"
#include "engine/testing/headless_session.h"
#include "game/mainscreen/ui_controller.h"
#include "game/testing/headless_start.h"

// The whole game, headless, on a fresh save folder named after the test.
template <class Base>
struct BasicGameFixture : Base {
    std::filesystem::path dir;
    std::unique_ptr<engine::headless::HeadlessSession> session;

    void SetUp() override {
        std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : tag)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() /
              ("quillory-game-" + std::to_string(::getpid()) + "-" + tag);
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.seed = 1;
        Configure(options);
        session = quillory::StartHeadless(options, "2027-03-01T09:00:00");
        session->Frames(2);
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    // A run in progress as a save would hold it: `days` to wait, `dots` waiting, `presses`
    // so far, at `stage`, today the last day seen. Takes effect at the next start.
    void SaveRun(int days, int dots, int presses, float stage, int complete = 0) {
        auto& store = app().store();
        store.SetInt("firstTime", 1);
        store.SetInt("days", days);
        store.SetInt("daysSinceLast", dots);
        store.SetInt("timesButtonPressed", presses);
        store.SetFloat("n", stage);
        store.SetInt("thingComplete", complete);
        store.SetString("lastDay", "2027-03-01");
    }
    // The screen, the language and the rest, before the game starts.
    virtual void Configure(quillory::LaunchOptions&) {}
    engine::App& app() { return session->app(); }
};

struct GameFixture : BasicGameFixture<::testing::Test> {
    // A run in progress as a save would hold it, then a new start.
    void StartWithRun(int days, int dots, int presses, float stage, int complete = 0) {
        SaveRun(days, dots, presses, stage, complete);
        session->Restart();
        session->Frames(3);
    }
    int CountObjects(const char* name) {
        int count = 0;
        app().ForEachObject([&](engine::GameObject& o) { count += o.name() == name; }, true);
        return count;
    }
};

// A screen the game is played on, and the language it is played in.
struct ScreenSetting {
    int width, height;
    const char* language;
};

inline std::string ScreenName(const ScreenSetting& setting) {
    return std::to_string(setting.width) + "x" + std::to_string(setting.height) + "_" +
           setting.language;
}

// The whole game on the screen and in the language of the test's parameter.
struct ScreenFixture : BasicGameFixture<::testing::TestWithParam<ScreenSetting>> {
    void Configure(quillory::LaunchOptions& options) override {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.deviceLanguage = GetParam().language;
    }
    quillory::UIController& uic() { return *app().FindObjectOfType<quillory::UIController>(); }
    void Wait(float seconds) { session->Frames(static_cast<int>(seconds * 60.0f) + 1); }
    // A new start on what the save holds, past its quote to the main screen at rest.
    void RestartToMainScreen() {
        session->Restart();
        session->Frames(2);
        Wait(1.6f);
        uic().RemoveQuoteScreen();
        Wait(1.0f);
    }
};

// Names a parameterised game test after its screen and language.
inline std::string ScreenTestName(const ::testing::TestParamInfo<ScreenSetting>& info) {
    return ScreenName(info.param);
}
