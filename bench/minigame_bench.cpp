// One frame of each minigame's logic and physics (everything but drawing), in steady play:
// the heart's board with two cards turning, the butterfly among drifting flowers, the kimon
// with balls falling, petals falling and the heart flipping, the egg pulsing under quick taps,
// the cake search's countdown over its strewn field.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/testing/headless_session.h"
#include "engine/ui/image.h"
#include "game/minigames/butterfly/butterfly_minigame.h"
#include "game/minigames/butterfly/flower.h"
#include "game/minigames/cake/cake_minigame.h"
#include "game/minigames/egg/egg_minigame.h"
#include "game/minigames/flower/flower_minigame.h"
#include "game/minigames/heart/card.h"
#include "game/minigames/heart/heart_minigame.h"
#include "game/minigames/kimon/kimon_minigame.h"
#include "game/testing/headless_start.h"

namespace {

struct Game {
    std::filesystem::path dir;
    std::unique_ptr<engine::headless::HeadlessSession> session;

    explicit Game(const std::string& scene) {
        dir = std::filesystem::temp_directory_path() /
              ("quillory-minigame-bench-" + std::to_string(::getpid()));
        quillory::LaunchOptions options;
        options.saveDir = dir;
        options.seed = 1;
        session = quillory::StartHeadless(options, "2027-03-01T09:00:00");
        session->Frames(2);
        app().LoadScene(scene);
        session->Frames(2);
    }
    ~Game() {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    engine::App& app() { return session->app(); }
    // A tap at a point in pixels: down in this frame, up in the next.
    void Tap(engine::Vec2 at, bool down) {
        app().Service<engine::Input>().OnMouseButton(0, down, at);
    }
};

void BM_HeartMinigameFrame(benchmark::State& state) {
    Game game("Heart Minigame");
    auto* heart = game.app().FindObjectOfType<quillory::HeartMinigame>();
    // Two cards of different faces, turned again and again: a mismatch that turns back.
    auto cards = heart->cardsToMatch;
    quillory::Card* first = cards[0].get();
    quillory::Card* second = nullptr;
    for (const auto& card : cards)
        if (card->heart != first->heart) second = card.get();
    int frame = 0;
    for (auto _ : state) {
        heart->time = 60.0f;  // the clock never runs out
        if (++frame % 30 == 0 && heart->canTurn)
            (frame % 60 == 0 ? first : second)->ButtonClicked();
        game.session->Frame();
    }
}

void BM_ButterflyMinigameFrame(benchmark::State& state) {
    Game game("Butterfly Minigame");
    // Every flower bad, and the butterfly flapping above their reach, so that the round goes on
    // with flowers coming and going under physics.
    auto* controller = game.app().FindObjectOfType<quillory::ButterflyMinigame>();
    controller->goodFlower = controller->rottenFlower;
    for (auto* flower : game.app().FindObjectsOfType<quillory::Flower>())
        game.app().Destroy(&flower->gameObject());
    auto* butterfly = game.app().Find("Butterfly");
    auto* body = butterfly->GetComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    butterfly->transform().position = {-1.2f, 4.6f};
    game.session->Frames(120);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (frame % 20 == 0) game.Tap({270.0f, 480.0f}, true);
        if (frame % 20 == 1) game.Tap({270.0f, 480.0f}, false);
        body->SetVelocity({0.0f, 0.0f});
        game.session->Frame();
    }
    if (controller->gameOver) state.SkipWithError("the round ended");
}

void BM_KimonMinigameFrame(benchmark::State& state) {
    Game game("Kimon Minigame");
    auto* kimon = game.app().FindObjectOfType<quillory::KimonMinigame>();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        kimon->balls = 10;  // never the last ball
        // A ball every third of a second, from above the kimon's path: about nine in the air.
        const float x = 100.0f + static_cast<float>((frame / 20) % 5) * 85.0f;
        if (frame % 20 == 0) game.Tap({x, 300.0f}, true);
        if (frame % 20 == 1) game.Tap({x, 300.0f}, false);
        game.session->Frame();
    }
}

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

BENCHMARK(BM_HeartMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButterflyMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KimonMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlowerMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EggMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CakeMinigameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
