#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "game/core/thing.h"

using quillory::PressAdvances;

namespace {

// Plays a whole run: which presses advance the stage, from stage 1 to the last of L images.
std::vector<int> AdvancingPresses(int days, int length) {
    std::vector<int> advancing;
    float stage = 1.0f;
    for (int press = 1; press <= days + 1 && stage < static_cast<float>(length); ++press) {
        if (PressAdvances(press, days, stage, static_cast<std::size_t>(length))) {
            advancing.push_back(press);
            stage += 1.0f;
        }
    }
    return advancing;
}

}  // namespace

TEST(ThingPace, PressesAdvanceWhenTheyKeepPaceWithTheWait) {
    struct Case {
        int days, length;
        std::vector<int> advancing;
    };
    const std::vector<Case> cases = {
        {7, 5, {2, 4, 6, 8}},           // a long wait spreads the advances
        {3, 5, {1, 2, 3, 4}},           // the shortest wait: every press advances
        {6, 8, {1, 2, 3, 4, 5, 6, 7}},  // the heart at its minimum
        {0, 2, {1}},                    // two images: a wait of 0 completes at once
        {4, 6, {1, 2, 3, 4, 5}},        // kimon and egg at their minimum
        {10, 6, {3, 5, 7, 9, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("days " + std::to_string(c.days) + ", images " + std::to_string(c.length));
        EXPECT_EQ(AdvancingPresses(c.days, c.length), c.advancing);
    }
}

TEST(ThingPace, EveryMinimumWaitReachesTheLastImageOnItsLastPress) {
    for (int length = 2; length <= 12; ++length) {
        for (int days = length - 2; days < length + 40; ++days) {
            const auto advancing = AdvancingPresses(days, length);
            ASSERT_EQ(advancing.size(), static_cast<std::size_t>(length - 1))
                << "days " << days << ", images " << length;
            EXPECT_LE(advancing.back(), days + 1);
        }
    }
}

TEST(ThingPace, EqualPaceAdvancesAndALaggingPaceDoesNot) {
    EXPECT_TRUE(PressAdvances(2, 5, 1.0f, 4));   // 2/6 == 1/3
    EXPECT_FALSE(PressAdvances(1, 3, 1.0f, 4));  // 1/4 < 1/3
    EXPECT_TRUE(PressAdvances(8, 7, 4.0f, 5));   // the last press of a long wait
    EXPECT_FALSE(PressAdvances(0, 0, 1.0f, 1));  // a single image never advances (0/0 would be inf)
}

// The table of kinds names each stage image it loads, and the art holds exactly those: a stage
// added to the art but not to the table (or the other way round) would cut a series short or
// load a missing file.
TEST(ThingKinds, EachKindsSeriesIsTheArtOnDisk) {
    namespace fs = std::filesystem;
    const fs::path root = QUILLORY_ASSET_DIR;
    for (const quillory::ThingKind& kind : quillory::kThingKinds) {
        for (const bool dark : {false, true}) {
            if (dark && kind.darkSet == nullptr) continue;
            SCOPED_TRACE(std::string(kind.name) + (dark ? " dark" : ""));
            for (int stage = 1; stage <= kind.stages; ++stage)
                EXPECT_TRUE(fs::exists(root / kind.SpritePath(stage, dark))) << stage;
            EXPECT_FALSE(fs::exists(root / kind.SpritePath(kind.stages + 1, dark)));
            const fs::path folder = (root / kind.SpritePath(1, dark)).parent_path();
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                      kind.stages);
        }
        EXPECT_EQ(quillory::FindThingKind(kind.name), &kind);
        EXPECT_EQ(quillory::FindThingKindByButton(kind.button), &kind);
    }
    EXPECT_EQ(quillory::FindThingKind(""), nullptr);
    EXPECT_EQ(quillory::FindThingKind("wine"), nullptr);
    EXPECT_EQ(quillory::FindThingKindByButton("ResetButton"), nullptr);
}
