#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/app.h"
#include "engine/store/store.h"

// What a player mid-run has long seen, so that nothing stands in front of the main screen: the
// first start's achievement and the one for three dots waiting are earned, the rating asked.
inline void EarnedBefore(engine::Store& store) {
    store.SetInt("Achievement0", 1);
    store.SetInt("Achievement18", 1);
    store.SetInt("rateMessageDismissed", 1);
}

// A run in progress as the benchmarks play it: a 9-day wait, two presses, stage 3, `dots`
// waiting, `lastDay` the last day seen, with what came before it earned.
inline void SaveMidRun(engine::Store& store, int dots, const std::string& lastDay) {
    store.SetInt("firstTime", 1);
    store.SetInt("days", 9);
    store.SetInt("daysSinceLast", dots);
    store.SetInt("timesButtonPressed", 2);
    store.SetFloat("n", 3.0f);
    store.SetString("lastDay", lastDay);
    EarnedBefore(store);
}

// Ends the benchmark program when anything covers the main screen: the figures would be of
// another screen.
inline void RequireBareMainScreen(engine::App& app) {
    for (const char* cover : {"AchievementNotificationScreen", "RateMessage", "QuoteScreen"}) {
        const engine::GameObject* object = app.Find(cover);
        if (object && object->activeInHierarchy()) {
            std::fprintf(stderr, "benchmark: %s covers the main screen\n", cover);
            std::exit(1);
        }
    }
}
