#include "game/scenes/scenes.h"

#include <array>
#include <charconv>
#include <utility>

#include "game/core/saved_keys.h"
#include "game/core/scene_names.h"
#include "game/core/shelf.h"
#include "game/mainscreen/picture_share.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/minigame_scenes.h"
#include "game/scenes/standard_scene.h"
#include "game/scenes/ui_gallery.h"
#include "game/scenes/world_sample.h"
#include "game/services/thing_card.h"

namespace quillory {

namespace {

using Builder = void (*)(engine::Scene&);

// The scenes by name, in the order the command line lists them.
std::array<std::pair<const char*, Builder>, 9> Scenes() {
    return {{
        {scenes::kStandard, BuildStandard},
        {scenes::MinigameFor("heart"), BuildHeartMinigame},
        {scenes::MinigameFor("butterfly"), BuildButterflyMinigame},
        {scenes::MinigameFor("kimon"), BuildKimonMinigame},
        {scenes::MinigameFor("flower"), BuildFlowerMinigame},
        {scenes::MinigameFor("egg"), BuildEggMinigame},
        {scenes::MinigameFor("cake"), BuildCakeMinigame},
        {"ui-gallery", BuildUiGallery},
        {"world-sample", BuildWorldSample},
    }};
}

}  // namespace

void RegisterScenes(engine::App& app) {
    for (const auto& [name, build] : Scenes()) app.RegisterScene(name, build);
}

bool FinishedThingPicture(engine::App& app, const std::string& which, std::string& png,
                          std::string& error) {
    std::optional<ShelfEntry> entry;
    if (which == "finished") {
        entry = FinishedThing(app);
        if (!entry) error = "no Thing is complete";
    } else {
        const auto shelf = ReadShelf(app);
        std::size_t index = 0;
        const auto [end, failed] =
            std::from_chars(which.data(), which.data() + which.size(), index);
        if (failed != std::errc() || end != which.data() + which.size()) {
            error = "not a place on the shelf: " + which;
        } else if (index >= shelf.size()) {
            error = "the shelf holds " + std::to_string(shelf.size()) + " Things";
        } else {
            entry = shelf[shelf.size() - 1 - index];  // saved oldest first
        }
    }
    if (!entry) return false;
    const auto* mainScreen = app.FindObjectOfType<UIController>();
    const Language language = mainScreen ? mainScreen->sysLanguage
                                         : ParseLanguage(app.store().GetString(keys::kLanguage));
    const bool dark = app.store().GetInt(keys::kDarkmode) == 1;
    return ThingCardPng(app, CardFor(app, language, dark, *entry), png, error);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : Scenes()) names.emplace_back(scene.first);
    return names;
}

}  // namespace quillory
