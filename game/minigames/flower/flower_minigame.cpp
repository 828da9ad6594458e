#include "game/minigames/flower/flower_minigame.h"

#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/accessible.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/core/saved_keys.h"
#include "game/core/scene_names.h"
#include "game/minigames/ending.h"
#include "game/minigames/reader_words.h"

namespace quillory {

void FlowerMinigame::Start() {
    engine::App& game = app();
    emptyHeart_ = game.store().GetInt(keys::kDarkmode) == 1 ? emptyHeartDark : emptyHeartLight;

    // One design, centred on the canvas at its own size, under everything else drawn there.
    const int design = game.random().Range(0, static_cast<int>(flowers.size()));
    engine::GameObject& canvas = game.FindObjectOfType<engine::Canvas>()->gameObject();
    engine::GameObject& flower =
        game.Instantiate(flowers[static_cast<std::size_t>(design)], &canvas, "Flower");
    flower.transform().scale = {1.0f, 1.0f};
    flower.transform().position = {0.0f, 0.0f};
    leaves_.clear();
    for (engine::Button* leaf : flower.GetComponentsInChildren<engine::Button>()) {
        leaf->onClick.AddListener([this] { LeafTapped(); });
        leaf->gameObject().AddComponent<engine::Accessible>().SetLabel(petalWord);
        leaves_.emplace_back(&leaf->gameObject());
    }
    flower.SetAsFirstSibling();

    leavesTapped_ = 0;
    totalLeaves_ = static_cast<int>(flower.childCount());

    engine::Image& picture = *heart;
    picture.sprite = game.random().Value() <= 0.5f ? fullHeart : emptyHeart_;
    picture.SetEnabled(false);
    Read();
}

void FlowerMinigame::Read() {
    // Every petal still on the flower says how many are left; a plucked one is gone for the
    // screen reader at once, as it is for the finger.
    const std::string left = Filled(petalsLeft, std::to_string(totalLeaves_ - leavesTapped_));
    for (const auto& ref : leaves_) {
        engine::GameObject* leaf = ref.TryGet();
        auto* said = leaf ? leaf->GetComponent<engine::Accessible>() : nullptr;
        if (said && !said->hidden()) said->SetValue(left);
    }
}

void FlowerMinigame::LeafTapped() {
    engine::Image& picture = *heart;
    if (!picture.enabled()) {
        picture.SetEnabled(true);
        picture.gameObject().GetComponent<engine::Animator>()->Play("HeartFadeIn");
    }
    ++leavesTapped_;
    // The leaf just clicked is the selected object: its press selected it.
    if (engine::GameObject* leaf = app().Service<engine::EventSystem>().currentSelectedGameObject())
        if (auto* animator = leaf->GetComponent<engine::Animator>()) {
            animator->Play("Leaf");
            if (auto* said = leaf->GetComponent<engine::Accessible>()) said->SetHidden(true);
        }
    Read();
    if (leavesTapped_ >= totalLeaves_) StartRoutine(GameOver());
    picture.sprite = picture.sprite == emptyHeart_ ? fullHeart : emptyHeart_;
    // The last leaf's heart is the answer; a tap after it turns the answer again.
    if (leavesTapped_ >= totalLeaves_)
        if (MinigameEnding* ending = EndingOf(app())) {
            const bool full = picture.sprite == fullHeart;
            ending->Show(full ? "LovesMe" : "LovesMeNot", full, 3.0f);
        }
}

engine::Routine FlowerMinigame::GameOver() {
    heart->gameObject().GetComponent<engine::Animator>()->Play("FlowerMinigameFinished");
    co_await engine::Seconds{3.0f};
    app().LoadScene(scenes::kStandard);
}

}  // namespace quillory
