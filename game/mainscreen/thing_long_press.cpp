#include "game/mainscreen/thing_long_press.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/animation.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"
#include "game/language/language.h"
#include "game/language/localize.h"
#include "game/language/translation.h"

namespace quillory {

namespace {

constexpr const char* kLongPress = "OnLongPress";

engine::Text* Label(engine::App& app, const char* name) {
    engine::GameObject* object = app.Find(name);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

std::string PercentText(double percent) {
    // nearbyint rounds a tie to the even neighbour in the default rounding mode.
    const double tenths = std::nearbyint(percent * 10.0);
    if (tenths == 0.0) return "0%";
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    std::string out = text;
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out + "%";
}

RunProgress ProgressOf(std::int32_t days, const engine::LocalDate& finish,
                       const engine::LocalDate& today) {
    RunProgress progress;
    progress.left = std::max(engine::DaysBetween(today, finish), 0);
    const double d = static_cast<double>(days);
    progress.percentage = PercentText((d - static_cast<double>(progress.left)) / d * 100.0);
    return progress;
}

void ThingLongPress::Awake() {
    auto& a = app();
    infoPanel = a.Find("Info");
    completedNumber = Label(a, "CompletedNum");
    pressedNumber = Label(a, "PressedNum");
    percentage = Label(a, "Percentage");
}

void ThingLongPress::OnPointerDown(const engine::PointerEvent&) {
    Invoke(
        kLongPress, [this] { OnLongPress(); }, holdTime);
}

void ThingLongPress::OnPointerUp(const engine::PointerEvent&) {
    CancelInvoke(kLongPress);
}

void ThingLongPress::OnPointerExit(const engine::PointerEvent&) {
    infoPanel->SetActive(false);
    CancelInvoke(kLongPress);
}

void ThingLongPress::OnLongPress() {
    auto& a = app();
    auto& store = a.store();
    engine::GameObject& panel = *infoPanel;
    panel.SetActive(true);
    const std::string kind = store.GetString(keys::kCurrentThing);
    panel.GetChild(0)->GetComponent<Localize>()->key = kind;

    auto* daysLeft = panel.GetChild(5)->GetComponent<engine::Text>();
    const std::int32_t days = store.GetInt(keys::kDays);
    const auto finish = engine::ParseDate(store.GetString(keys::kFinishDate));
    if (days == 0 || !finish) {
        // An unreadable finish date never follows an accepted entry; it reads as no run.
        // Assigned as strings: g++ 12 at -O3 misreads a two-character literal's copy here
        // (a false -Wrestrict).
        daysLeft->text = std::string("-");
        percentage->text = std::string("-");
    } else {
        const RunProgress progress = ProgressOf(days, *finish, a.clock().Today());
        daysLeft->text = std::to_string(progress.left);
        percentage->text = progress.percentage;
    }

    // The main screen's language: the chosen one, or the device's before any was chosen.
    std::string name = store.GetString(keys::kLanguage);
    if (name.empty()) name = a.Service<engine::Platform>().deviceLanguage();
    const Language language = ParseLanguage(name);
    Translation::Translate(a, LanguageName(language));

    // The counters of the six kinds; any other text (the empty one, "wine") shows none.
    std::int32_t pressed = 0;
    std::int32_t completed = 0;
    if (const ThingKind* thingKind = FindThingKind(kind)) {
        const std::string icon(thingKind->icon);
        pressed = store.GetInt("times" + icon + "Pressed");
        completed = store.GetInt("times" + icon + "Completed");
    }
    // French agrees the two captions with "la fleur".
    if (language == Language::French && kind == "flower") {
        for (const char* name : {"Times Pressed", "Times Completed"})
            if (engine::Text* label = Label(a, name)) label->text += "e";
    }
    pressedNumber->text = std::to_string(pressed);
    completedNumber->text = std::to_string(completed);

    if (auto* clips = panel.GetComponent<engine::Animation>()) clips->Play();
    onLongPress.InvokeGuarded([&a](const std::exception& e) {
        a.log().Warning(std::string("onLongPress: ") + e.what());
    });
}

}  // namespace quillory
