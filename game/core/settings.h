#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Store;
}

namespace quillory {

// The player's settings, each read from the save on every use. A missing key is the game as
// designed: sound on, the daily reminder on at 13:00, full motion.
inline constexpr std::int32_t kDefaultReminderMinutes = 13 * 60;

bool SoundOn(const engine::Store& store);
bool ReminderOn(const engine::Store& store);
bool ReducedMotion(const engine::Store& store);
// Minutes after midnight of the reminder; a missing or unreadable time is 13:00.
std::int32_t ReminderMinutes(const engine::Store& store);

// "HH:MM" with HH 00..23 and MM 00..59, or nothing.
std::optional<std::int32_t> ParseClockTime(std::string_view text);
std::string FormatClockTime(std::int32_t minutes);

}  // namespace quillory
