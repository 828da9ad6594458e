#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calendar/date_text.h"
#include "engine/store/store.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"
#include "game/core/shelf.h"
#include "game/services/notification_manager.h"
#include "game/language/translation.h"
#include "game/mainscreen/extra_screens.h"
#include "tests/engine/scoped_env.h"
#include "tests/game/game_fixture.h"

namespace quillory {
namespace {

TEST(Shelf, ReadsBackWhatItWritesInOrder) {
    const std::vector<ShelfEntry> entries = {
        {"heart", 6, "2027-03-01", false, ""},
        {"egg", 4, "2027-03-02", false, "2027-02-26"},
        {"heart", 2147483647, "2027-03-04", true, ""},
    };
    const std::string text = FormatShelf(entries);
    EXPECT_EQ(text.rfind(R"([{"kind":"heart","days":6,"date":"2027-03-01","theme":"bright"},)", 0),
              0u);
    // The first day is written only where it was kept.
    EXPECT_NE(text.find(R"({"kind":"egg","days":4,"date":"2027-03-02","started":"2027-02-26",)"),
              std::string::npos)
        << text;
    const auto back = ParseShelf(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, entries);
    // An absent key and an empty list are both an empty shelf.
    EXPECT_EQ(ParseShelf(""), std::vector<ShelfEntry>{});
    EXPECT_EQ(ParseShelf(" [ ] "), std::vector<ShelfEntry>{});
    // Spaces between the parts and the fields in another order read the same.
    EXPECT_EQ(
        ParseShelf(R"([ { "theme" : "dark", "date":"2027-03-04", "days": 3, "kind":"cake" } ])"),
        (std::vector<ShelfEntry>{{"cake", 3, "2027-03-04", true, ""}}));
}

TEST(Shelf, RefusesAnythingThatIsNotAShelfAsAWhole) {
    const char* const bad[] = {
        "heart",
        "[",
        "[{}]",
        R"([{"kind":"heart","days":6,"date":"2027-03-01"}])",                   // no theme
        R"([{"kind":"wine","days":6,"date":"2027-03-01","theme":"bright"}])",   // no such picture
        R"([{"kind":"heart","days":0,"date":"2027-03-01","theme":"bright"}])",  // no wait
        R"([{"kind":"heart","days":-3,"date":"2027-03-01","theme":"bright"}])",
        R"([{"kind":"heart","days":99999999999,"date":"2027-03-01","theme":"bright"}])",
        R"([{"kind":"heart","days":6,"date":"2027-02-30","theme":"bright"}])",  // no such day
        R"([{"kind":"heart","days":6,"date":"2027-03-01","theme":"grey"}])",
        R"([{"kind":"heart","days":6,"date":"2027-03-01","started":"03/01","theme":"dark"}])",
        R"([{"kind":"heart","days":6,"date":"2027-03-01","started":7,"theme":"dark"}])",
        R"([{"kind":"heart","kind":"egg","days":6,"date":"2027-03-01","theme":"dark"}])",
        R"([{"kind":"he\"art","days":6,"date":"2027-03-01","theme":"dark"}])",
        R"([{"kind":"heart","days":6,"date":"2027-03-01","theme":"dark"},])",
        R"([{"kind":"heart","days":6,"date":"2027-03-01","theme":"dark"}] tail)",
    };
    for (const char* text : bad) EXPECT_FALSE(ParseShelf(text).has_value()) << text;
}

TEST(Settings, MissingKeysAreTheGameAsDesigned) {
    engine::Store store;
    EXPECT_TRUE(SoundOn(store));
    EXPECT_TRUE(ReminderOn(store));
    EXPECT_FALSE(ReducedMotion(store));
    EXPECT_EQ(ReminderMinutes(store), 13 * 60);
    // Sound and the reminder are stored as "off" flags, so an absent key reads as on; reduced
    // motion is stored directly, so an absent key reads as off.
    store.SetInt(keys::kSoundOff, 1);
    store.SetInt(keys::kReminderOff, 1);
    store.SetInt(keys::kReducedMotion, 1);
    store.SetString(keys::kReminderTime, "08:30");
    EXPECT_FALSE(SoundOn(store));
    EXPECT_FALSE(ReminderOn(store));
    EXPECT_TRUE(ReducedMotion(store));
    EXPECT_EQ(ReminderMinutes(store), 8 * 60 + 30);
    // A time that cannot be read is the default again.
    for (const char* text : {"8:30", "24:00", "12:60", "ab:cd", "08:30 ", ""}) {
        // The key held a valid 08:30 before this loop, so getting 780 minutes shows that bad text
        // falls back to the default and not to the last good time.
        store.SetString(keys::kReminderTime, text);
        EXPECT_EQ(ReminderMinutes(store), 13 * 60) << text;
    }
}

TEST(Settings, ReducedMotionFollowsTheSystemUntilThePlayerChooses) {
    struct Case {
        std::optional<int> saved;  // nothing: never chosen
        std::optional<bool> system;
        bool reduced;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false},
        {std::nullopt, true, true},
        {std::nullopt, false, false},
        {0, true, false},
        {1, false, true},
        {1, std::nullopt, true},
    };
    for (const Case& c : cases) {
        engine::Store store;
        if (c.saved) store.SetInt(keys::kReducedMotion, *c.saved);
        EXPECT_EQ(ReducedMotion(store, c.system), c.reduced)
            << "saved " << (c.saved ? std::to_string(*c.saved) : "none") << ", system "
            << (c.system ? (*c.system ? "reduced" : "full") : "unknown");
    }
}

TEST(Settings, ClockTimesGoRoundTheDay) {
    EXPECT_EQ(FormatClockTime(0), "00:00");
    EXPECT_EQ(FormatClockTime(8 * 60 + 30), "08:30");
    // Minutes outside 0 to 1439 wrap by whole days: -30 + 1440 = 1410, which is 23:30, and 1470 -
    // 1440 = 30, which is 00:30.
    EXPECT_EQ(FormatClockTime(-30), "23:30");
    EXPECT_EQ(FormatClockTime(24 * 60 + 30), "00:30");
    EXPECT_EQ(ParseClockTime("23:59"), 23 * 60 + 59);
}

TEST(ReminderDelay, IsTheRealTimeUntilTheChosenTimeTomorrow) {
    constexpr std::int64_t kMinute = 60'000, kHour = 60 * kMinute;
    struct Case {
        const char* zone;
        const char* now;
        std::int32_t minutes;
        std::int64_t delay;
    };
    const Case cases[] = {
        {"UTC", "2027-03-01T12:00:00", 8 * 60 + 30, 20 * kHour + 30 * kMinute},
        {"UTC", "2027-03-01T00:10:00", 0, 23 * kHour + 50 * kMinute},
        {"UTC", "2027-03-01T23:50:00", 23 * 60 + 30, 23 * kHour + 40 * kMinute},
        // Across the nights the clocks change: an hour less in spring, more in autumn.
        {"Europe/Berlin", "2027-03-27T20:00:00", 8 * 60 + 30, 11 * kHour + 30 * kMinute},
        {"Europe/Berlin", "2027-10-30T20:00:00", 8 * 60 + 30, 13 * kHour + 30 * kMinute},
        // 02:30 does not exist on the 28th in Berlin: the wall clock's 02:30 there is 03:30
        // summer time, 14 h 30 min of real time after noon.
        {"Europe/Berlin", "2027-03-27T12:00:00", 2 * 60 + 30, 14 * kHour + 30 * kMinute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.now);
        ScopedEnv zone("TZ", c.zone);
        const auto now = engine::ParseDateTime(c.now);
        ASSERT_TRUE(now.has_value());
        EXPECT_EQ(ReminderDelay(engine::FakeClock(*now).Read(), c.minutes), c.delay);
    }
}

}  // namespace
}  // namespace quillory

// The shelf writes the day a Thing was finished in full, in the player's language, read from the
// language files (the French first of the month is "1er").
TEST_F(GameFixture, AShelfDateReadsInFullInEveryLanguage) {
    using quillory::Language;
    struct Case {
        Language language;
        const char* saved;
        const char* shown;
    };
    const Case cases[] = {
        {Language::English, "2027-03-01", "March 1, 2027"},
        {Language::English, "2026-12-24", "December 24, 2026"},
        {Language::German, "2027-03-01", "1. März 2027"},
        {Language::German, "2027-02-14", "14. Februar 2027"},
        {Language::French, "2027-03-01", "1er mars 2027"},
        {Language::French, "2027-08-15", "15 août 2027"},
        // Not a saved day: shown as it is rather than as a wrong date.
        {Language::French, "2027-02-30", "2027-02-30"},
    };
    for (const Case& c : cases) {
        // As the game has it: the language in use has been loaded.
        quillory::Translation::Translate(app(), quillory::LanguageName(c.language));
        EXPECT_EQ(quillory::LongDate(app(), c.language, c.saved), c.shown) << c.saved;
    }
}
