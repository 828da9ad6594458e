#include "game/mainscreen/achievement_card.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/services/sound_controller.h"

namespace quillory {

namespace {

// A control of the card that the scene may leave out.
engine::Button* ButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (auto* control = button.TryGet()) control->SetInteractable(interactable);
}

}  // namespace

void AchievementCard::Wire(engine::GameObject& screen) {
    screen_ = &screen;
    card_ = screen.GetChild(0);
    screenClips_ = screen.GetComponent<engine::Animation>();
    markClips_ = card_->GetChild(3)->GetComponent<engine::Animation>();
    engine::GameObject* indicator = screen.FindChild("NotificationAchievementIndicator");
    indicator_ = ButtonOf(indicator);
    if (indicator) indicatorClips_ = indicator->GetComponent<engine::Animation>();
    confirm_ = ButtonOf(screen.FindChild("ConfirmAchievementButton"));
}

void AchievementCard::Open() {
    screen_->SetActive(true);
}

void AchievementCard::Fill(engine::GameObject& achievedAchievement) {
    SetInteractable(indicator_, true);
    engine::GameObject& card = *card_;
    auto& from = *achievedAchievement.GetChild(0)->GetComponent<engine::Image>();
    auto& to = *card.GetChild(0)->GetComponent<engine::Image>();
    to.SetSprite(from.GetSprite());
    to.color = from.color;
    for (std::size_t i : {std::size_t{1}, std::size_t{2}})
        card.GetChild(i)->GetComponent<engine::Text>()->text =
            achievedAchievement.GetChild(i)->GetComponent<engine::Text>()->text;
    // The card's own tick waits until the player confirms: one tick on the screen (the one to
    // press), which then lands on the card.
    card.GetChild(3)->GetComponent<engine::Image>()->color = palette::kClearWhite;
}

void AchievementCard::Enter(engine::App& app, SoundController& sound) {
    auto& clips = *screenClips_;
    clips["AchievementGotten"].Cue(0.0f, 1.0f);
    clips.Play("AchievementGotten");
    // Confirming made the confirm button non-interactable; each card can be confirmed again.
    SetInteractable(confirm_, true);
    sound.Play("Applause" + std::to_string(app.random().Range(0, 2)));
}

std::string AchievementCard::Said() const {
    std::string said;
    const engine::GameObject* card = card_.TryGet();
    if (!card) return said;
    for (std::size_t i : {std::size_t{1}, std::size_t{2}}) {
        const auto* text = card->GetChild(i)->GetComponent<engine::Text>();
        if (!text || text->text.empty()) continue;
        // A title that ends in its own mark ("Hello!") needs no full stop after it.
        if (!said.empty())
            said += std::string(".!?").find(said.back()) == std::string::npos ? ". " : " ";
        said += text->text;
    }
    return said;
}

bool AchievementCard::Confirm() {
    if (screenClips_->IsPlaying()) return false;
    SetInteractable(indicator_, false);
    SetInteractable(confirm_, false);
    markClips_->gameObject().GetComponent<engine::Image>()->color = palette::kWhite;
    markClips_->Play("AchievementComplete");
    return true;
}

engine::Routine AchievementCard::Leave() {
    engine::Until markDone{[this] { return !markClips_->IsPlaying(); }};
    co_await markDone;
    screenClips_->Play("AchievementScreenFade");
    if (auto* indicator = indicatorClips_.TryGet())
        indicator->Play("NotificationAchievementFadeOut");
    engine::Until faded{[this] { return !screenClips_->IsPlaying(); }};
    co_await faded;
    screen_->SetActive(false);
}

}  // namespace quillory
