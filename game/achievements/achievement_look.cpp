/*
 * Keeps an achievement entry's lock, veil, rim and mark in step with its object's tag, and the
 * header's count and pill in step with the tags and the label's colour. Both classes remember what
 * they last applied, so an unchanged state is not applied again.
 */
#include "game/achievements/achievement_look.h"

#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/achievements/achievement.h"
#include "game/achievements/achievement_controller.h"
#include "game/core/palette.h"

namespace quillory {

namespace {
constexpr float kVeilAlpha = 0.72f;
}

void AchievementLook::Start() {
    // The veil takes the card's colour, whichever theme painted it.
    veil->colorFrom = card.get();
    veil->color.a = kVeilAlpha;
    Show();
}

void AchievementLook::OnTagChanged() {
    if (earned_ >= 0) Show();  // before Start, Start shows it
}

void AchievementLook::Show() {
    const int earned = gameObject().CompareTag(Achievement::kCompletedTag) ? 1 : 0;
    // The starting -1 equals neither state, so the first call from Start gets past this check.
    if (earned == earned_) return;
    earned_ = earned;
    veil->SetEnabled(earned == 0);
    lock->SetEnabled(earned == 0);
    if (auto* edge = rim.TryGet()) edge->SetEnabled(earned == 0);
    mark->SetEnabled(earned == 1);
}

void AchievementProgress::Start() {
    achievements_ = app().FindObjectOfType<AchievementController>();
    label_ = gameObject().GetComponent<engine::Text>();
}

void AchievementProgress::LateUpdate() {
    const engine::Color text = label_->color;
    // Weighted brightness: white gives 1.0 and counts as light, the palette's plum text about 0.21
    // and counts as dark.
    const bool lightText = 0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b > 0.5f;
    if (lightText != lightText_) {
        lightText_ = lightText;
        if (lightText) {
            // The bright colour must be kept before black overwrites it, or the way back to dark
            // text would have nothing to restore.
            brightPill_ = pill->color;
            pill->color = palette::kBlack;
        } else if (brightPill_) {
            pill->color = *brightPill_;
        }
    }
    auto* controller = achievements_.TryGet();
    if (!controller) return;
    // Counted again only when some tag changed since.
    if (app().tagChanges() == countedAt_) return;
    countedAt_ = app().tagChanges();
    int earned = 0;
    for (auto& achievement : controller->achievements)
        earned += achievement->CompareTag(Achievement::kCompletedTag) ? 1 : 0;
    if (earned == shown_) return;
    shown_ = earned;
    label_->text = std::to_string(earned) + " / " + std::to_string(controller->achievements.size());
}

}  // namespace quillory
