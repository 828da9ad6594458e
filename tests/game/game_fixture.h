#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/calendar/date_text.h"
#include "engine/testing/headless_session.h"
#include "game/headless_start.h"

// The whole game, headless, on a fresh save folder.
struct GameFixture : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quillory-game-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::headless::HeadlessSession> session;

    void SetUp() override {
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.seed = 1;
        session = quillory::StartHeadless(options, "2027-03-01T09:00:00");
        session->Frames(2);
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    engine::App& app() { return session->app(); }
    // A run in progress as a save would hold it, then a new start.
    void StartWithRun(int days, int dots, int presses, float stage, int complete = 0) {
        auto& store = app().store();
        store.SetInt("firstTime", 1);
        store.SetInt("days", days);
        store.SetInt("daysSinceLast", dots);
        store.SetInt("timesButtonPressed", presses);
        store.SetFloat("n", stage);
        store.SetInt("thingComplete", complete);
        store.SetString("lastDay", "2027-03-01");
        session->Restart();
        session->Frames(3);
    }
    int CountObjects(const char* name) {
        int count = 0;
        app().ForEachObject([&](engine::GameObject& o) { count += o.name() == name; }, true);
        return count;
    }
};
