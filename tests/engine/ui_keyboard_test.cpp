#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/back_key_target.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui_test_scene.h"

using engine::GameObject;
using engine::Key;
namespace ui = engine::ui;

namespace {

struct UiKeyboard : UiScene {
    void Press(Key key) {
        input().OnKey(key);
        input().OnKeyUp(key);
        Frame();
    }
    std::string Focused() {
        const GameObject* o = app.FindObjectOfType<engine::KeyboardFocus>()->focused();
        return o ? o->name() : "nothing";
    }
};

// Reads whether the back key reached the updates of the frame.
class BackKeyWatch : public engine::Component {
public:
    explicit BackKeyWatch(int& heard) : heard_(heard) {}
    void Update() override {
        if (app().Service<engine::Input>().GetKeyDown(Key::Escape)) ++heard_;
    }

private:
    int& heard_;
};

class FingerJournal : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerExitHandler {
public:
    explicit FingerJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(const engine::PointerEvent&) override { journal_.push_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { journal_.push_back("up"); }
    void OnPointerExit(const engine::PointerEvent&) override { journal_.push_back("exit"); }

private:
    std::vector<std::string>& journal_;
};

}  // namespace

// A board of three by three buttons, a little out of line as a field of sweets is: the arrows
// go to the neighbour that way, never to a diagonal, and stop at the edges.
TEST_F(UiKeyboard, ArrowsGoToTheNeighbourThatWay) {
    Build([](ui::Node& canvas) {
        for (int i = 0; i < 9; ++i) {
            const float wobble = static_cast<float>((i * 37) % 50 - 25);
            // Appended, not "B" + ...: g++ 12 at -O2 warns of an overlapping copy there.
            std::string name = "B";
            name += std::to_string(i);
            Box(canvas, name, 200.0f + 250.0f * static_cast<float>(i % 3),
                400.0f + 250.0f * static_cast<float>(i / 3) + wobble, 180, 180)
                .Image(engine::Color::White())
                .Button();
        }
        canvas.Add<engine::KeyboardFocus>();
    });
    Frame();
    struct Case {
        std::vector<Key> keys;
        const char* lands;
    };
    const std::vector<Case> cases = {
        {{Key::Tab}, "B0"},
        {{Key::Tab, Key::Tab, Key::Tab, Key::Tab}, "B3"},  // reading order, row by row
        {{Key::Tab, Key::Right, Key::Down}, "B4"},
        {{Key::Tab, Key::Down, Key::Down, Key::Down}, "B6"},  // the bottom edge holds
        {{Key::Tab, Key::Left}, "B0"},                        // so does the left
        {{Key::Tab, Key::Right, Key::Right, Key::Down, Key::Left, Key::Up}, "B1"},
        {{Key::BackTab}, "B8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lands);
        app.LoadSceneNow("test");
        Frame();
        for (Key k : c.keys) Press(k);
        EXPECT_EQ(Focused(), c.lands);
    }
}

// A veil that only keeps taps off what lies below, over a screen with a card on it: the ring
// starts at the card's first button, and Escape goes to the sheet in front and to nothing
// behind it in that frame. Without the sheet the back key is the game's again.
TEST_F(UiKeyboard, TheSheetInFrontTakesTheBackKeyAndItsVeilIsNoStop) {
    int heard = 0;
    int closed = 0;
    Build([&](ui::Node& canvas) {
        canvas.Add<BackKeyWatch>(heard);
        Box(canvas, "Below", 100, 100, 300, 150).Image(engine::Color::White()).Button();
        auto sheet = Box(canvas, "Sheet", 0, 0, 1080, 1920);
        sheet.Image(engine::Color::White()).Button().NoKeyboardStop();
        GameObject* shown = &sheet.object();
        sheet.Add<engine::BackKeyTarget>().onBack = [&closed, shown] {
            ++closed;
            shown->SetActive(false);
        };
        Box(sheet, "Card", 100, 1200, 880, 600)
            .Image(engine::Color::White())
            .Button()
            .NoKeyboardStop();
        Box(sheet, "First", 150, 1300, 780, 150).Image(engine::Color::White()).Button();
        Box(sheet, "Second", 150, 1500, 780, 150).Image(engine::Color::White()).Button();
        canvas.Add<engine::KeyboardFocus>();
    });
    Frame();
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "First");
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "Second");
    Press(Key::Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(heard, 0);
    Press(Key::Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(heard, 1);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Below");
}

// Enter held on a control is a finger held on it for whatever else listens there (a long
// press): down with the key, up when it comes up, and an exit when the ring moves away.
TEST_F(UiKeyboard, AHeldKeyIsAHeldFinger) {
    std::vector<std::string> journal;
    int clicks = 0;
    Build([&](ui::Node& canvas) {
        auto thing = Box(canvas, "Thing", 300, 300, 400, 400);
        thing.Image(engine::Color::White()).Button([&clicks] { ++clicks; });
        thing.Add<FingerJournal>(journal);
        Box(canvas, "Other", 300, 900, 400, 200).Image(engine::Color::White()).Button();
        canvas.Add<engine::KeyboardFocus>();
    });
    Frame();
    Press(Key::Tab);
    input().OnKey(Key::Enter);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"down"}));
    input().OnKeyUp(Key::Enter);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));
    Press(Key::Tab);
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "exit"}));
}

// A list in front scrolls by keys: Down a line, Page Down a page, End and Home to its ends; the
// list's own control, scrolled out of sight by them, leaves the ring.
TEST_F(UiKeyboard, ScrollKeysMoveTheListInFront) {
    Build([](ui::Node& canvas) {
        auto scroll = Box(canvas, "List", 100, 100, 800, 1000).ScrollRect(false, true);
        auto content = scroll.Content().Vertical(0).ControlChildSize(true, false).FitContent();
        for (int i = 0; i < 30; ++i)
            ui::Node(content, "Row" + std::to_string(i)).Size(0, 200).Image(engine::Color::White());
        ui::Node(content, "Last").Size(0, 200).Image(engine::Color::White()).Button();
        canvas.Add<engine::KeyboardFocus>();
    });
    Frame();
    auto& list = *app.FindObjectOfType<engine::ScrollRect>();
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 1.0f);
    Press(Key::Down);
    const float line = 1.0f - list.normalizedPosition().y;
    EXPECT_GT(line, 0.0f);
    Press(Key::PageDown);
    EXPECT_GT(1.0f - list.normalizedPosition().y, 5 * line);
    Press(Key::End);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 0.0f);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Last");
    Press(Key::Home);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 1.0f);
    EXPECT_EQ(Focused(), "nothing");
    // Tab brings the list's control back into view.
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Last");
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 0.0f);
}

// The ring on a button and a text field tapped for typing (a screen reader's press leaves the
// ring on what it pressed): Enter ends the field's edit and presses nothing in the ring.
TEST_F(UiKeyboard, EnterGoesToTheFieldBeingEditedNotToTheRing) {
    int pressed = 0;
    std::vector<std::string> submitted;
    Build([&](ui::Node& canvas) {
        Box(canvas, "Menu", 100, 100, 300, 150).Image(engine::Color::White()).Button([&] {
            ++pressed;
        });
        Box(canvas, "Field", 100, 600, 800, 150)
            .InputField("Days", 40)
            .OnEndEdit([&](const std::string& text) { submitted.push_back(text); });
        canvas.Add<engine::KeyboardFocus>();
    });
    Frame();
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "Menu");
    Click({500, 675});
    input().OnText("8");
    Frame();
    Press(Key::Enter);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(submitted, (std::vector<std::string>{"8"}));
    // With no field being edited, Enter presses the ring's button again.
    Press(Key::Enter);
    EXPECT_EQ(Focused(), "Menu");
    EXPECT_EQ(pressed, 1);
}
