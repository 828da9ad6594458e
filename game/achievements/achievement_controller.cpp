/*
 * Counts taps, completions, waiting dots and daily streaks, writes them to the store, and compares
 * them and some saved flags with a table of fifty rules to decide what to unlock. Start loads the
 * counters and settles the streak; after that Update runs the table only when something it reads
 * has changed. A rule that holds for an unearned entry opens the notification screen and starts a
 * routine that waits for achievementConfirmed, which SetConfirmedTrue raises. The open screen acts
 * as the lock: while it is up, no other unlock starts.
 */
#include "game/achievements/achievement_controller.h"

#include <array>
#include <limits>
#include <unordered_map>

#include "engine/anim/animation.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/achievements/achievement.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace {

using Counter = std::int32_t AchievementController::*;

// The counters in field order, each saved under its own name.
struct SavedCounter {
    // Both the store key and part of a player's progress: a renamed key no longer finds the old
    // count. UIController::UpdateSilhouettes builds names such as timesHeartCompleted by itself
    // and reads the same keys.
    const char* key;
    Counter field;
};
// Order matters: seven taps, seven completions in the same kind order, then the dot record.
// CountForCurrentKind finds its entry by offset, so a counter inserted among the first fourteen
// would make kinds count into the wrong fields.
constexpr std::array<SavedCounter, 15> kSavedCounters{{
    {"timesWinePressed", &AchievementController::timesWinePressed},
    {"timesHeartPressed", &AchievementController::timesHeartPressed},
    {"timesButterflyPressed", &AchievementController::timesButterflyPressed},
    {"timesKimonPressed", &AchievementController::timesKimonPressed},
    {"timesFlowerPressed", &AchievementController::timesFlowerPressed},
    {"timesEggPressed", &AchievementController::timesEggPressed},
    {"timesCakePressed", &AchievementController::timesCakePressed},
    {"timesWineCompleted", &AchievementController::timesWineCompleted},
    {"timesHeartCompleted", &AchievementController::timesHeartCompleted},
    {"timesButterflyCompleted", &AchievementController::timesButterflyCompleted},
    {"timesKimonCompleted", &AchievementController::timesKimonCompleted},
    {"timesFlowerCompleted", &AchievementController::timesFlowerCompleted},
    {"timesEggCompleted", &AchievementController::timesEggCompleted},
    {"timesCakeCompleted", &AchievementController::timesCakeCompleted},
    {keys::kNotificationDotHighScore, &AchievementController::notificationDotHighScore},
}};
// Offsets to which the number from KindIndex is added. For "egg", number 5, a tap goes to entry 5,
// timesEggPressed, and a completion to entry 7 + 5 = 12, timesEggCompleted.
constexpr std::size_t kPressFirst = 0;
constexpr std::size_t kCompleteFirst = 7;

// The kinds the counters know, in counter order; "wine" is counted but earns nothing.
const std::unordered_map<std::string, std::size_t>& KindIndex() {
    // Built on the first call and kept. The names must equal the values stored under
    // kCurrentThing, and their order must match both groups of seven in kSavedCounters.
    static const std::unordered_map<std::string, std::size_t> index = [] {
        std::unordered_map<std::string, std::size_t> map(7);
        const char* names[] = {"wine", "heart", "butterfly", "kimon", "flower", "egg", "cake"};
        for (std::size_t i = 0; i < 7; ++i) map.emplace(names[i], i);
        return map;
    }();
    return index;
}

// What each rule asks of the counters and the save.
enum class Test { Always, AtLeast, KeyIsOne, LongWait, LongWaitComplete, DarkHeart };
// Which fields matter depends on the test: AtLeast needs counter and threshold, KeyIsOne needs
// key, and the others have their conditions written out in RuleHolds. The two helpers below fill
// the matching fields.
struct Rule {
    Test test;
    Counter counter = nullptr;
    std::int32_t threshold = 0;
    const char* key = nullptr;
};
constexpr Rule AtLeast(Counter counter, std::int32_t threshold) {
    return {Test::AtLeast, counter, threshold, nullptr};
}
constexpr Rule KeyIsOne(const char* key) {
    return {Test::KeyIsOne, nullptr, 0, key};
}

using C = AchievementController;
// The position is the achievement's index, and must match the entry's place in achievements. Too
// many rules do not compile, but raising kCount without adding one leaves a zeroed rule at the
// end, and zero is Test::Always, which asks for its achievement at once. Rules may share a
// counter: the 10th heart tap meets rule 7, the 100th rule 11.
constexpr std::array<Rule, AchievementController::kCount> kRules{{
    {Test::Always},                                // 0
    AtLeast(&C::timesHeartCompleted, 1),           // 1
    AtLeast(&C::timesButterflyCompleted, 1),       // 2
    AtLeast(&C::timesKimonCompleted, 1),           // 3
    AtLeast(&C::timesFlowerCompleted, 1),          // 4
    AtLeast(&C::timesEggCompleted, 1),             // 5
    AtLeast(&C::timesCakeCompleted, 1),            // 6
    AtLeast(&C::timesHeartPressed, 10),            // 7
    AtLeast(&C::timesButterflyPressed, 50),        // 8
    AtLeast(&C::timesFlowerPressed, 10),           // 9
    AtLeast(&C::timesKimonPressed, 92),            // 10
    AtLeast(&C::timesHeartPressed, 100),           // 11
    AtLeast(&C::timesHeartPressed, 1000),          // 12
    KeyIsOne(keys::kDarkmodeDiscovered),           // 13
    KeyIsOne(keys::kResetAllAchievementAchieved),  // 14
    {Test::LongWait},                              // 15
    {Test::LongWaitComplete},                      // 16
    AtLeast(&C::timesHeartCompleted, 2),           // 17
    AtLeast(&C::notificationDotHighScore, 3),      // 18
    AtLeast(&C::timesEggPressed, 10),              // 19
    AtLeast(&C::timesButterflyPressed, 100),       // 20
    AtLeast(&C::timesKimonPressed, 250),           // 21
    AtLeast(&C::notificationDotHighScore, 5),      // 22
    AtLeast(&C::timesHeartPressed, 10000),         // 23
    AtLeast(&C::timesKimonCompleted, 2),           // 24
    {Test::DarkHeart},                             // 25
    AtLeast(&C::timesFlowerPressed, 250),          // 26
    AtLeast(&C::notificationDotHighScore, 7),      // 27
    AtLeast(&C::timesFlowerCompleted, 5),          // 28
    AtLeast(&C::timesEggCompleted, 3),             // 29
    AtLeast(&C::timesCakeCompleted, 2),            // 30
    AtLeast(&C::timesCakePressed, 100),            // 31
    AtLeast(&C::timesButterflyPressed, 1000),      // 32
    AtLeast(&C::timesKimonPressed, 2917),          // 33
    AtLeast(&C::timesHeartCompleted, 5),           // 34
    AtLeast(&C::timesButterflyCompleted, 2),       // 35
    AtLeast(&C::timesEggPressed, 500),             // 36
    AtLeast(&C::timesHeartCompleted, 10),          // 37
    AtLeast(&C::timesKimonCompleted, 3),           // 38
    AtLeast(&C::timesCakePressed, 1000),           // 39
    AtLeast(&C::timesEggPressed, 1000),            // 40
    AtLeast(&C::timesFlowerPressed, 500),          // 41
    AtLeast(&C::notificationDotHighScore, 10),     // 42
    AtLeast(&C::daysInRowHighScore, 7),            // 43
    AtLeast(&C::timesCakePressed, 5000),           // 44
    AtLeast(&C::timesFlowerPressed, 1000),         // 45
    AtLeast(&C::notificationDotHighScore, 20),     // 46
    AtLeast(&C::daysInRowHighScore, 30),           // 47
    KeyIsOne(keys::kResettedCompleteThing),        // 48
    KeyIsOne(keys::kShared),                       // 49
}};

// The earned tint of a completion mark.
constexpr engine::Color kEarned{0.24f, 1.0f, 0.91f, 1.0f};

// The order of an entry's children in the scene is part of the contract: child 3 must be the
// completion mark and carry an Image.
engine::Image& Mark(engine::GameObject& achievement) {
    return *achievement.GetChild(3)->GetComponent<engine::Image>();
}

}  // namespace

// Must run before the first Update, which reaches the notification screen through uic. The best
// streak is not in kSavedCounters, so UpdateStreak reads it itself.
void AchievementController::Start() {
    uic = app().FindObjectOfType<UIController>();
    LoadCounters();
    UpdateStreak();
}

void AchievementController::LoadCounters() {
    const auto& store = app().store();
    for (const auto& counter : kSavedCounters) this->*counter.field = store.GetInt(counter.key);
}

void AchievementController::UpdateStreak() {
    auto& store = app().store();
    // A stored streak below 1 counts as 1, because today's start is itself a day.
    daysInRow = std::max(store.GetInt(keys::kDaysInRow), 1);
    daysInRowHighScore = store.GetInt(keys::kDaysInRowHighScore);
    const engine::LocalDate today = app().clock().Today();
    // Counted on the calendar: the day after a night on which the clocks change is the day
    // after, though fewer than 24 hours lie between the two midnights.
    if (auto last = engine::ParseDate(store.GetString(keys::kLastTimeOpened))) {
        lastTime = *last;
        // With a saved streak of 6, a start on the next date gives 7, which meets rule 43 through
        // the best streak; a start two or more dates later gives 1.
        const int d = engine::DaysBetween(lastTime, today);
        if (d == 1)
            ++daysInRow;
        else if (d >= 2)
            daysInRow = 1;
        // Same day, or the device date went back: the streak stays.
    } else {
        daysInRow = 1;  // the first start, or a date that does not read
    }
    // Stored even when the device date went back, so the next gap is measured from the date now
    // shown.
    lastTime = today;
    store.SetString(keys::kLastTimeOpened, engine::FormatDate(lastTime));
    store.SetInt(keys::kDaysInRow, daysInRow);
    // A broken streak takes no progress back: after 7 days and then a gap, daysInRow is 1 while
    // the record that the rules read is still 7.
    daysInRowHighScore = std::max(daysInRowHighScore, daysInRow);
    store.SetInt(keys::kDaysInRowHighScore, daysInRowHighScore);
}

// Takes a snapshot of what RuleHolds and CompleteAchievement depend on. A rule that reads anything
// else needs its source added to RuleInputs, or Update will not notice when that source changes.
AchievementController::RuleInputs AchievementController::ReadRuleInputs() const {
    RuleInputs inputs;
    // Fifteen saved counters and a last slot for the best streak make 16. A counter added to the
    // table without enlarging the array stops the build here instead of writing past the end.
    static_assert(std::tuple_size_v<decltype(inputs.counters)> == kSavedCounters.size() + 1);
    inputs.store = app().store().revision();
    inputs.tags = app().tagChanges();
    inputs.notificationShown = NotificationScreenActive();
    for (std::size_t i = 0; i < kSavedCounters.size(); ++i)
        inputs.counters[i] = this->*kSavedCounters[i].field;
    inputs.counters[kSavedCounters.size()] = daysInRowHighScore;
    return inputs;
}

void AchievementController::Update() {
    // The rules read only these: when none changed since the last check, the rules answer as
    // they did and asking them again would change nothing. What the check itself changes (an
    // unlock shown, a save written) is read again next frame.
    const RuleInputs inputs = ReadRuleInputs();
    // checkedWith_ is empty until the first frame, so the rules are asked at least once after
    // Start.
    if (checkedWith_ && *checkedWith_ == inputs) return;
    checkedWith_ = inputs;
    UpdateAchievements();
}

// Changes the field and the store together, so a restart loads the same number. An unknown kind
// returns before anything is written.
void AchievementController::CountForCurrentKind(std::size_t first) {
    const auto& index = KindIndex();
    auto it = index.find(app().store().GetString(keys::kCurrentThing));
    if (it == index.end()) return;
    const SavedCounter& counter = kSavedCounters[first + it->second];
    std::int32_t& value = this->*counter.field;
    // A counter only grows; one read from an edited save at the top stays there.
    if (value < std::numeric_limits<std::int32_t>::max()) ++value;
    app().store().SetInt(counter.key, value);
}

void AchievementController::IncreasePressCount() {
    CountForCurrentKind(kPressFirst);
}

void AchievementController::IncreaseCompleteCount() {
    CountForCurrentKind(kCompleteFirst);
}

// The reported amount can fall when dots are spent, but the record does not: after 5, a report of
// 2 leaves 5, and rules 18 and 22 go on holding.
void AchievementController::IncreaseNotificationDotHighScore(std::int32_t notifAmount) {
    if (notifAmount > notificationDotHighScore) notificationDotHighScore = notifAmount;
    app().store().SetInt(keys::kNotificationDotHighScore, notificationDotHighScore);
}

bool AchievementController::RuleHolds(int index, const engine::Store& store) const {
    // Throws std::out_of_range for an index above 49, and for a negative one too, since the cast
    // makes it very large.
    const Rule& rule = kRules.at(static_cast<std::size_t>(index));
    switch (rule.test) {
        case Test::Always:
            return true;
        case Test::AtLeast:
            // These counters do not fall before a full reset, so a rule once met stays met and
            // needs no saved mark of its own.
            return this->*rule.counter >= rule.threshold;
        case Test::KeyIsOne:
            return store.GetInt(rule.key) == 1;
        case Test::LongWait:
            // The day count may later be below 50 again, so the entry's own saved 1 keeps the rule
            // true once it was earned.
            return store.GetInt(keys::kDays) >= 50 || store.GetInt("Achievement15") == 1;
        case Test::LongWaitComplete:
            // Both conditions must hold at the same check: 50 days with an unfinished thing are
            // not enough, nor is a finished one at 49.
            return (store.GetInt(keys::kThingComplete) == 1 && store.GetInt(keys::kDays) >= 50) ||
                   store.GetInt("Achievement16") == 1;
        case Test::DarkHeart:
            // Four saved values must agree at one check, a state that can pass again, so the saved
            // 1 is accepted by itself.
            return store.GetInt("Achievement25") == 1 ||
                   (store.GetInt(keys::kDarkModeSwitchedSinceEntering) == 0 &&
                    store.GetInt(keys::kThingComplete) == 1 &&
                    store.GetString(keys::kCurrentThing) == "heart" &&
                    store.GetInt(keys::kDarkmodeEnabled) == 1);
    }
    return false;
}

// When several unearned entries are due at once, the lowest index opens the screen and
// CompleteAchievement turns the later ones away in the same pass.
void AchievementController::UpdateAchievements() {
    const auto& store = app().store();
    for (int i = 0; i < kCount; ++i)
        if (RuleHolds(i, store)) CompleteAchievement(i);
}

bool AchievementController::NotificationScreenActive() const {
    return uic->achievementNotificationScreen->activeSelf();
}

void AchievementController::CompleteAchievement(int index) {
    CompleteAchievement(*achievements.at(static_cast<std::size_t>(index)));
}

// An unearned entry is only shown here and becomes earned after confirmation. An earned one is
// given its look again, which can be repeated freely because it sets the same colour and tag.
void AchievementController::CompleteAchievement(engine::GameObject& achievement) {
    if (NotificationScreenActive()) return;  // shown one at a time; asked again next frame
    if (!achievement.CompareTag(Achievement::kCompletedTag)) {
        // Makes the screen active before the next rule is asked. When it closes, RuleInputs
        // differs and Update asks the rules that were turned away.
        AchievementNotification(achievement);
        StartRoutine(WaitUntilAchievementConfirmed(engine::Ref<engine::GameObject>(&achievement)),
                     "WaitUntilAchievementConfirmed");
        return;
    }
    ConfirmAchievement(achievement);
}

// CompleteAchievement calls this with the screen free; the queue serves direct calls made while
// another notification is up.
void AchievementController::AchievementNotification(engine::GameObject& achievedAchievement) {
    if (NotificationScreenActive()) {
        StartRoutine(AchievementQueue(engine::Ref<engine::GameObject>(&achievedAchievement)),
                     "AchievementQueue");
        return;
    }
    uic->ModifyAchievementNotifScreen(achievedAchievement);
}

engine::Routine AchievementController::AchievementQueue(
    engine::Ref<engine::GameObject> achievedAchievement) {
    engine::Until screenFree{[this] { return !NotificationScreenActive(); }};
    co_await screenFree;
    uic->ModifyAchievementNotifScreen(*achievedAchievement);
}

engine::Routine AchievementController::WaitUntilAchievementConfirmed(
    engine::Ref<engine::GameObject> achievement) {
    engine::Until confirmed{[this] { return achievementConfirmed; }};
    co_await confirmed;
    // One flag serves every notification, so it is lowered as soon as it is seen. Left up, it
    // would confirm the next achievement before the player answered.
    achievementConfirmed = false;
    achievement->GetComponent<Achievement>()->UpdateAchievementState(true);
}

void AchievementController::ConfirmAchievement(engine::GameObject& achievement) {
    Mark(achievement).color = kEarned;
    achievement.SetTag(Achievement::kCompletedTag);
}

void AchievementController::SetConfirmedTrue() {
    auto* screen = app().Find("AchievementNotificationScreen");
    // A press while the screen's clip is still playing is dropped;
    // UIController::PlayAchievementComplete makes the same test.
    if (!screen || screen->GetComponent<engine::Animation>()->IsPlaying()) return;
    achievementConfirmed = true;
}

// The order counts: earned entries are counted before their tags are cleared, and the counters are
// zeroed in the store before UpdateSilhouettes reads them. The date of the last start stays, so a
// start on the following day makes the streak 2.
void AchievementController::ResetAllAchievements() {
    auto& store = app().store();
    if (auto* thing = app().FindObjectOfType<Thing>()) thing->Reset();
    int completed = 0;
    for (auto& achievement : achievements)
        completed += achievement->CompareTag(Achievement::kCompletedTag) ? 1 : 0;
    const int all = static_cast<int>(achievements.size());
    // Gives 1 when exactly one entry is still open, so 49 earned out of 50. Rule 14 reads this
    // after the reset, which is why the key is not cleared with the others below.
    store.SetInt(keys::kResetAllAchievementAchieved, completed == all - 1 ? 1 : 0);
    for (const auto& counter : kSavedCounters) {
        this->*counter.field = 0;
        store.SetInt(counter.key, 0);
    }
    daysInRow = 1;
    daysInRowHighScore = 1;
    store.SetInt(keys::kDaysInRow, 1);
    store.SetInt(keys::kDaysInRowHighScore, 1);
    // With kDarkmode other than 0 the discovery is kept, so a flag of 1 lets rule 13 hold again
    // straight after the reset.
    if (store.GetInt(keys::kDarkmode) == 0) store.SetInt(keys::kDarkmodeDiscovered, 0);
    store.SetInt(keys::kResettedCompleteThing, 0);
    store.SetInt(keys::kShared, 0);
    for (auto& achievement : achievements) {
        Mark(*achievement).color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        achievement->SetTag(Achievement::kOpenTag);
        // The saved state has to go along with the tag, since rules 15, 16 and 25 accept a saved 1
        // without looking at anything else.
        achievement->GetComponent<Achievement>()->UpdateAchievementState(false);
    }
    uic->UpdateSilhouettes();
}

}  // namespace quillory
