#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/sdl/freed_memory.h"
#include "tests/engine/desktop_app.h"

// What glibc's malloc keeps of freed memory, seen from outside: resident anonymous memory.
// Under a sanitizer malloc is another allocator altogether.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLORY_OTHER_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QUILLORY_OTHER_MALLOC 1
#endif
#endif

namespace {

double AnonymousMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::stod(line.substr(8)) / 1024.0;
    return 0.0;
}

// A block written all through, which the optimiser may not leave out.
void* Touched(std::size_t bytes) {
    void* block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

constexpr std::size_t kScreen = std::size_t{8} << 20;  // a tall phone's screen of pixels

}  // namespace

// A picture's pixels, freed while smaller blocks made after it live on, go back to the system
// at once. Without KeepBigBlocksApart glibc serves the second screen from its heap (the first
// one freed raised its threshold for blocks of their own) and keeps it.
TEST(FreedMemory, BigBlocksGoBackAsSoonAsTheyAreFreed) {
#ifdef QUILLORY_OTHER_MALLOC
    GTEST_SKIP() << "another allocator";
#endif
    engine::KeepBigBlocksApart();
    std::free(Touched(kScreen));
    void* screen = Touched(kScreen);
    void* label = Touched(64);
    const double before = AnonymousMiB();
    std::free(screen);
    EXPECT_LT(AnonymousMiB(), before - 6.0);
    std::free(label);
}

// The objects of a scene are small blocks among others; when a scene load frees them, the
// pages they leave empty go back to the system at the end of that frame.
TEST(FreedMemory, ASceneLoadHandsBackWhatTheSceneBeforeFreed) {
#ifdef QUILLORY_OTHER_MALLOC
    GTEST_SKIP() << "another allocator";
#endif
    engine::App app{engine::DesktopTestConfig()};
    app.log().SetEcho(false);
    std::vector<void*> objects;
    app.RegisterScene("busy", [&objects](engine::Scene&) {
        for (int i = 0; i < 40000; ++i) objects.push_back(Touched(512));
    });
    app.RegisterScene("calm", [](engine::Scene&) {});
    app.LoadSceneNow("busy");
    app.Frame(1.0f / 60.0f);
    // All but the last, which keeps the heap's top where it is.
    for (std::size_t i = 0; i + 1 < objects.size(); ++i) std::free(objects[i]);
    const double before = AnonymousMiB();
    app.LoadScene("calm");
    app.Frame(1.0f / 60.0f);
    EXPECT_LT(AnonymousMiB(), before - 10.0) << "about 20 MiB were freed";
    std::free(objects.back());
}
