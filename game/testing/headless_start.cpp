#include "game/testing/headless_start.h"

#include <stdexcept>

#include "engine/calendar/date_text.h"
#include "engine/testing/ui_commands.h"
#include "game/core/saved_keys.h"

namespace quillory {

void DeclareSavedKeys(engine::headless::ScriptRunner& runner) {
    for (const char* key : keys::kFloatKeys) runner.DeclareFloatKey(key);
}

void RegisterGameCommands(engine::headless::ScriptRunner& runner) {
    runner.Register("picture-card", [](engine::headless::ScriptRunner& r, const auto& a) {
        if (a.size() != 2) throw engine::headless::ScriptError("picture-card N|finished PATH");
        std::string png;
        std::string why;
        if (!ThingPicture(r.session().app(), a[0], png, why))
            throw engine::headless::ScriptError("no picture card: " + why);
        const std::string& path = a[1];
        const bool quoted = path.size() >= 2 && path.front() == '"' && path.back() == '"';
        engine::headless::WriteCommandOutput(quoted ? path.substr(1, path.size() - 2) : path, png);
    });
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
