/*
 * Checks the shareable picture of a finished Thing at three levels: the script command that writes
 * it, the card's texts and image, and the sheet that shows the player where it was kept. Shelf
 * entries are the common input: CardFor turns one into a ThingCard, and ThingCardPng renders that
 * to PNG bytes. The pixel checks go through ReadFile and Decode, so they look at what really
 * reached the disk. Files are written under the fixture's own directory.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/headless_display.h"
#include "engine/testing/script.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/button_script.h"
#include "game/core/shelf.h"
#include "game/language/translation.h"
#include "game/mainscreen/picture_share.h"
#include "game/services/thing_card.h"
#include "tests/game/game_fixture.h"

namespace quillory {
namespace {

// Stays 0 by 0 with no pixels when decoding fails, so a size check must come before any indexing.
// Pixel (x, y) is at rgba[y * width + x], because padding at the row ends is not kept.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Uint32> rgba;  // SDL_PIXELFORMAT_RGBA32, row by row
};

Pixels Decode(const std::string& png) {
    Pixels pixels;
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream, even when loading fails, so it must not be closed
    // again here.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return pixels;
    // A PNG may load as palette or 24-bit pixels; converting gives each pixel exactly four bytes,
    // which the Uint32 reads below depend on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch counts bytes and can exceed width * 4, so the step to row y is taken on a byte
        // pointer before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                                          y * rgba->pitch);
        pixels.rgba.insert(pixels.rgba.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// Binary mode keeps the bytes unchanged for the exact comparison with a rendered card. A file that
// cannot be opened gives an empty string, which Decode turns into a 0 by 0 picture.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The days agree with the dates: February 2027 has 28 days, so the 25th to March 1 is 4 days.
const ShelfEntry kEgg{"egg", 4, "2027-03-01", false, "2027-02-25"};

TEST_F(GameFixture, ThePictureCardIsWrittenWholeWithTheFinishedThingOnIt) {
    AddToShelf(app(), kEgg);
    const auto path = dir / "card.png";
    std::ostringstream out, err;
    engine::headless::ScriptRunner runner(*session, out, err);
    RegisterGameCommands(runner);
    runner.RunLine("picture-card 0 " + path.string());
    const std::string written = ReadFile(path);
    const Pixels card = Decode(written);
    // These are asserts because the loops below index the pixels by these sizes.
    ASSERT_EQ(card.width, kThingCardWidth);
    ASSERT_EQ(card.height, kThingCardHeight);

    // The same card drawn without the Thing: inside the Thing's square most of the picture
    // must change, so the Thing is there and not a blank card.
    ThingCard empty = CardFor(app(), Language::English, false, kEgg);
    empty.picture.clear();
    std::string png, error;
    ASSERT_TRUE(ThingCardPng(app(), empty, png, error)) << error;
    const Pixels without = Decode(png);
    // With equal sizes, one index means the same pixel in both pictures.
    ASSERT_EQ(without.rgba.size(), card.rgba.size());
    int changed = 0, inside = 0;
    for (int y = 330; y < 830; ++y)
        for (int x = 290; x < 790; ++x, ++inside)
            changed += card.rgba[y * card.width + x] != without.rgba[y * card.width + x];
    // The square is 500 by 500, so more than 62500 of its 250000 pixels must differ.
    EXPECT_GT(changed, inside / 4) << changed << " of " << inside << " pixels show the Thing";
    // Outside the card's middle nothing differs: the texts and the card are drawn either way.
    int below = 0;
    for (int y = 1000; y < card.height; ++y)
        for (int x = 0; x < card.width; ++x)
            below += card.rgba[y * card.width + x] != without.rgba[y * card.width + x];
    EXPECT_EQ(below, 0);
    // What the script wrote is the card "Share" makes, to the byte (the same renderer).
    ASSERT_TRUE(ThingCardPng(app(), CardFor(app(), Language::English, false, kEgg), png, error));
    // png still held the card without the Thing, so this also needs ThingCardPng to replace its
    // output, not append to it.
    EXPECT_EQ(png, written);
}

// The shelf holds one entry, so 1 is just past its end and -1 before it. "0x" must not be read as
// 0, "finished" is refused although the shelf has an egg, and the last line lacks a path.
TEST_F(GameFixture, ThePictureCardCommandRefusesWhatIsNotThere) {
    AddToShelf(app(), kEgg);
    std::ostringstream out, err;
    engine::headless::ScriptRunner runner(*session, out, err);
    RegisterGameCommands(runner);
    const auto path = (dir / "none.png").string();
    for (const std::string& line :
         {"picture-card 1 " + path, "picture-card -1 " + path, "picture-card 0x " + path,
          "picture-card finished " + path, std::string("picture-card 0")}) {
        EXPECT_THROW(runner.RunLine(line), engine::headless::ScriptError) << line;
        EXPECT_FALSE(std::filesystem::exists(path)) << line;
    }
}

TEST_F(GameFixture, ThePictureCardSaysItInThePlayersLanguage) {
    struct Case {
        Language language;
        ShelfEntry entry;
        const char *kind, *grown, *dates;
    } cases[] = {
        {Language::English, kEgg, "Egg", "Grown in 4 days",
         "From February 25, 2027 to March 1, 2027"},
        {Language::German, kEgg, "Ei", "In 4 Tagen gewachsen",
         "Vom 25. Februar 2027 bis 1. März 2027"},
        {Language::French, kEgg, "Œuf", "A poussé en 4 jours",
         "Du 25 février 2027 au 1er mars 2027"},
        // A Thing finished before the first day was kept says its last day only.
        {Language::English,
         {"cake", 1, "2027-03-04", true, ""},
         "Cake",
         "Grown in 1 day",
         "Finished on March 4, 2027"},
    };
    for (const Case& c : cases) {
        // As the game does when the player picks the language.
        Translation::Translate(app(), c.language == Language::German   ? "German"
                                      : c.language == Language::French ? "French"
                                                                       : "English");
        const ThingCard card = CardFor(app(), c.language, c.entry.dark, c.entry);
        EXPECT_EQ(card.kind, c.kind);
        EXPECT_EQ(card.grown, c.grown);
        EXPECT_EQ(card.dates, c.dates);
        EXPECT_EQ(card.title, "The Quillory");
    }
    // The heart's last picture follows the card's theme.
    const ShelfEntry heart{"heart", 6, "2027-03-01", false, ""};
    // The entry's own dark flag is false in both calls, so only the theme argument can make the
    // pictures differ.
    EXPECT_NE(CardFor(app(), Language::English, true, heart).picture,
              CardFor(app(), Language::English, false, heart).picture);
    EXPECT_EQ(CardFileName(kEgg), "quillory-egg-2027-03-01.png");
}

TEST_F(GameFixture, AFinishedThingKeepsTheDayItsWaitBeganOnTheShelf) {
    // Both keys are written before StartWithRun, so they are already in the store when the run
    // starts.
    app().store().SetString("currentThing", "egg");
    app().store().SetString("finishDate", "2027-03-01");
    StartWithRun(4, 1, 4, 5.0f);
    auto* button = app().FindObjectOfType<ButtonScript>();
    ASSERT_NE(button, nullptr);
    button->UpgradeThing();  // the last press
    session->Frames(2);
    ASSERT_EQ(app().store().GetInt("thingComplete"), 1);
    const auto shelf = ReadShelf(app());
    ASSERT_EQ(shelf.size(), 1u);
    EXPECT_EQ(shelf[0].started, "2027-02-25");
    EXPECT_EQ(shelf[0].date, "2027-03-01");
    // The completed Thing's button shares that very entry.
    const auto finished = FinishedThing(app());
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(*finished, shelf[0]);
}

TEST_F(GameFixture, APictureThatCannotBeKeptSaysSoWithNothingToCopy) {
    AddToShelf(app(), kEgg);
    auto* sheet = app().FindObjectOfType<PictureSheet>(true);
    ASSERT_NE(sheet, nullptr);
    // Kept beside the save: the path is shown and is what the copy button copies.
    sheet->Share(Language::English, kEgg);
    const auto kept = dir / CardFileName(kEgg);
    EXPECT_EQ(sheet->path(), kept.string());
    const std::string png = ReadFile(kept);
    EXPECT_EQ(Decode(png).width, kThingCardWidth);
    EXPECT_TRUE(app().Find("PictureCopyButton") != nullptr);
    // This pointer is read again after the later shares, so the sheet has to move this same
    // button, not build a new one.
    const auto* closeRect = app().Find("PictureCloseButton")->GetComponent<engine::RectTransform>();
    const engine::Vec2 closeWithCopy = closeRect->anchoredPosition();
    const float fullHeight =
        app().Find("PictureCard")->GetComponent<engine::RectTransform>()->GetSize().y;
    sheet->CopyPath();
    const auto& lines = app().events().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "clipboard: " + kept.string()), lines.end());
    sheet->Close();

    // A folder where the picture would go: nothing can be written there.
    std::filesystem::remove(kept);
    // A directory with the picture's exact name makes opening that file for writing fail.
    std::filesystem::create_directory(kept);
    Translation::Translate(app(), "German");
    sheet->Share(Language::German, kEgg);
    session->Frames(1);
    EXPECT_TRUE(sheet->path().empty());
    EXPECT_EQ(app().Find("PictureTitle")->GetComponent<engine::Text>()->text, "Diesmal kein Bild");
    EXPECT_EQ(app().Find("PictureLine")->GetComponent<engine::Text>()->text,
              "Das Bild konnte nicht erstellt werden");
    // Find passes over inactive objects, so null means the button is hidden.
    EXPECT_EQ(app().Find("PictureCopyButton"), nullptr);
    // One row shorter, the close button where the copy button was.
    EXPECT_GT(closeRect->anchoredPosition().y, closeWithCopy.y);
    EXPECT_LT(app().Find("PictureCard")->GetComponent<engine::RectTransform>()->GetSize().y,
              fullHeight);
    // Runs only when the variable names a folder, and saves the failed sheet there to be looked
    // at; no expectation depends on it.
    if (const char* shots = std::getenv("QUILLORY_PICTURE_SHOTS")) {
        if (auto* quote = app().Find("QuoteScreen")) quote->SetActive(false);
        session->Frames(1);
        engine::HeadlessDisplay display(app(), 540, 960);
        display.Draw();
        display.Screenshot(std::string(shots) + "/picture-failed.png");
    }
    // And back to the full sheet once a picture is kept again.
    std::filesystem::remove(kept);
    sheet->Share(Language::English, kEgg);
    // Exact equality shows that the shorter layout was undone in full, by Share itself, as no
    // frame runs in between.
    EXPECT_EQ(closeRect->anchoredPosition().y, closeWithCopy.y);
}

}  // namespace
}  // namespace quillory
