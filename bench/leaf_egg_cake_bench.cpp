// One frame of the leaf, egg and cake minigames' logic (everything but drawing), in steady
// play: petals falling and the heart flipping, the egg pulsing under quick taps, the cake
// search's countdown over its strewn field.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/image.h"
#include "game/headless_start.h"
#include "game/minigames/cake/cake_minigame.h"
#include "game/minigames/egg/egg_minigame.h"
#include "game/minigames/flower/flower_minigame.h"

namespace {

struct Game {
    std::filesystem::path dir;
    std::unique_ptr<engine::headless::HeadlessSession> session;

    explicit Game(const std::string& scene) {
        dir = std::filesystem::temp_directory_path() /
              ("quillory-leaf-egg-cake-bench-" + std::to_string(::getpid()));
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.seed = 1;
        session = quillory::StartHeadless(options, "2027-03-01T09:00:00");
        session->Frames(2);
        app().LoadScene(scene);
        session->Frames(3);
    }
    ~Game() {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    engine::App& app() { return session->app(); }
};

void BM_FlowerMinigameFrame(benchmark::State& state) {
    Game game("Flower Minigame");
    auto* flower = game.app().Find("Flower");
    auto* heart = game.app().FindObjectOfType<quillory::FlowerMinigame>()->heart.get();
    // Two petals pulled again and again before they drop away, the heart beating over them.
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            for (std::size_t i = 0; i < 2; ++i)
                flower->GetChild(i)->GetComponent<engine::Animator>()->Play("Leaf");
            heart->gameObject().GetComponent<engine::Animator>()->Play("HeartFadeIn");
        }
        game.session->Frame();
    }
}

void BM_EggMinigameFrame(benchmark::State& state) {
    Game game("Egg Minigame");
    auto* egg = game.app().FindObjectOfType<quillory::EggMinigame>();
    // A series that never runs out, tapped about twelve times a second.
    egg->eggSprites.resize(1u << 20, egg->eggSprites[0]);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 5 == 0) egg->IncreaseEgg();
        game.session->Frame();
    }
}

void BM_CakeMinigameFrame(benchmark::State& state) {
    Game game("Cake Minigame");
    auto* cake = game.app().FindObjectOfType<quillory::CakeMinigame>();
    cake->time = 1e9f;  // the countdown never runs out
    for (auto _ : state) game.session->Frame();
}

}  // namespace

BENCHMARK(BM_FlowerMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EggMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CakeMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
