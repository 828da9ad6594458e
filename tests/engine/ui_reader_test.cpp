#include <string>
#include <vector>

#include "engine/platform/screen_reader.h"
#include "engine/ui/accessible.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/reader_tree.h"
#include "tests/engine/ui_test_scene.h"

using engine::Key;
using engine::ReaderNode;
using engine::ReaderRole;
namespace ui = engine::ui;

namespace {

// A screen reader that keeps what it was shown and told.
struct Listener : engine::ScreenReaderBackend {
    int* shown;
    std::vector<std::string>* said;
    Listener(int* s, std::vector<std::string>* l) : shown(s), said(l) {}
    void Show(const engine::ReaderScreen&) override { ++*shown; }
    void Say(const std::string& line) override { said->push_back(line); }
};

struct UiReader : UiScene {
    int shown = 0;
    std::vector<std::string> said;
    int clicks = 0;
    engine::GameObject* sheet = nullptr;   // switched off at first
    engine::GameObject* hidden = nullptr;  // so is this

    engine::ScreenReader& reader() { return app.Service<engine::ScreenReader>(); }
    void Listen() { reader().SetBackend(std::make_unique<Listener>(&shown, &said)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    const ReaderNode* Node(const std::string& label) {
        for (const ReaderNode& node : reader().screen().nodes)
            if (node.label == label) return &node;
        return nullptr;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const ReaderNode& node : reader().screen().nodes) labels.push_back(node.label);
        return labels;
    }

    // A screen of the kinds of things a screen reader meets, and a sheet that can come over it.
    void BuildScreen() {
        Build([this](ui::Node& canvas) {
            Box(canvas, "Play", 100, 100, 400, 150)
                .Image(engine::Color::White())
                .Button([this] { ++clicks; })
                .Child("Label")
                .Fill()
                .Text("<b>Play</b>\nnow", 40);
            Box(canvas, "Menu", 600, 100, 150, 150)
                .Image(engine::Color::White())
                .Button()
                .ReaderLabel("Menu");
            auto sound = Box(canvas, "Sound", 100, 400, 400, 150);
            sound.Image(engine::Color::White()).Button().Child("Label").Fill().Text("Sound", 40);
            sound.Add<engine::Accessible>().SetOn(true);
            Box(canvas, "Evolve", 100, 700, 400, 150)
                .Image(engine::Color::White())
                .Button()
                .Interactable(false)
                .Child("Label")
                .Fill()
                .Text("Evolve", 40);
            auto shy = Box(canvas, "Hidden", 600, 700, 150, 150);
            shy.Image(engine::Color::White()).Button().Active(false);
            shy.Child("Label").Fill().Text("Hidden", 40);
            hidden = &shy.object();
            auto line = Box(canvas, "Left", 100, 1000, 800, 100).Text("3h 4min", 40);
            line.Add<engine::Accessible>().SetLabel("Next stage in").SetValue("3h 4min");
            Box(canvas, "Picture", 100, 1200, 300, 300).Image(engine::Color::White());
            auto over = Box(canvas, "Sheet", 0, 0, 1080, 1920);
            over.Image(engine::Color::White()).Button().NoKeyboardStop().Active(false);
            sheet = &over.object();
            Box(over, "Close", 100, 1600, 400, 150)
                .Image(engine::Color::White())
                .Button()
                .Child("Label")
                .Fill()
                .Text("Close", 40);
            canvas.Add<engine::KeyboardFocus>();
            canvas.Add<engine::ReaderTree>();
        });
    }
};

}  // namespace

// Each thing shown in reading order with its label and state; what is switched off, under a
// sheet or only a picture is not read, and a sheet coming over the screen is all there is.
TEST_F(UiReader, ReadsTheScreenInFrontWithLabelsAndStates) {
    Listen();
    BuildScreen();
    Frame();
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"Play now", "Menu", "Sound", "Evolve", "Next stage in"}));
    const ReaderNode* play = Node("Play now");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->role, ReaderRole::Button);
    EXPECT_FALSE(play->disabled);
    EXPECT_FALSE(play->on.has_value());
    EXPECT_EQ(play->rect, (engine::Rect{100, 100, 400, 150}));
    EXPECT_EQ(Node("Sound")->role, ReaderRole::Switch);
    EXPECT_EQ(Node("Sound")->on, std::optional<bool>(true));
    EXPECT_TRUE(Node("Evolve")->disabled);
    EXPECT_EQ(Node("Next stage in")->role, ReaderRole::Text);
    EXPECT_EQ(Node("Next stage in")->value, "3h 4min");
    EXPECT_EQ(reader().screen().canvasSize, (engine::Vec2{1080, 1920}));

    sheet->SetActive(true);
    Frame();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Close"}));
}

// The tree follows changes to what it reads, keeps a node's id while its object lives, and
// once the screen rests it sleeps: frames at rest build and publish nothing.
TEST_F(UiReader, FollowsChangesAndRestsWhenTheScreenDoes) {
    Listen();
    BuildScreen();
    Frame();
    const std::uint64_t playId = Node("Play now")->id;
    Frames(90);  // past the second it keeps looking after a change
    const int before = shown;
    EXPECT_GT(reader().changed().sleepers(), 0u);
    Frames(30);
    EXPECT_EQ(shown, before);

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> check;
    };
    const std::vector<Change> changes = {
        {"a value", [&] { Get("Left").GetComponent<engine::Accessible>()->SetValue("3h 3min"); },
         [&] { EXPECT_EQ(Node("Next stage in")->value, "3h 3min"); }},
        {"a switch", [&] { Get("Sound").GetComponent<engine::Accessible>()->SetOn(false); },
         [&] { EXPECT_EQ(Node("Sound")->on, std::optional<bool>(false)); }},
        {"a control taking presses",
         [&] { Get("Evolve").GetComponent<engine::Button>()->SetInteractable(true); },
         [&] { EXPECT_FALSE(Node("Evolve")->disabled); }},
        {"an object shown", [&] { hidden->SetActive(true); },
         [&] { EXPECT_NE(Node("Hidden"), nullptr); }},
        {"an object hidden", [&] { Get("Menu").SetActive(false); },
         [&] { EXPECT_EQ(Node("Menu"), nullptr); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int was = shown;
        change.make();
        Frame();
        EXPECT_EQ(shown, was + 1);
        change.check();
        EXPECT_EQ(Node("Play now")->id, playId);
        // Once the change has settled (a control taking presses fades its tint in) the tree
        // sleeps again.
        Frames(90);
        EXPECT_GT(reader().changed().sleepers(), 0u);
    }
}

// Pressing a node presses its control and puts the keyboard's ring there; the reader's focus
// moves the ring, and the ring moved by the keyboard is the focused node. Nothing that takes no
// press now is pressed.
TEST_F(UiReader, PressesAndFocusAreTheKeyboardRings) {
    Listen();
    BuildScreen();
    Frame();
    auto* focus = app.FindObjectOfType<engine::KeyboardFocus>();
    reader().Activate(Node("Play now")->id);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(focus->focused(), &Get("Play"));
    EXPECT_TRUE(Node("Play now")->focused);

    reader().Focus(Node("Sound")->id);
    Frame();
    EXPECT_EQ(focus->focused(), &Get("Sound"));
    EXPECT_FALSE(Node("Play now")->focused);

    // Past the last control that takes presses (Evolve takes none), round to the first.
    input().OnKey(Key::Tab);
    input().OnKeyUp(Key::Tab);
    Frame();
    EXPECT_EQ(focus->focused(), &Get("Play"));
    EXPECT_TRUE(Node("Play now")->focused);
    EXPECT_FALSE(Node("Sound")->focused);

    const std::uint64_t evolve = Node("Evolve")->id;
    reader().Activate(evolve);
    Frame();
    EXPECT_NE(focus->focused(), &Get("Evolve"));
}

// Without a screen reader (the desktop) nothing is built; announcements are kept and passed on.
TEST_F(UiReader, BuildsNothingWithoutAListenerAndPassesLinesOn) {
    BuildScreen();
    Frames(5);
    EXPECT_EQ(reader().publications(), 0u);
    reader().Announce("Achievement unlocked");
    EXPECT_EQ(reader().announced(), (std::vector<std::string>{"Achievement unlocked"}));
    Listen();
    Frame();
    EXPECT_EQ(reader().publications(), 1u);
    reader().Announce("Round over");
    EXPECT_EQ(said, (std::vector<std::string>{"Round over"}));
}

// A label the reader may read changing on a resting screen (the countdown's next second) asks
// for no frame of its own: only the page's requests wake the keyboard's empty ring.
TEST_F(UiReader, ChangesAskNoFrameOfTheirOwnAndRequestsWakeTheRing) {
    BuildScreen();
    Frames(5);
    EXPECT_EQ(reader().changed().sleepers(), 0u);
    EXPECT_GT(reader().requested().sleepers(), 0u);
    reader().Changed();
    EXPECT_FALSE(app.wantsEveryFrame());
    reader().Focus(1);
    EXPECT_EQ(reader().requested().sleepers(), 0u);
    EXPECT_TRUE(app.wantsEveryFrame());
}
