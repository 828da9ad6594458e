#include "engine/anim/animation.h"
#include "engine/ui/back_key_target.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/mainscreen/picture_share.h"
#include "game/mainscreen/ui_controller.h"
#include "game/scenes/standard_parts.h"
#include "game/scenes/standard_text_fit.h"
#include "game/services/share_sheet.h"
#include "game/services/sharing.h"

namespace quillory::standard {

using engine::TextAnchor;
using engine::Vec2;

namespace {

constexpr float kWidth = 1000.0f;
constexpr float kPad = 50.0f;
// The column the title, the message and the buttons' icons share: the pills' faces begin some
// 25 units inside their rectangles, and the icons sit a little further in.
constexpr float kColumn = 112.0f;
constexpr float kButton = 130.0f;
constexpr float kGap = 24.0f;
constexpr float kIcon = 60.0f;
constexpr float kIconLeft = kColumn - kPad;  // in the button
constexpr float kLabelLeft = kIconLeft + kIcon + 26.0f;
constexpr float kPreviewTop = 140.0f;
constexpr float kPreviewHeight = 200.0f;
constexpr float kButtonsTop = kPreviewTop + kPreviewHeight + 30.0f;
constexpr float kHeight = kButtonsTop + 3 * kButton + 2 * kGap + kPad;

ui::Node SheetButton(ui::Node& card, const std::string& name, int row,
                     std::function<void()> click) {
    return Pill(card, name, kPad, kButtonsTop + static_cast<float>(row) * (kButton + kGap),
                kWidth - 2 * kPad, kButton, std::move(click));
}

// A button's label, left in the column after its icon; the icon belongs to the label, so a
// label swapped for another takes its icon with it.
ui::Node ButtonLabel(Parts& parts, ui::Node& button, const std::string& name,
                     const std::string& key) {
    ui::Node label = button.Child(name);
    label.Fill(kLabelLeft, 0, 40, 8);
    Localized(label, parts.texts, key, 44, palette::kText, TextAnchor::MiddleLeft)
        .Bold()
        .RaycastTarget(false);
    // One line in every language ("In die Zwischenablage kopieren" is the longest).
    label.Add<ShrinkToFit>().minSize = 34;
    return label;
}

ui::Node LabelIcon(ui::Node& label, const std::string& name, const std::string& sprite,
                   engine::Color colour) {
    ui::Node icon =
        At(label, name, kIconLeft - kLabelLeft, (kButton - 8 - kIcon) / 2, kIcon, kIcon);
    icon.Image(sprite, colour).PreserveAspect().RaycastTarget(false);
    return icon;
}

}  // namespace

void BuildShareSheet(Parts& parts, ui::Node& canvas) {
    ui::Node sheetNode(canvas, "ShareSheet");
    sheetNode.Fill();
    auto& sheet = sheetNode.Add<ShareSheet>();
    // The veil keeps taps off the screen below; a tap on it cancels, as on a phone.
    sheetNode.Image(palette::kVeil)
        .Button([&sheet] { sheet.Close(); })
        .NoTransition()
        .NoKeyboardStop();
    // The back key cancels too, and only the sheet: the menu it was opened from stays.
    sheetNode.Add<engine::BackKeyTarget>().onBack = [&sheet] { sheet.Close(); };

    ui::Node card(sheetNode, "ShareCard");
    card.Anchor(ui::anchor::Bottom)
        .Size(kWidth, kHeight)
        .Pos(0, 40 + kHeight / 2)
        .Image("sprites/ui/card.svg")
        .Button()
        .NoTransition()
        .NoKeyboardStop();
    sheet.card = &card.Get<engine::Image>();
    // The chooser's title, as the device's own share sheet would name it.
    ui::Node title = At(card, "ShareTitle", kColumn, 36, kWidth - 2 * kColumn, 90);
    title.Text("Share Via", 60, palette::kText, TextAnchor::MiddleLeft).Bold().RaycastTarget(false);
    sheet.title = &title.Get<engine::Text>();
    ui::Node preview =
        At(card, "SharePreview", kColumn, kPreviewTop, kWidth - 2 * kColumn, kPreviewHeight);
    // Secondary text, but dark enough to read at a glance (the sheet colours it when it opens).
    preview.Text("", 36, palette::kSoftText, TextAnchor::UpperLeft).Wrap(true).RaycastTarget(false);
    sheet.preview = &preview.Get<engine::Text>();

    ui::Node copy = SheetButton(card, "ShareCopyButton", 0, [&sheet] { sheet.CopyToClipboard(); });
    ui::Node copyLabel = ButtonLabel(parts, copy, "CopyLabel", "shareCopy");
    sheet.copyLabel = &copyLabel.object();
    ui::Node copied = ButtonLabel(parts, copy, "CopiedLabel", "shareCopied");
    // Done shows in the button's colour and a tick in the icon's place, not only in its words.
    LabelIcon(copied, "CopiedCheck", "sprites/ui/check.svg", palette::kWhite);
    sheet.copiedLabel = &copied.object();
    ui::Node mail = SheetButton(card, "ShareEmailButton", 1, [&sheet] { sheet.SendByEmail(); });
    ui::Node mailLabel = ButtonLabel(parts, mail, "EmailLabel", "shareEmail");
    ui::Node cancel = SheetButton(card, "ShareCancelButton", 2, [&sheet] { sheet.Close(); });
    ui::Node cancelLabel = ButtonLabel(parts, cancel, "CancelLabel", "shareCancel");
    const std::pair<ui::Node*, const char*> icons[] = {
        {&copyLabel, "copy"}, {&mailLabel, "mail"}, {&cancelLabel, "close"}};
    for (const auto& [label, icon] : icons)
        sheet.buttonIcons.push_back(&LabelIcon(*label, std::string(label->object().name()) + "Icon",
                                               std::string("sprites/ui/icon_") + icon + ".svg",
                                               palette::kText)
                                         .Get<engine::Image>());
    for (const ui::Node* button : {&copy, &mail, &cancel})
        sheet.buttons.push_back(&button->Get<engine::Image>());
    for (const ui::Node* label : {&copyLabel, &mailLabel, &cancelLabel})
        sheet.buttonLabels.push_back(&label->Get<engine::Text>());
}

void BuildPictureSheet(Parts& parts, ui::Node& canvas) {
    constexpr float kLineTop = 140.0f;
    constexpr float kLineHeight = 200.0f;  // the line and a path on up to four lines
    constexpr float kFirstButton = kLineTop + kLineHeight + 30.0f;
    constexpr float kSheetHeight = kFirstButton + 2 * kButton + kGap + kPad;
    ui::Node sheetNode(canvas, "PictureSheet");
    sheetNode.Fill();
    auto& sheet = sheetNode.Add<PictureSheet>();
    parts.pictureSheet = &sheet;
    sheetNode.Image(palette::kVeil)
        .Button([&sheet] { sheet.Close(); })
        .NoTransition()
        .NoKeyboardStop();
    sheetNode.Add<engine::BackKeyTarget>().onBack = [&sheet] { sheet.Close(); };

    ui::Node card(sheetNode, "PictureCard");
    card.Anchor(ui::anchor::Bottom)
        .Size(kWidth, kSheetHeight)
        .Pos(0, 40 + kSheetHeight / 2)
        .Image("sprites/ui/card.svg")
        .Button()
        .NoTransition()
        .NoKeyboardStop();
    sheet.card = &card.Get<engine::Image>();
    ui::Node title = At(card, "PictureTitle", kColumn, 36, kWidth - kColumn - kPad, 90);
    Localized(title, parts.texts, "pictureTitle", 52, palette::kText, TextAnchor::MiddleLeft)
        .Bold()
        .RaycastTarget(false);
    sheet.title = &title.Get<engine::Text>();
    ui::Node line = At(card, "PictureLine", kColumn, kLineTop, kWidth - 2 * kColumn, kLineHeight);
    line.Text("", 34, palette::kSoftText, TextAnchor::UpperLeft).Wrap(true).RaycastTarget(false);
    sheet.line = &line.Get<engine::Text>();

    ui::Node copy = Pill(card, "PictureCopyButton", kPad, kFirstButton, kWidth - 2 * kPad, kButton,
                         [&sheet] { sheet.CopyPath(); });
    ui::Node copyLabel = ButtonLabel(parts, copy, "CopyLabel", "pictureCopy");
    ui::Node copied = ButtonLabel(parts, copy, "CopiedLabel", "shareCopied");
    LabelIcon(copied, "CopiedCheck", "sprites/ui/check.svg", palette::kWhite);
    sheet.copyButton = &copy.object();
    sheet.copyLabel = &copyLabel.object();
    sheet.copiedLabel = &copied.object();
    ui::Node close = Pill(card, "PictureCloseButton", kPad, kFirstButton + kButton + kGap,
                          kWidth - 2 * kPad, kButton, [&sheet] { sheet.Close(); });
    ui::Node closeLabel = ButtonLabel(parts, close, "CloseLabel", "pictureClose");
    sheet.closeButton = &close.object();
    for (const ui::Node* button : {&copy, &close})
        sheet.buttons.push_back(&button->Get<engine::Image>());
    for (const ui::Node* label : {&copyLabel, &closeLabel})
        sheet.buttonLabels.push_back(&label->Get<engine::Text>());
    const std::pair<ui::Node*, const char*> icons[] = {{&copyLabel, "copy"},
                                                       {&closeLabel, "close"}};
    for (const auto& [label, icon] : icons)
        sheet.buttonIcons.push_back(&LabelIcon(*label, std::string(label->object().name()) + "Icon",
                                               std::string("sprites/ui/icon_") + icon + ".svg",
                                               palette::kText)
                                         .Get<engine::Image>());
}

// Sharing on a control, its click bound to share.
void ShareControl(ui::Node& control) {
    auto& sharing = control.Add<Sharing>();
    control.Get<engine::Button>().onClick.AddListener([&sharing] { sharing.ShareText(); });
}

void RateControl(Parts& parts, ui::Node& control) {
    auto& sharing = control.Add<Sharing>();
    UIController& mainScreen = parts.mainScreen;
    sharing.dismissRateMessage = [&mainScreen] { mainScreen.DismissRateMessage(); };
    control.Get<engine::Button>().onClick.AddListener([&sharing] { sharing.RateUs(); });
}

}  // namespace quillory::standard
