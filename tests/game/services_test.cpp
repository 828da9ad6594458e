#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/calendar/date_text.h"
#include "engine/calendar/local_time.h"
#include "engine/core/app.h"
#include "engine/platform/notifications.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mainscreen/thing_long_press.h"
#include "game/services/notification_manager.h"
#include "game/services/share_sheet.h"
#include "game/services/sharing.h"
#include "tests/engine/scoped_env.h"
#include "tests/game/game_fixture.h"
#include "tests/scoped_zone.h"

using quillory::NotificationManager;
using quillory::Sharing;

namespace {

engine::LocalDateTime At(const char* text) {
    auto parsed = engine::ParseDateTime(text);
    if (!parsed) throw std::invalid_argument(text);
    return *parsed;
}

// The device clock set to a wall time, as the player would set it (the first pass of a
// repeated hour).
engine::ClockReading Reading(const char* text) {
    return engine::FakeClock(At(text)).Read();
}

constexpr std::int64_t kHour = 3'600'000;

}  // namespace

TEST(ReminderDelay, IsTheRealTimeUntilOnePmTomorrow) {
    struct Case {
        const char* zone;
        const char* now;
        std::int64_t delay;
    };
    const Case cases[] = {
        {"UTC", "2027-03-01T12:00:00", 25 * kHour},
        {"UTC", "2027-03-01T00:30:00", 36 * kHour + 30 * 60'000},
        {"UTC", "2027-03-01T23:59:00", 13 * kHour + 60'000},
        {"UTC", "2027-03-01T13:00:00", 24 * kHour},
        {"UTC", "2027-12-31T18:00:00", 19 * kHour},  // into the next year
        {"UTC", "2028-02-28T12:00:00", 25 * kHour},  // the leap day comes next
        // The wall clocks say 25 hours; the nights in between are an hour shorter or longer.
        {"Europe/Berlin", "2027-03-27T12:00:00", 24 * kHour},
        {"Europe/Berlin", "2027-10-30T12:00:00", 26 * kHour},
        {"Europe/Berlin", "2027-03-28T01:30:00", 34 * kHour + 30 * 60'000},  // before the jump
        {"Europe/Berlin", "2027-03-28T03:30:00", 33 * kHour + 30 * 60'000},  // after it
        {"America/New_York", "2027-03-13T12:00:00", 24 * kHour},
        {"America/New_York", "2027-11-06T12:00:00", 26 * kHour},
        {"America/New_York", "2027-07-01T12:00:00", 25 * kHour},
        // The southern summer: clocks go forward in October and back in April.
        {"Australia/Sydney", "2027-10-02T12:00:00", 24 * kHour},
        {"Australia/Sydney", "2027-04-03T12:00:00", 26 * kHour},
        // Half an hour only, on Lord Howe Island.
        {"Australia/Lord_Howe", "2027-10-02T12:00:00", 24 * kHour + 30 * 60'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.now);
        ScopedEnv zone("TZ", c.zone);
        EXPECT_EQ(quillory::ReminderDelay(Reading(c.now)), c.delay);
    }
}

TEST(ReminderDelay, CountsFromTheTrueInstantInTheHourThatRepeats) {
    // Berlin, 2027-10-31: the clocks go back from 03:00 summer time to 02:00 winter time, so
    // 02:00-03:00 shows twice. The reminder is due at 13:00 winter time on 1 November.
    struct Case {
        const char* wall;
        bool secondPass;
        std::int64_t delay;
    };
    const Case cases[] = {
        {"2027-10-31T02:00:00", false, 36 * kHour},
        {"2027-10-31T02:00:00", true, 35 * kHour},
        {"2027-10-31T02:30:00", true, 34 * kHour + 30 * 60'000},
        {"2027-10-31T02:59:59", true, 34 * kHour + 1000},
        {"2027-10-31T03:00:00", false, 34 * kHour},
    };
    ScopedZone zone("Europe/Berlin");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wall) + (c.secondPass ? " second pass" : ""));
        engine::FakeClock clock(At(c.wall));
        if (c.secondPass) clock.SetInstant(clock.Instant() + kHour);
        const engine::ClockReading now = clock.Read();
        ASSERT_EQ(engine::FormatDateTime(now.local), c.wall);  // the wall clock shows the same
        EXPECT_EQ(quillory::ReminderDelay(now), c.delay);
    }
}

TEST(ReminderDelay, StopsAtTheCalendarsLastDay) {
    ScopedEnv zone("TZ", "UTC");
    EXPECT_EQ(quillory::ReminderDelay(Reading("9999-12-30T12:00:00")), 25 * kHour);
    EXPECT_EQ(quillory::ReminderDelay(Reading("9999-12-31T00:00:00")), std::nullopt);
    EXPECT_EQ(quillory::ReminderDelay(Reading("9999-12-31T23:59:59"), 0), std::nullopt);
}

TEST(ShareBody, ChoosesByObjectNameAndDeviceLanguage) {
    struct Case {
        const char* object;
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"ShareButton", "German",
         "Hey, ich spiele das Quillorei! Wie viel Geduld hast du? Lade das Quillorei jetzt gratis "
         "herunter!"},
        {"ShareButton", "French",
         "Je joue au Quillory ! Auriez-vous assez de patience pour y jouer ? Téléchargez Quillory "
         "gratuitement !"},
        {"ShareButton", "English",
         "Hey, I'm playing the Quillory! How much patience do you have? Download the Quillory for "
         "free now!"},
        {"ShareButton", "Spanish",
         "Hey, I'm playing the Quillory! How much patience do you have? Download the Quillory for "
         "free now!"},
        {"ShareAchievementButton", "German",
         "Ich habe gerade eine Errungenschaft in dem Quillorei freigeschalten! Wie viel Geduld "
         "hast "
         "du? Lade das Quillorei jetzt gratis herunter!"},
        {"ShareAchievementButton", "French",
         "J'ai débloqué un succès dans Quillory ! Auriez-vous assez de patience pour y jouer ? "
         "Téléchargez-le gratuitement !"},
        {"ShareAchievementButton", "Italian",
         "I just unlocked an achievement in the Quillory! How much patience do you have? Download "
         "it for free now!"},
        {"RateButton", "German", ""},
        {"shareButton", "English", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.language);
        EXPECT_EQ(quillory::ShareBody(c.object, c.language, "https://example.org/q"),
                  std::string(c.text) + "\nhttps://example.org/q");
    }
}

TEST(Mailto, SubjectAndBodyArePercentEncodedWithCrLfLineBreaks) {
    EXPECT_EQ(quillory::PercentEncode("A-Z a.z_0~9"), "A-Z%20a.z_0~9");
    EXPECT_EQ(quillory::PercentEncode("&=?#+%/:'\""), "%26%3D%3F%23%2B%25%2F%3A%27%22");
    EXPECT_EQ(quillory::PercentEncode("reçu"), "re%C3%A7u");
    EXPECT_EQ(quillory::MailtoLink("The Quillory", "Hey & you?\nhttps://x.org/?a=1"),
              "mailto:?subject=The%20Quillory&body=Hey%20%26%20you%3F%0D%0Ahttps%3A%2F%2Fx.org%2F%"
              "3Fa%3D1");
    EXPECT_EQ(quillory::MailtoLink("s", "a\r\nb"), "mailto:?subject=s&body=a%0D%0Ab");
    // What the platform is asked to open is a link it allows.
    EXPECT_TRUE(engine::IsAllowedUrl(quillory::MailtoLink("x\ny", "a\nb\tc")));
}

TEST(StoreLink, OpensTheBuildsStoreId) {
    EXPECT_EQ(quillory::StoreLink(), std::string("market://details?id=") + QUILLORY_STORE_ID);
    EXPECT_TRUE(engine::IsAllowedUrl(quillory::StoreLink()));
    EXPECT_TRUE(engine::IsAllowedUrl(QUILLORY_WEB_LINK));
    EXPECT_EQ(quillory::RateWebLink(), QUILLORY_RATE_WEB_LINK);
    EXPECT_TRUE(engine::IsAllowedUrl(quillory::RateWebLink()));
}

TEST(StatisticsPanel, PercentagesGoToTheNearestTenthTiesToEven) {
    struct Case {
        double percent;
        const char* text;
    };
    const Case cases[] = {{0.0, "0%"},          {100.0, "100%"},        {100.0 / 3, "33.3%"},
                          {200.0 / 3, "66.7%"}, {-100.0 / 3, "-33.3%"}, {12.25, "12.2%"},
                          {12.75, "12.8%"},     {0.25, "0.2%"},         {-0.04, "0%"},
                          {250.0, "250%"},      {99.96, "100%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(quillory::PercentText(c.percent), c.text);
    }
}

TEST(StatisticsPanel, DaysLeftNeverGoBelowZero) {
    const engine::LocalDate finish{2027, 3, 4};
    struct Case {
        engine::LocalDate today;
        std::int32_t left;
        const char* percentage;
    };
    const Case cases[] = {{{2027, 3, 1}, 3, "0%"},    {{2027, 3, 2}, 2, "33.3%"},
                          {{2027, 3, 3}, 1, "66.7%"}, {{2027, 3, 4}, 0, "100%"},
                          {{2027, 4, 1}, 0, "100%"},  {{2027, 2, 28}, 4, "-33.3%"}};
    for (const auto& c : cases) {
        const auto progress = quillory::ProgressOf(3, finish, c.today);
        EXPECT_EQ(progress.left, c.left);
        EXPECT_EQ(progress.percentage, c.percentage);
    }
}

namespace {

struct ServicesFixture : GameFixture {
    std::vector<std::string> log;
    void SetUp() override {
        GameFixture::SetUp();
        app().log().SetEcho(false);
        app().log().AddListener(
            [this](engine::Log::Level, const std::string& text) { log.push_back(text); });
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    engine::RecordingNotifications& recording() {
        return dynamic_cast<engine::RecordingNotifications&>(
            app().Service<engine::Notifications>().backend());
    }
    NotificationManager& manager() { return *app().FindObjectOfType<NotificationManager>(); }
};

}  // namespace

TEST_F(ServicesFixture, TheReminderCarriesTheFixedLookOfTheGame) {
    session->Pause();
    ASSERT_EQ(recording().pending().size(), 1u);
    const engine::LocalNotification& n = recording().pending()[0].notification;
    EXPECT_EQ(n.id, 1);
    EXPECT_EQ(n.title, "Your Thing is not evolving!");
    EXPECT_EQ((std::vector<int>{n.red, n.green, n.blue, n.alpha}),
              (std::vector<int>{255, 68, 68, 255}));
    EXPECT_TRUE(n.sound && n.vibrate && n.lights);
    EXPECT_EQ(n.bigIcon, "notify_icon_big");
    EXPECT_EQ(n.soundName, "");
    EXPECT_EQ(n.channel, "default");
    EXPECT_TRUE(n.actions.empty());
    EXPECT_EQ(recording().pending()[0].intervalMs, 0);
    // Back within the same minute: nothing is left to be shown.
    session->Frames(60 * 30);
    session->Resume();
    EXPECT_TRUE(recording().pending().empty());
}

// Leaving the game sets tomorrow's reminder exactly once, in the main scene (by its manager)
// as in a minigame (by the background reminder), and coming back takes it off again.
TEST_F(ServicesFixture, LeavingSetsTheReminderOnceInEveryScene) {
    const std::string scheduled = "notify schedule id=1 ";
    auto countScheduled = [&](std::size_t from) {
        const auto& lines = app().events().lines();
        return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                             [&](const std::string& l) { return l.rfind(scheduled, 0) == 0; });
    };
    for (const char* scene : {"Standard", "Butterfly Minigame", "Standard"}) {
        SCOPED_TRACE(scene);
        if (app().activeSceneName() != scene) {
            app().LoadScene(scene);
            session->Frames(2);
        }
        ASSERT_EQ(app().activeSceneName(), scene);
        const std::size_t before = app().events().lines().size();
        session->Pause();
        EXPECT_EQ(countScheduled(before), 1);
        ASSERT_EQ(recording().pending().size(), 1u);
        session->Resume();
        EXPECT_TRUE(recording().pending().empty());
    }
}

TEST_F(ServicesFixture, ATappedActionComesBackToTheManager) {
    engine::LocalNotification n;
    n.id = 1;
    NotificationManager& handler = manager();
    n.actions.push_back(
        {"foreground", "In Foreground", true,
         [&handler](const std::string& identifier) { handler.OnAction(identifier); }});
    app().Service<engine::Notifications>().ScheduleOneTime(n, 5000);
    EXPECT_TRUE(recording().TapAction(1, "foreground"));
    EXPECT_TRUE(Logged("Got action foreground"));
}

TEST_F(ServicesFixture, AShareTheDeviceCannotOpenEndsQuietlyAndRecordsNothing) {
    auto backend = std::make_unique<engine::RecordingBackend>(app());
    backend->SetShareResult(engine::ShareResult::Failed);
    app().Service<engine::Platform>().SetBackend(std::move(backend));
    Sharing* share = app().FindObjectsOfType<Sharing>(true).front();
    share->ShareText();
    EXPECT_EQ(app().store().GetInt("shared"), 0);
    EXPECT_TRUE(Logged("sharing is not available"));
    EXPECT_FALSE(app().FindObjectOfType<quillory::ShareSheet>(true)->gameObject().activeSelf());
}

TEST_F(ServicesFixture, AShareOnADeviceWithItsOwnSheetLeavesTheGamesSheetClosed) {
    auto backend = std::make_unique<engine::RecordingBackend>(app());
    backend->SetShareResult(engine::ShareResult::Opened);
    app().Service<engine::Platform>().SetBackend(std::move(backend));
    Sharing* share = app().FindObjectsOfType<Sharing>(true).front();
    share->ShareText();
    EXPECT_EQ(app().store().GetInt("shared"), 1);
    EXPECT_FALSE(app().FindObjectOfType<quillory::ShareSheet>(true)->gameObject().activeSelf());
}

TEST_F(ServicesFixture, AGameLeftOpenRemindsWhenTheTimePassesAndTheThingWaits) {
    struct Case {
        const char* what;
        int days, dots, complete;
        const char* reminderOff;  // nullptr: the setting is absent
        bool paused;
        const char* title;  // nullptr: no reminder while open
    };
    const Case cases[] = {
        {"a dot waits", 10, 1, 0, nullptr, false, "You received 1 Evolution Dot!"},
        {"evolved today", 10, 0, 0, nullptr, false, nullptr},
        {"no wait time", 0, 1, 0, nullptr, false, "Your Thing is not evolving!"},
        {"complete", 10, 2, 1, nullptr, false, "Your Thing is not evolving!"},
        {"reminder off", 10, 1, 0, "1", false, nullptr},
        {"minimised: the background reminder does it", 10, 1, 0, nullptr, true, nullptr},
    };
    const std::string shownNow = "notify schedule id=1 delay_ms=0 ";
    auto countShown = [&](std::size_t from) {
        const auto& lines = app().events().lines();
        return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                             [&](const std::string& l) { return l.rfind(shownNow, 0) == 0; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app().store().SetInt("reminderOff", c.reminderOff ? 1 : 0);
        session->clock().Set(At("2027-03-01T12:59:30"));
        StartWithRun(c.days, c.dots, 0, 1.0f, c.complete);
        if (c.paused) session->Pause();
        const std::size_t before = app().events().lines().size();
        session->Frames(20 * 60);  // 12:59:50: not yet
        EXPECT_EQ(countShown(before), 0);
        session->Frames(20 * 60);  // 13:00:10
        const auto& lines = app().events().lines();
        EXPECT_EQ(countShown(before), c.title ? 1 : 0);
        if (c.title) {
            const auto shown =
                std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                             [&](const std::string& l) { return l.rfind(shownNow, 0) == 0; });
            EXPECT_NE(shown->find(std::string("title=\"") + c.title + "\""), std::string::npos)
                << *shown;
        }
        // Once a day: the rest of the afternoon stays quiet.
        session->clock().Set(At("2027-03-01T20:00:00"));
        session->Frames(60);
        EXPECT_EQ(countShown(before), c.title ? 1 : 0);
        if (c.paused) session->Resume();
    }
    // A clock turned back before the reminder time reminds again when it passes.
    StartWithRun(10, 1, 0, 1.0f);
    const std::size_t before = app().events().lines().size();
    session->clock().Set(At("2027-03-01T12:59:50"));
    session->Frames(20 * 60);
    EXPECT_EQ(countShown(before), 1);
}

TEST_F(ServicesFixture, TheNextReminderIsTodaysUntilItPassesAndNoneAfterTheLastDay) {
    const auto next = [](const char* now, std::int32_t minutes) {
        return quillory::NextReminderInstant(Reading(now), minutes);
    };
    EXPECT_EQ(next("2027-03-01T09:00:00", 13 * 60), engine::InstantOf(At("2027-03-01T13:00:00")));
    EXPECT_EQ(next("2027-03-01T13:00:00", 13 * 60), engine::InstantOf(At("2027-03-02T13:00:00")));
    EXPECT_EQ(next("2027-03-01T23:30:00", 8 * 60), engine::InstantOf(At("2027-03-02T08:00:00")));
    EXPECT_EQ(next("9999-12-31T12:00:00", 13 * 60), engine::InstantOf(At("9999-12-31T13:00:00")));
    EXPECT_EQ(next("9999-12-31T14:00:00", 13 * 60), std::nullopt);
}

TEST_F(ServicesFixture, RatingOpensTheStoreOrTheWebPageAndDismissesOnlyWhatOpened) {
    struct Case {
        const char* device;
        bool storeApp, opened;
        std::string url;
        int dismissed;
    };
    const Case cases[] = {
        {"phone", true, true, quillory::StoreLink(), 1},
        {"desktop", false, true, quillory::RateWebLink(), 1},
        {"desktop without an opener", false, false, quillory::RateWebLink(), 0},
        {"phone whose store app fails", true, false, quillory::StoreLink(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        auto backend = std::make_unique<engine::RecordingBackend>(app());
        backend->SetOpensStoreLinks(c.storeApp);
        backend->SetUrlOpened(c.opened);
        app().Service<engine::Platform>().SetBackend(std::move(backend));
        app().store().SetInt("rateMessageDismissed", 0);
        const std::size_t before = app().events().lines().size();
        for (Sharing* s : app().FindObjectsOfType<Sharing>(true))
            if (s->gameObject().name() == "RateNowButton") s->RateUs();
        const auto& lines = app().events().lines();
        ASSERT_GT(lines.size(), before);
        EXPECT_EQ(lines[before], "url: " + c.url);
        EXPECT_EQ(app().store().GetInt("rateMessageDismissed"), c.dismissed);
    }
}

TEST_F(ServicesFixture, EveryShareAndRateControlCarriesSharing) {
    std::vector<std::string> names;
    for (Sharing* s : app().FindObjectsOfType<Sharing>(true))
        names.push_back(s->gameObject().name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"RateButton", "RateNowButton",
                                               "ShareAchievementButton", "ShareButton"}));
    for (Sharing* s : app().FindObjectsOfType<Sharing>(true)) EXPECT_EQ(s->subject, "The Quillory");
}

TEST_F(ServicesFixture, TheShareSheetOpensInTheChosenTheme) {
    auto* sheet = app().FindObjectOfType<quillory::ShareSheet>(true);
    for (int dark : {1, 0}) {
        SCOPED_TRACE(dark);
        app().store().SetInt("darkmode", dark);
        sheet->Open("The Quillory", "text");
        const engine::Color text = sheet->buttonLabels.front()->color;
        const engine::Color button = sheet->buttons.front()->color;
        EXPECT_EQ(sheet->card->color.r < 0.5f, dark == 1);
        EXPECT_EQ(sheet->title->color.r > 0.5f, dark == 1);
        EXPECT_EQ(button.r < 0.5f, dark == 1);
        // Light on dark or dark on light, never the same.
        EXPECT_GT(std::abs(text.r - button.r), 0.5f);
        sheet->CopyToClipboard();
        EXPECT_EQ(sheet->buttons.front()->color, sheet->copiedColor);
        sheet->Close();
    }
    EXPECT_EQ(app().store().GetInt("shared"), 0);  // opening the sheet by itself records nothing
}
