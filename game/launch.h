#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/platform/platform.h"
#include "game/core/scene_names.h"

namespace quillory {

// How the game was started: by the command line on the desktop, or by a test.
struct LaunchOptions {
    std::filesystem::path saveDir;
    std::optional<std::uint32_t> seed;
    std::string deviceLanguage;  // empty: ask the platform
    int width = 540;
    int height = 960;
    float dpi = 0.0f;  // 0: ask the platform
    std::string scene = scenes::kStandard;
    bool headless = false;
    // The device's own services (the desktop window's), installed before the first scene
    // loads: its early start-up already asks them for the device language. Unset: the
    // recording backend.
    std::function<std::unique_ptr<engine::PlatformBackend>(engine::App&)> platformBackend;
    // Asked before every write of the save: a reason means this game lost its hold on the
    // save folder and stops saving (Store::SetWriteCheck). Unset: nothing is asked.
    std::function<std::optional<std::string>()> saveGuard;
    // Where the art, texts and sounds are, first match wins; empty: the build tree's folders.
    std::vector<std::filesystem::path> assetRoots;
};

// The asset folders of a build tree: the sources' assets/ and the generated ones (sounds).
std::vector<std::filesystem::path> BuildTreeAssetRoots();

// The assets of an installed game, found from its binary's folder (<prefix>/games ->
// <prefix>/share/quillory/assets), so an installed tree can be moved; empty when not installed.
std::vector<std::filesystem::path> InstalledAssetRoots(const std::filesystem::path& binaryDir);

// The asset folders the game plays on. With its binary's folder known: the installed assets
// beside it, or none (a build tree's game). Where the system cannot say where the binary is
// (a chroot or container without /proc), the first of the install prefixes this build was made
// for that holds the game's assets, or none. None means the build tree's.
std::vector<std::filesystem::path> ChooseAssetRoots(
    const std::optional<std::filesystem::path>& binaryDir,
    const std::vector<std::filesystem::path>& installPrefixes);

// The prefixes this build installs into: CMake's install prefix and the package's.
std::vector<std::filesystem::path> CompiledInstallPrefixes();

// The game's app: its scenes registered, its save opened, its first scene loaded.
std::unique_ptr<engine::App> MakeApp(const LaunchOptions& options, engine::AppSeed seed);

// The picture card of a finished Thing as PNG bytes, as "Share" makes it: `which` is a place
// on the shelf ("0" the newest) or "finished", the Thing the main screen shows complete.
// False with the reason in `error`.
bool ThingPicture(engine::App& app, const std::string& which, std::string& png, std::string& error);

}  // namespace quillory
