/*
 * Turns a finished Thing into a PNG card, hands it to the platform and tells the player how that
 * went. The path runs from a ShelfEntry through CardFor and ThingCardPng to OfferPicture, and
 * ShareThingPicture reduces the result to a PictureOutcome whose text key picks the sheet's
 * wording. PictureSheet::Share fills and opens the sheet from that outcome and keeps the path that
 * CopyPath later puts on the clipboard. FinishedThing supplies an entry for the current Thing once
 * it is complete.
 */
#include "game/mainscreen/picture_share.h"

#include <algorithm>
#include <exception>

#include "engine/calendar/date.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/palette.h"
#include "game/core/saved_keys.h"
#include "game/core/thing_kinds.h"
#include "game/mainscreen/extra_screens.h"
#include "game/services/thing_card.h"

namespace quillory {

namespace {

// Replaces the first occurrence alone; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// A path as lines the sheet can show: the layout breaks lines only at spaces, so the path is
// broken after its slashes, each line at most about as wide as the sheet, the file's name on a
// line of its own.
std::string BrokenPath(const std::string& path) {
    constexpr std::size_t kLine = 40;  // characters of the sheet's line at its size
    std::string out, line;
    const auto flush = [&] {
        // Keeps blank lines out when the first folder part is already longer than kLine or the
        // path ends in a slash.
        if (line.empty()) return;
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    // For "/data/games/pictures/a.png" the folder is "/data/games/pictures/", 21 characters and so
    // one line, and "a.png" follows on the next. A path without a slash has an empty folder and
    // stays on one line.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    for (std::size_t at = 0; at < folder.size();) {
        // The folder ends in a slash, so the search always finds one and the loop ends exactly at
        // its size.
        const auto next = folder.find('/', at);
        const std::string part = folder.substr(at, next - at + 1);
        // A single part longer than kLine is not split; it gets a line that runs over the limit.
        if (line.size() + part.size() > kLine) flush();
        line += part;
        at = next + 1;
    }
    flush();
    line = path.substr(folder.size());
    flush();
    return out;
}

std::filesystem::path SaveFolder(engine::App& app) {
    const std::filesystem::path& save = app.store().file();
    return save.empty() ? std::filesystem::path() : save.parent_path();
}

}  // namespace

// An entry of an unknown kind is drawn as the default kind. The dark flag comes from the caller;
// entry.dark is not read here.
ThingCard CardFor(engine::App& app, Language language, bool dark, const ShelfEntry& entry) {
    const ThingKind& kind =
        FindThingKind(entry.kind) ? *FindThingKind(entry.kind) : DefaultThingKind();
    ThingCard card;
    card.dark = dark;
    // A kind without a dark set keeps its light picture even on a dark card.
    card.picture = kind.SpritePath(kind.stages, dark && kind.darkSet != nullptr);
    card.kind = SayIn(app, language, std::string(kind.name));
    card.grown = entry.days == 1 ? SayIn(app, language, "shelfWaitedOne")
                                 : Replace(SayIn(app, language, "shelfWaited"), "{days}",
                                           std::to_string(entry.days));
    const std::string finished = LongDate(app, language, entry.date);
    // Without a start day the card names the finishing day alone, the case FinishedThing leaves
    // when it cannot work out a start.
    card.dates = entry.started.empty()
                     ? Replace(SayIn(app, language, "shelfFinished"), "{date}", finished)
                     : Replace(Replace(SayIn(app, language, "pictureDates"), "{start}",
                                       LongDate(app, language, entry.started)),
                               "{end}", finished);
    card.title = SayIn(app, language, "title");
    return card;
}

std::string CardFileName(const ShelfEntry& entry) {
    // Both parts were checked when the shelf was read: a kind's name and a date's digits.
    const std::string kind = FindThingKind(entry.kind) ? entry.kind : "thing";
    // An unknown kind finished on "2027-03-01" gives "quillory-thing-2027-03-01.png"; if the date
    // does not parse, the name is "quillory-thing.png".
    const std::string date = engine::ParseDate(entry.date) ? entry.date : "";
    return "quillory-" + kind + (date.empty() ? "" : "-" + date) + ".png";
}

std::optional<ShelfEntry> FinishedThing(engine::App& app) {
    auto& store = app.store();
    if (store.GetInt(keys::kThingComplete) != 1) return std::nullopt;
    const std::string& saved = store.GetString(keys::kCurrentThing);
    const std::string kind = saved.empty() ? std::string(DefaultThingKind().name) : saved;
    if (FindThingKind(kind) == nullptr) return std::nullopt;
    const auto shelf = ReadShelf(app);
    // The shelf's last entry is preferred because it holds the recorded dates; the entry below is
    // rebuilt from the saved keys when the kinds differ or the shelf is empty.
    if (!shelf.empty() && shelf.back().kind == kind) return shelf.back();
    ShelfEntry entry;
    entry.kind = kind;
    // A missing, zero or negative count becomes one day.
    entry.days = std::max(store.GetInt(keys::kDays), 1);
    entry.dark = store.GetInt(keys::kDarkmode) == 1;
    // Its due day stands in for the day it was finished.
    const auto due = engine::ParseDate(store.GetString(keys::kFinishDate));
    entry.date = engine::FormatDate(due ? *due : app.clock().Today());
    try {
        // A due day of 2027-03-01 with 10 days gives 2027-02-19. With no readable due day the
        // start stays empty.
        if (due) entry.started = engine::FormatDate(engine::AddDays(*due, -entry.days));
    } catch (const std::exception&) {
        // At the calendar's end: the card says only the last day.
    }
    return entry;
}

PictureOutcome ShareThingPicture(engine::App& app, Language language, const ShelfEntry& entry) {
    // The card follows the theme in use now, not the one stored with the entry.
    const bool dark = app.store().GetInt(keys::kDarkmode) == 1;
    std::string png;
    std::string error;
    if (!ThingCardPng(app, CardFor(app, language, dark, entry), png, error)) {
        app.log().Warning("the picture was not made: " + error);
        return {false, "pictureFailed", {}};
    }
    const engine::OfferedFile offered =
        app.Service<engine::Platform>().OfferPicture(SaveFolder(app), CardFileName(entry), png);
    using Status = engine::OfferedFile::Status;
    switch (offered.status) {
        case Status::NoFolder:
            return {false, "pictureNoFolder", {}};
        case Status::Failed:
            app.log().Warning("the picture was not written: " + offered.error);
            return {false, "pictureFailed", {}};
        case Status::Shared:
            app.events().Add("picture: shared " + offered.where);
            // The device's own share sheet opened: the game was shared.
            app.store().SetInt(keys::kShared, 1);
            // The empty key tells PictureSheet::Share to stay closed, as the device has already
            // shown its own sheet.
            return {true, "", offered.where};
        case Status::Downloaded:
            app.events().Add("picture: downloaded " + offered.where);
            return {true, "pictureDownloaded", offered.where};
        case Status::Written:
            break;
    }
    app.events().Add("picture: saved " + offered.where);
    return {true, "pictureSaved", offered.where};
}

void PictureSheet::Awake() {
    gameObject().SetActive(false);
}

void PictureSheet::Share(Language language, const ShelfEntry& entry) {
    const PictureOutcome outcome = ShareThingPicture(app(), language, entry);
    if (outcome.textKey.empty()) return;
    // Only a file kept in a folder has a path worth copying.
    path_ = outcome.textKey == "pictureSaved" ? outcome.where : std::string();
    title->text = SayIn(app(), language, outcome.ok ? "pictureTitle" : "pictureFailedTitle");
    line->text = Replace(SayIn(app(), language, outcome.textKey), "{path}",
                         path_.empty() ? outcome.where : BrokenPath(path_));
    copyButton->SetActive(!path_.empty());
    // Runs on each share, as the previous one may have left the card in the other layout.
    Fit(!path_.empty());
    copyLabel->SetActive(true);
    copiedLabel->SetActive(false);
    // Also takes back the colour CopyPath gave the copy button last time.
    ApplyTheme(app().store().GetInt(keys::kDarkmode) == 1);
    gameObject().SetActive(true);
}

void PictureSheet::Fit(bool copies) {
    auto* cardRect = card->gameObject().GetComponent<engine::RectTransform>();
    auto* copyRect = copyButton->GetComponent<engine::RectTransform>();
    auto* closeRect = closeButton ? closeButton->GetComponent<engine::RectTransform>() : nullptr;
    if (!cardRect || !copyRect || !closeRect) return;
    // Measured once, before anything is moved; measuring again after a shrink would take off
    // another row each time.
    if (!measured_) {
        measured_ = true;
        cardSize_ = cardRect->GetSize();
        cardAt_ = cardRect->anchoredPosition();
        copyAt_ = copyRect->anchoredPosition();
        closeAt_ = closeRect->anchoredPosition();
    }
    // The card stands on the bottom where it stood; it loses the row at its top.
    const float row = copies ? 0.0f : copyAt_.y - closeAt_.y;
    // With the copy button at -100 and the close button at -180 the row is 80: a card 600 high
    // becomes 520 and moves down 40, half of what it lost, which holds its bottom edge in place.
    cardRect->SetSize({cardSize_.x, cardSize_.y - row});
    cardRect->SetAnchoredPosition({cardAt_.x, cardAt_.y - row / 2});
    // Without a copy button, the close button moves up into its place.
    closeRect->SetAnchoredPosition(copies ? closeAt_ : copyAt_);
}

void PictureSheet::CopyPath() {
    if (path_.empty()) return;
    app().Service<engine::Platform>().SetClipboardText(path_);
    // Done shows in the button's colour, its label plum on the mint in both themes.
    buttons.front()->color = palette::kMintSoft;
    if (auto* label = copiedLabel->GetComponentInChildren<engine::Text>(true))
        label->color = palette::kText;
    copyLabel->SetActive(false);
    copiedLabel->SetActive(true);
}

void PictureSheet::Close() {
    gameObject().SetActive(false);
}

void PictureSheet::ApplyTheme(bool dark) {
    using engine::Color;
    // The dark overlays' card and pills, as the share sheet has them.
    card->color = dark ? palette::dark::kOverlayCard : palette::kWhite;
    title->color = dark ? palette::kWhite : palette::kText;
    Color soft = dark ? palette::kWhite : palette::kText;
    soft.a = 0.85f;
    line->color = soft;
    for (auto& button : buttons)
        button->color = dark ? palette::dark::kOverlayButton : palette::kWhite;
    for (auto& label : buttonLabels) label->color = dark ? palette::kWhite : palette::kText;
    for (auto& icon : buttonIcons) icon->color = dark ? palette::kWhite : palette::kText;
}

}  // namespace quillory
