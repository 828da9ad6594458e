#include "game/core/settings.h"

#include "engine/core/app.h"
#include "engine/platform/platform.h"
#include "engine/store/store.h"
#include "game/core/saved_keys.h"

namespace quillory {

bool SoundOn(const engine::Store& store) {
    return store.GetInt(keys::kSoundOff) != 1;
}

bool ReminderOn(const engine::Store& store) {
    return store.GetInt(keys::kReminderOff) != 1;
}

bool ReducedMotion(const engine::Store& store, std::optional<bool> system) {
    if (store.HasInt(keys::kReducedMotion)) return store.GetInt(keys::kReducedMotion) == 1;
    return system.value_or(false);
}

bool ReducedMotion(engine::App& app) {
    // The saved choice first: the system's setting is asked only without one (on the desktop
    // asking loads the library that reads it).
    if (app.store().HasInt(keys::kReducedMotion)) return ReducedMotion(app.store(), std::nullopt);
    return ReducedMotion(app.store(), app.Service<engine::Platform>().systemReducedMotion());
}

std::int32_t ReminderMinutes(const engine::Store& store) {
    return ParseClockTime(store.GetString(keys::kReminderTime)).value_or(kDefaultReminderMinutes);
}

std::optional<std::int32_t> ParseClockTime(std::string_view text) {
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    for (std::size_t i : {0u, 1u, 3u, 4u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

std::string FormatClockTime(std::int32_t minutes) {
    const std::int32_t day = 24 * 60;
    minutes = ((minutes % day) + day) % day;
    const std::int32_t h = minutes / 60, m = minutes % 60;
    std::string out;
    out += static_cast<char>('0' + h / 10);
    out += static_cast<char>('0' + h % 10);
    out += ':';
    out += static_cast<char>('0' + m / 10);
    out += static_cast<char>('0' + m % 10);
    return out;
}

}  // namespace quillory
