// Which asset folders the game plays on: those installed beside its binary, or, where the system
// cannot say where the binary is (no /proc in a chroot or container), those of the prefix it was
// built for; none means the build tree's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/launch.h"
#include "tests/engine/store_test_dir.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* what;
    std::optional<const char*> binaryDir;  // below the test folder; none: unknown
    std::vector<const char*> prefixes;     // below the test folder
    const char* expected;                  // below the test folder; null: none
};

TEST(AssetRoots, InstalledBesideTheBinaryOrInTheCompiledPrefix) {
    StoreTestDir dir;
    // Two installed prefixes, an empty one and a build tree.
    for (const char* prefix : {"usr", "usr-local"}) {
        fs::create_directories(dir.path() / prefix / "share/quillory/assets/Languages");
        fs::create_directories(dir.path() / prefix / "games");
    }
    fs::create_directories(dir.path() / "empty/share");
    fs::create_directories(dir.path() / "build/release");

    const std::vector<Case> cases = {
        {"binary known, installed", "usr/games", {"usr-local"}, "usr/share/quillory/assets"},
        {"binary known, a build tree: its own assets, never an installed prefix's",
         "build/release",
         {"usr"},
         nullptr},
        {"binary unknown: the first prefix holding the assets",
         std::nullopt,
         {"empty", "usr-local", "usr"},
         "usr-local/share/quillory/assets"},
        {"binary unknown, the first prefix has them", std::nullopt, {"usr", "usr-local"},
         "usr/share/quillory/assets"},
        {"binary unknown, no prefix has them", std::nullopt, {"empty", "missing"}, nullptr},
        {"binary unknown, no prefix", std::nullopt, {}, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<fs::path> binaryDir;
        if (c.binaryDir) binaryDir = dir.path() / *c.binaryDir;
        std::vector<fs::path> prefixes;
        for (const char* p : c.prefixes) prefixes.push_back(dir.path() / p);
        std::vector<fs::path> expected;
        if (c.expected) expected.push_back((dir.path() / c.expected).lexically_normal());
        EXPECT_EQ(quillory::ChooseAssetRoots(binaryDir, prefixes), expected) << c.what;
    }
}

TEST(AssetRoots, ThePackagesPrefixIsCompiledIn) {
    const std::vector<fs::path> prefixes = quillory::CompiledInstallPrefixes();
    EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), fs::path("/usr")), prefixes.end());
}

}  // namespace
