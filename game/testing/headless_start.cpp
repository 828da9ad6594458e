#include "game/testing/headless_start.h"

#include <stdexcept>

#include "engine/calendar/date_text.h"
#include "game/core/saved_keys.h"

namespace quillory {

void DeclareSavedKeys(engine::headless::ScriptRunner& runner) {
    for (const char* key : keys::kFloatKeys) runner.DeclareFloatKey(key);
}

std::unique_ptr<engine::headless::HeadlessSession> StartHeadless(LaunchOptions options,
                                                                 const std::string& now) {
    options.headless = true;
    std::filesystem::remove_all(options.saveDir);
    std::filesystem::create_directories(options.saveDir);
    const auto start = engine::ParseDateTime(now);
    if (!start) throw std::invalid_argument("not a date-time: " + now);
    return std::make_unique<engine::headless::HeadlessSession>(
        [options](engine::AppSeed seed) { return MakeApp(options, std::move(seed)); }, *start);
}

}  // namespace quillory
