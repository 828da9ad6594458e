#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/mainscreen/save_notice.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"

namespace quillory::standard {

namespace {

// Under the countdown and above the Thing's figure, clear of every control; two lines at most.
constexpr float kTop = 430.0f;
constexpr float kWidth = 960.0f;
constexpr float kHeight = 150.0f;
constexpr float kInset = 44.0f;
constexpr float kDisc = 76.0f;

}  // namespace

void BuildSaveNotice(Parts& parts, ui::Node& canvas) {
    // The holder stays on so that its notice can show and hide the line.
    ui::Node holder(canvas.object(), "SaveNoticeHolder");
    holder.Fill();
    auto& notice = holder.Add<SaveNotice>();
    notice.mainScreen = &parts.mainScreen;
    // Centred, as the header is, however wide the screen.
    ui::Node line(holder.object(), "SaveNotice");
    line.Anchor(ui::anchor::Top).Pivot(0.5f, 1.0f).Size(kWidth, kHeight).Pos(0, -kTop);
    line.Image("sprites/ui/achievement_card.svg", palette::kWhite)
        .RaycastTarget(false)
        .Active(false);
    // A quiet mark of a notice, on a pastel that reads in both themes.
    IconDisc(line, "SaveNoticeDisc", "SaveNoticeImg", kInset - 20, (kHeight - kDisc) / 2, kDisc,
             palette::kButterSoft, "icon_info");
    const float left = kInset + kDisc;
    ui::Node words = At(line, "SaveNoticeText", left, 6, kWidth - left - kInset + 10, kHeight - 12);
    words.Text("", 32, palette::kText, engine::TextAnchor::MiddleLeft)
        .Wrap(true)
        .LineSpacing(1.05f)
        .RaycastTarget(false);
    notice.line = &line.object();
    notice.card = &line.Get<engine::Image>();
    notice.label = &words.Get<engine::Text>();
}

}  // namespace quillory::standard
