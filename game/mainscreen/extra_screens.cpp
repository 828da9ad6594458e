#include "game/mainscreen/extra_screens.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/ui/accessible.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/backup.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/settings.h"
#include "game/core/shelf.h"
#include "game/core/thing_kinds.h"
#include "game/language/translation.h"
#include "game/mainscreen/picture_share.h"
#include "game/mainscreen/theme.h"
#include "game/mainscreen/ui_controller.h"

namespace quillory {

namespace ui = engine::ui;
using engine::Color;

namespace {

constexpr Color kText = palette::kText;
constexpr Color kSoftText = palette::kSoftText;
constexpr Color kWhite = palette::kWhite;

constexpr float kWidth = 1000.0f;
constexpr float kCardHeight = 240.0f;
constexpr float kPicture = 200.0f;
constexpr float kTextLeft = 250.0f;
constexpr float kShareSide = 130.0f;  // the round share button at the card's right end
constexpr float kShareRoom = kShareSide + 30.0f;

const LanguageTable& EnglishTable(engine::App& app) {
    auto& tables = app.Service<Translation>();
    if (tables.english.empty())
        if (auto text = app.Service<engine::Assets>().LoadText("Languages/English.txt"))
            AddLanguageEntries(*text, tables.english);
    return tables.english;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

Language CurrentLanguage(const engine::Ref<UIController>& mainScreen) {
    if (auto* controller = mainScreen.TryGet()) return controller->sysLanguage;
    return Language::English;
}

ui::Node Line(const ui::Node& parent, std::string name, float y, float height) {
    ui::Node node(parent.object(), std::move(name));
    node.Anchor(ui::anchor::TopLeft)
        .Pivot(0.0f, 1.0f)
        .Size(kWidth - kTextLeft - 30 - kShareRoom, height)
        .Pos(kTextLeft, -y);
    return node;
}

// A switch's knob on its way to the end that says the switch's state: about 0.15 s, easing out.
class KnobSlide : public engine::Component {
public:
    float target = 0.0f;

    void Update() override {
        auto* rect = gameObject().GetComponent<engine::RectTransform>();
        if (!rect) return;
        engine::Vec2 at = rect->anchoredPosition();
        const float step = std::min(1.0f, app().time().deltaTime * 20.0f);
        at.x += (target - at.x) * step;
        if (std::abs(target - at.x) < 0.5f) at.x = target;
        rect->SetAnchoredPosition(at);
        if (at.x == target) {
            SetUpdating(false);
        } else {
            app().KeepFrames();
        }
    }
};

// A switch's track and knob in the theme's colours, the knob at the end that says its state:
// there at once, or sliding there when `slide` (a switch just flipped, motion not reduced).
void ShowSwitch(engine::GameObject* track, const SwitchColours& look, bool on, bool slide) {
    engine::GameObject* knob = track ? track->GetChild(0) : nullptr;
    if (!knob) return;
    if (auto* image = track->GetComponent<engine::Image>()) image->color = look.track;
    if (auto* image = knob->GetComponent<engine::Image>()) image->color = look.knob;
    auto* trackRect = track->GetComponent<engine::RectTransform>();
    auto* knobRect = knob->GetComponent<engine::RectTransform>();
    if (!trackRect || !knobRect) return;
    const engine::Vec2 size = trackRect->GetSize();
    const float inset = (size.y - knobRect->GetSize().y) / 2;
    const float x = on ? size.x - inset - knobRect->GetSize().x : inset;
    auto* motion = knob->GetComponent<KnobSlide>();
    if (!motion) motion = &knob->AddComponent<KnobSlide>();
    motion->target = x;
    if (slide) {
        motion->SetUpdating(true);
        return;
    }
    motion->SetUpdating(false);
    knobRect->SetAnchoredPosition({x, knobRect->anchoredPosition().y});
}

}  // namespace

std::string SayIn(engine::App& app, Language language, const std::string& key) {
    auto& tables = app.Service<Translation>();
    const LanguageTable& table = language == Language::German   ? tables.german
                                 : language == Language::French ? tables.french
                                                                : tables.english;
    if (auto found = table.find(key); found != table.end()) return WithLineBreaks(found->second);
    const LanguageTable& english = EnglishTable(app);
    if (auto found = english.find(key); found != english.end())
        return WithLineBreaks(found->second);
    return key;
}

std::string LongDate(engine::App& app, Language language, const std::string& saved) {
    const std::optional<engine::LocalDate> date = engine::ParseDate(saved);
    if (!date) return saved;
    const std::string day =
        date->day == 1 ? SayIn(app, language, "dateFirstDay") : std::to_string(date->day);
    std::string text = SayIn(app, language, "dateLong");
    text = Replace(std::move(text), "{day}", day);
    text = Replace(std::move(text), "{month}", SayIn(app, language, "month" + std::to_string(date->month)));
    return Replace(std::move(text), "{year}", std::to_string(date->year));
}

void ShelfList::Refresh() {
    auto& a = app();
    const auto children = gameObject().children();
    for (const auto& shared : children) {
        engine::GameObject* child = shared.get();
        if (child->name().rfind("ShelfThing", 0) != 0) continue;
        child->SetActive(false);
        a.Destroy(child);
    }
    const auto entries = ReadShelf(a);
    const Language language = CurrentLanguage(mainScreen);
    int index = 0;
    // Newest first: the list is saved oldest first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it, ++index) {
        const ThingKind* kind = FindThingKind(it->kind);
        if (kind == nullptr) continue;
        ui::Node card(gameObject(), "ShelfThing" + std::to_string(index));
        card.Size(kWidth, kCardHeight)
            .Image("sprites/ui/achievement_card.svg", kWhite)
            .RaycastTarget(false);
        Themed(card, ThemeRole::Role::Card);
        card.object().SetSiblingIndex(index);
        ui::Node picture(card.object(), "Picture");
        picture.Anchor(ui::anchor::TopLeft)
            .Pivot(0.0f, 1.0f)
            .Size(kPicture, kPicture)
            .Pos(24, -20)
            .Image(kind->SpritePath(kind->stages, it->dark && kind->darkSet != nullptr))
            .PreserveAspect()
            .RaycastTarget(false);
        Themed(Line(card, "Kind", 26, 70)
                   .Text(SayIn(a, language, std::string(kind->name)), 46, kText,
                         engine::TextAnchor::MiddleLeft)
                   .Bold(),
               ThemeRole::Role::Text);
        Themed(Line(card, "Finished", 100, 56)
                   .Text(Replace(SayIn(a, language, "shelfFinished"), "{date}",
                                 LongDate(a, language, it->date)),
                         36, kSoftText, engine::TextAnchor::MiddleLeft),
               ThemeRole::Role::Caption);
        const std::string waited = it->days == 1 ? SayIn(a, language, "shelfWaitedOne")
                                                 : Replace(SayIn(a, language, "shelfWaited"),
                                                           "{days}", std::to_string(it->days));
        Themed(Line(card, "Waited", 158, 56)
                   .Text(waited, 36, kSoftText, engine::TextAnchor::MiddleLeft),
               ThemeRole::Role::Caption);
        // A picture of it to share, on a pastel disc as the menu's actions are.
        ui::Node share(card.object(), "ShelfShare" + std::to_string(index));
        share.Anchor(ui::anchor::Right)
            .Pivot(1.0f, 0.5f)
            .Size(kShareSide, kShareSide)
            .Pos(-30, 0)
            .Image("sprites/ui/round_button.svg", palette::kSkySoft)
            .Button([this, entry = *it] { SharePicture(entry); })
            .Tag("PersistentButton")
            .ReaderLabel(SayIn(a, language, "share"));
        share.Child("Icon")
            .Fill(30, 28, 30, 32)
            .Image("sprites/ui/icon_share.svg", kText)
            .PreserveAspect()
            .RaycastTarget(false);
    }
    if (auto* line = empty.TryGet()) line->SetActive(entries.empty());
    if (auto* button = clear.TryGet()) button->SetActive(!entries.empty());
}

void ShelfList::SharePicture(const ShelfEntry& entry) {
    auto* sheet = pictureSheet.TryGet();
    if (!sheet) {
        app().log().Warning("pictures are not shared in this scene");
        return;
    }
    sheet->Share(CurrentLanguage(mainScreen), entry);
}

void SettingsPanel::Refresh() {
    auto& a = app();
    auto& store = a.store();
    const Language language = CurrentLanguage(mainScreen);
    const auto say = [&](bool on) { return SayIn(a, language, on ? "settingOn" : "settingOff"); };
    const bool firstShowing = !wired_;
    if (!wired_) {  // the values and the reminder's buttons, found at the first showing
        wired_ = true;
        const auto label = [&](const char* name) -> engine::Text* {
            auto* object = a.Find(name);
            return object ? object->GetComponent<engine::Text>() : nullptr;
        };
        sound_ = label("SoundValue");
        reminder_ = label("ReminderValue");
        reminderTime_ = label("ReminderTimeValue");
        reducedMotion_ = label("ReducedMotionValue");
        for (const char* name : {"SoundSwitch", "ReminderSwitch", "ReducedMotionSwitch"})
            switches_.emplace_back(a.Find(name));
        for (const char* name : {"ReminderEarlier", "ReminderLater"})
            if (auto* object = a.Find(name))
                if (auto* button = object->GetComponent<engine::Button>())
                    reminderButtons_.emplace_back(button);
    }
    const auto set = [](engine::Ref<engine::Text>& value, const std::string& text) {
        if (auto* label = value.TryGet()) label->text = text;
    };
    // A screen reader reads each of them as a switch, on or off, its "On" or "Off" left out.
    const auto switched = [](engine::Ref<engine::Text>& value, bool on) {
        auto* label = value.TryGet();
        engine::GameObject* card = label ? label->gameObject().parent() : nullptr;
        if (!card) return;
        auto* words = label->gameObject().GetComponent<engine::Accessible>();
        if (!words) words = &label->gameObject().AddComponent<engine::Accessible>();
        words->SetHidden(true);
        auto* said = card->GetComponent<engine::Accessible>();
        if (!said) said = &card->AddComponent<engine::Accessible>();
        said->SetOn(on);
    };
    set(sound_, say(SoundOn(store)));
    switched(sound_, SoundOn(store));
    set(reminder_, say(ReminderOn(store)));
    switched(reminder_, ReminderOn(store));
    set(reminderTime_, FormatClockTime(ReminderMinutes(store)));
    set(reducedMotion_, say(ReducedMotion(a)));
    switched(reducedMotion_, ReducedMotion(a));
    const bool dark = store.GetInt(keys::kDarkmode) == 1;
    const bool states[] = {SoundOn(store), ReminderOn(store), ReducedMotion(a)};
    const bool slide = !firstShowing && !ReducedMotion(a);
    for (std::size_t i = 0; i < switches_.size() && i < std::size(states); ++i)
        ShowSwitch(switches_[i].TryGet(), SwitchLook(dark, states[i]), states[i], slide);
    // The time only matters while the reminder is on.
    for (auto& control : reminderButtons_)
        if (auto* button = control.TryGet()) button->SetInteractable(ReminderOn(store));
}

void SettingsPanel::ToggleSound() {
    auto& store = app().store();
    store.SetInt(keys::kSoundOff, SoundOn(store) ? 1 : 0);
    Refresh();
}

void SettingsPanel::ToggleReminder() {
    auto& store = app().store();
    store.SetInt(keys::kReminderOff, ReminderOn(store) ? 1 : 0);
    Refresh();
}

void SettingsPanel::ToggleReducedMotion() {
    auto& store = app().store();
    store.SetInt(keys::kReducedMotion, ReducedMotion(app()) ? 0 : 1);
    Refresh();
}

namespace {

void Report(engine::App& app, const engine::Ref<UIController>& mainScreen, const char* card,
            const BackupOutcome& outcome) {
    engine::GameObject* object = app.Find(card);
    engine::GameObject* line = object ? object->GetChild(1) : nullptr;
    auto* label = line ? line->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    label->text =
        Replace(SayIn(app, CurrentLanguage(mainScreen), outcome.textKey), "{path}", outcome.detail);
}

}  // namespace

void SettingsPanel::Export() {
    Report(app(), mainScreen, "BackupExportButton", ExportBackup(app()));
}

void SettingsPanel::Import() {
    // The answer may come after this screen is gone (a browser's file picker): it finds the
    // card again by name. A backup brought back starts the screen anew; only a refusal stays
    // to be read.
    engine::App& game = app();
    ImportBackup(game, [&game, controller = mainScreen](const BackupOutcome& outcome) {
        if (!outcome.ok) Report(game, controller, "BackupImportButton", outcome);
    });
}

void SettingsPanel::ShiftReminder(int minutes) {
    auto& store = app().store();
    store.SetString(keys::kReminderTime, FormatClockTime(ReminderMinutes(store) + minutes));
    Refresh();
}

}  // namespace quillory
