#include "game/launch.h"

#include "engine/audio/audio.h"
#include "engine/core/frame_view.h"
#include "engine/platform/assets.h"
#include "engine/platform/platform.h"
#include "game/core/saved_ranges.h"
#include "game/scenes/scenes.h"
#include "game/services/notification_manager.h"

namespace quillory {

std::vector<std::filesystem::path> BuildTreeAssetRoots() {
    return {QUILLORY_ASSET_DIR, QUILLORY_GENERATED_ASSET_DIR};
}

namespace {

std::vector<std::filesystem::path> AssetsIn(const std::filesystem::path& share) {
    const auto installed = (share / "quillory" / "assets").lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(installed / "Languages", error)) return {};
    return {installed};
}

}  // namespace

std::vector<std::filesystem::path> InstalledAssetRoots(const std::filesystem::path& binaryDir) {
    return AssetsIn(binaryDir / ".." / "share");
}

std::vector<std::filesystem::path> ChooseAssetRoots(
    const std::optional<std::filesystem::path>& binaryDir,
    const std::vector<std::filesystem::path>& installPrefixes) {
    if (binaryDir) return InstalledAssetRoots(*binaryDir);
    for (const auto& prefix : installPrefixes) {
        if (prefix.empty()) continue;
        auto roots = AssetsIn(prefix / "share");
        if (!roots.empty()) return roots;
    }
    return {};
}

std::vector<std::filesystem::path> CompiledInstallPrefixes() {
    std::vector<std::filesystem::path> prefixes{QUILLORY_INSTALL_PREFIX};
    if (prefixes.front() != QUILLORY_PACKAGE_PREFIX) prefixes.emplace_back(QUILLORY_PACKAGE_PREFIX);
    return prefixes;
}

std::unique_ptr<engine::App> MakeApp(const LaunchOptions& options, engine::AppSeed seed) {
    engine::App::Config config;
    config.clock = std::move(seed.clock);
    config.events = std::move(seed.events);
    config.platform = std::move(seed.platform);
    if (options.seed) {
        config.seed = *options.seed;
        config.seeded = true;
    }
    auto app = std::make_unique<engine::App>(std::move(config));
    const std::vector<std::filesystem::path> roots =
        options.assetRoots.empty() ? BuildTreeAssetRoots() : options.assetRoots;
    auto& assets = app->Service<engine::Assets>();
    for (const auto& root : roots) assets.AddRoot(root);
    if (!options.saveDir.empty()) {
        app->store().SetWriteCheck(options.saveGuard);
        app->store().Open(options.saveDir / "save.json");
        engine::App* opened = app.get();
        MendSavedNumbers(app->store(),
                         [opened](const std::string& text) { opened->log().Warning(text); });
    }

    auto& audio = app->Service<engine::Audio>();
    auto& platform = app->Service<engine::Platform>();
    if (options.headless) {
        // Nothing leaves a headless run: sounds, links and the background are only logged.
        audio.SetSilent(true);
        app->Service<engine::FrameView>().SetOutputSize(
            {static_cast<float>(options.width), static_cast<float>(options.height)});
        engine::ScreenInfo screen{options.width, options.height,
                                  options.dpi > 0.0f ? options.dpi : 160.0f};
        platform.SetBackend(std::make_unique<engine::RecordingBackend>(
            *app, screen, options.deviceLanguage.empty() ? "English" : options.deviceLanguage));
    } else if (options.platformBackend) {
        platform.SetBackend(options.platformBackend(*app));
        // The first frame lays out for the window it will be drawn in, not the canvas's own size.
        const engine::ScreenInfo screen = platform.screen();
        app->Service<engine::FrameView>().SetOutputSize(
            {static_cast<float>(screen.width), static_cast<float>(screen.height)});
    }
    if (!options.deviceLanguage.empty()) platform.OverrideDeviceLanguage(options.deviceLanguage);

    RegisterScenes(*app);
    // Tomorrow's reminder is due wherever the player leaves the game, minigames included.
    app->persistentScene().CreateRoot("BackgroundReminder").AddComponent<BackgroundReminder>();
    app->LoadSceneNow(options.scene);
    return app;
}

bool ThingPicture(engine::App& app, const std::string& which, std::string& png,
                  std::string& error) {
    return FinishedThingPicture(app, which, png, error);
}

}  // namespace quillory
