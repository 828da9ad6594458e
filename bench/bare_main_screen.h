#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/core/app.h"
#include "engine/store/store.h"

// What a player mid-run has long seen, so that nothing stands in front of the main screen: the
// first start's achievement and the one for three dots waiting are earned, the rating asked.
inline void EarnedBefore(engine::Store& store) {
    store.SetInt("Achievement0", 1);
    store.SetInt("Achievement18", 1);
    store.SetInt("rateMessageDismissed", 1);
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
