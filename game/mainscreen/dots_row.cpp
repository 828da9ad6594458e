/*
 * Shows the days waiting in a run as a row of dots, with an indicator for the count once the row
 * is full. Wire comes first and needs at least one dot, since Show reads the last one. Show can be
 * called over and over: it sets the dots only for a new key, and hands the count on only when it
 * or the save has changed. Read and Wave use the same dots but leave their lit state alone.
 */
#include "game/mainscreen/dots_row.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/accessible.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/achievements.h"
#include "game/core/run.h"
#include "game/mainscreen/extra_screens.h"
#include "game/mainscreen/motion.h"

namespace quillory {

namespace {

constexpr float kLit = 1.0f;
constexpr float kDim = 0.1f;

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color;
    color.a = alpha;
    image.color = color;
}

// A dot without a lit mark is tolerated.
void SetMark(engine::Image* mark, bool on) {
    if (mark) mark->SetEnabled(on);
}

}  // namespace

void DotsRow::Wire(const std::vector<engine::Ref<engine::Image>>& dots,
                   engine::GameObject& indicator) {
    dots_ = dots;
    indicator_ = &indicator;
    indicatorLabel_ = indicator.GetComponent<engine::Text>();
    indicatorClips_ = indicator.GetComponent<engine::Animation>();
    // marks_ runs index by index with dots_, so a dot without a mark still gets its nullptr entry.
    marks_.clear();
    for (auto& dot : dots_) {
        engine::GameObject* child = dot->gameObject().GetChild(0);
        marks_.push_back(child ? child->GetComponent<engine::Image>() : nullptr);
    }
}

void DotsRow::Show(engine::Component& owner, const SavedRun& run, std::uint64_t runRevision,
                   bool buttonInteractable, Achievements& achievements) {
    const int waiting = run.complete() ? 0 : run.daysSinceLast;
    const int count = static_cast<int>(dots_.size());
    const bool dimmed = !buttonInteractable && run.timesButtonPressed == 0;
    const Key key{runRevision, dimmed};
    // Repainted puts back a default key, whose revision is all ones, and so makes the next Show
    // set every alpha again.
    if (!(key == set_)) {
        set_ = key;
        // With 3 waiting and 7 dots, dots 0 to 2 are lit here and 3 to 6 dimmed below; with 9
        // waiting all 7 are lit and the second loop does nothing.
        for (int lit = 0; lit < waiting && lit < count; ++lit) {
            SetAlpha(*dots_[static_cast<std::size_t>(lit)], kLit);
            SetMark(marks_[static_cast<std::size_t>(lit)], true);
        }
        for (int dim = std::max(waiting, 0); dim < count; ++dim) {
            SetAlpha(*dots_[static_cast<std::size_t>(dim)], kDim);
            SetMark(marks_[static_cast<std::size_t>(dim)], false);
        }
        if (dimmed)
            for (auto& dot : dots_) SetAlpha(*dot, kDim);
        // A lit mark shows only on a lit dot: the first dot's mark is enabled even while every
        // dot is dim (before a run), which drawn as it is would look like a dot already earned.
        for (std::size_t dot = 0; dot < dots_.size(); ++dot)
            if (engine::Image* mark = marks_[dot])
                mark->color.a = dots_[dot]->color.a >= kLit ? 1.0f : 0.0f;
    }

    const float lastAlpha = dots_.back()->color.a;
    auto& indicatorClips = *indicatorClips_;
    // The exact comparison works because SetAlpha wrote this very constant. The text below gives
    // the full number, such as 9 on a row of 7.
    if (lastAlpha == kLit) {
        if (!indicator_->activeSelf()) {
            indicator_->SetActive(true);
            indicatorClips["NotificationDotsIndicator"].Cue(0.0f, 1.0f);
            indicatorClips.Play();
            indicatorFadedOut = false;
        }
        indicatorLabel_->text = std::to_string(waiting) + " Evolution Dots";
    } else if (indicator_->activeSelf() && !indicatorClips.IsPlaying() && !indicatorFadedOut) {
        // Set before the routine starts, so that later calls don't start a second fade; it is
        // cleared when the indicator appears again.
        indicatorFadedOut = true;
        owner.StartRoutine(FadeOutIndicator(), "FadeOutNotifDotsIndicator");
    }

    // Given again only for another count or a changed save (a reset).
    const std::uint64_t revision = owner.app().store().revision();
    if (waiting != highScoreGiven_ || revision != highScoreRevision_) {
        achievements.IncreaseNotificationDotHighScore(waiting);
        highScoreGiven_ = waiting;
        // Read again after the call, so that a save made while the high score is raised doesn't
        // count as a change next time.
        highScoreRevision_ = owner.app().store().revision();
    }
}

void DotsRow::Read(engine::App& app, Language language, const SavedRun& run) {
    const int count = static_cast<int>(dots_.size());
    const int waiting = std::clamp(run.complete() ? 0 : run.daysSinceLast, 0, count);
    if (waiting == readWaiting_ && language == readLanguage_) return;
    if (dots_.empty()) return;
    engine::GameObject* row = dots_.front()->gameObject().parent();
    auto* said = row ? row->GetComponent<engine::Accessible>() : nullptr;
    if (!said) return;
    // Noted only once there is an Accessible to label, so a call that found none is tried again by
    // the next.
    readWaiting_ = waiting;
    readLanguage_ = language;
    std::string line = SayIn(app, language, "readerDots");
    for (const auto& [mark, number] : {std::pair{"{0}", waiting}, std::pair{"{1}", count}})
        if (const auto at = line.find(mark); at != std::string::npos)
            line.replace(at, 3, std::to_string(number));
    said->SetLabel(line);
}

engine::Routine DotsRow::Wave(engine::App* app) {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        // Ten times the last frame's length: at 60 frames a second each dot starts about 0.17 s
        // after the one before.
        co_await engine::Seconds{app->time().deltaTime * 10.0f};
        engine::GameObject& dot = dots_[i]->gameObject();
        PlayMotion(*app, *dot.GetComponent<engine::Animation>());
        try {
            if (engine::GameObject* child = dot.GetChild(0))
                if (auto* clips = child->GetComponent<engine::Animation>())
                    PlayMotion(*app, *clips);
        } catch (const std::exception&) {
            // A dot's mark without its clip is tolerated; the wave goes on along the row.
        }
    }
}

engine::Routine DotsRow::FadeOutIndicator() {
    auto& clips = *indicatorClips_;
    // The clip that brought the indicator in is run backwards from its end; the object is switched
    // off only when that is over.
    clips["NotificationDotsIndicator"].Cue(1.0f, -1.0f);
    clips.Play();
    co_await engine::Until{[this] { return !indicatorClips_->IsPlaying(); }};
    indicator_->SetActive(false);
}

}  // namespace quillory
