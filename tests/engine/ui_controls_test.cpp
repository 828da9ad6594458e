#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"

using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Tints that tell the states apart, and no fading, so a tint is there in the frame it is due.
engine::ColorBlock Distinct() {
    engine::ColorBlock colors;
    colors.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1.0f};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    colors.selectedColor = {0.8f, 0.8f, 1.0f, 1.0f};
    colors.disabledColor = {1.0f, 1.0f, 1.0f, 0.25f};
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.0f;
    return colors;
}

struct ButtonScene : UiScene {
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    void SetUp() override {
        Build([](ui::Node& canvas) {
            Box(canvas, "Floor", 0, 0, 1080, 1920).Image(Color::White());
            Box(canvas, "Button", 100, 100, 400, 200)
                .Image(Color{0.2f, 0.4f, 0.6f, 1.0f})
                .Button()
                .Colors(Distinct());
        });
        button = Get("Button").GetComponent<engine::Button>();
        image = Get("Button").GetComponent<engine::Image>();
        Frame();
    }
};

}  // namespace

TEST_F(ButtonScene, EachStateTintsTheGraphicWithoutChangingItsColour) {
    const Color own{0.2f, 0.4f, 0.6f, 1.0f};
    const Vec2 over{300, 200};
    const Vec2 away{800, 800};
    auto expectTint = [&](const Color& tint, engine::SelectionState state) {
        EXPECT_EQ(image->stateTint(), tint);
        EXPECT_EQ(button->currentState(), state);
        EXPECT_EQ(image->GetColor(), own);  // themes and clips see the authored colour
    };
    {
        SCOPED_TRACE("untouched");
        expectTint(Distinct().normalColor, engine::SelectionState::Normal);
    }
    {
        SCOPED_TRACE("mouse over it");
        input().OnMouseMove(over);
        Frame();
        expectTint(Distinct().highlightedColor, engine::SelectionState::Highlighted);
    }
    {
        SCOPED_TRACE("held down");
        input().OnMouseButton(0, true, over);
        Frame();
        expectTint(Distinct().pressedColor, engine::SelectionState::Pressed);
    }
    {
        SCOPED_TRACE("still held, slid off");
        input().OnMouseMove(away);
        Frame();
        expectTint(Distinct().selectedColor, engine::SelectionState::Selected);
    }
    {
        SCOPED_TRACE("let go elsewhere, then pressed elsewhere");
        input().OnMouseButton(0, false, away);
        Frame();
        input().OnMouseButton(0, true, away);
        Frame();
        input().OnMouseButton(0, false, away);
        Frame();
        expectTint(Distinct().normalColor, engine::SelectionState::Normal);
    }
    {
        SCOPED_TRACE("made not interactable");
        button->SetInteractable(false);
        expectTint(Distinct().disabledColor, engine::SelectionState::Disabled);
        EXPECT_EQ(image->drawColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    }
    {
        SCOPED_TRACE("interactable again");
        button->SetInteractable(true);
        expectTint(Distinct().normalColor, engine::SelectionState::Normal);
    }
}

TEST_F(ButtonScene, TintFadesOverItsDurationAndMultiplierScalesIt) {
    engine::ColorBlock colors = Distinct();
    colors.fadeDuration = 0.1f;
    colors.colorMultiplier = 2.0f;
    button->SetColors(colors);
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_EQ(image->stateTint(), (Color{2.0f, 2.0f, 2.0f, 2.0f}));
    button->SetInteractable(false);
    Frame();
    Frame();
    Frame();  // three frames of six: about half way
    const float halfway = image->stateTint().a;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 2.0f);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(image->stateTint(), (Color{2.0f, 2.0f, 2.0f, 0.5f}));
}

TEST_F(ButtonScene, NoTransitionLeavesTheGraphicAlone) {
    button->SetTransition(engine::Transition::None);
    input().OnMouseButton(0, true, {300, 200});
    Frame();
    EXPECT_EQ(image->stateTint(), Color::White());
}

TEST_F(ButtonScene, DisabledComponentNeitherClicksNorTints) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetEnabled(false);
    Click({300, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->stateTint(), Distinct().normalColor);
    button->SetEnabled(true);
    Click({300, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonScene, AFailingListenerIsReportedAndTheOthersStillRun) {
    std::vector<std::string> heard;
    button->onClick.AddListener([&] { heard.push_back("first"); });
    button->onClick.AddListener([] { throw std::runtime_error("gone"); });
    button->onClick.AddListener([&] { heard.push_back("third"); });
    Click({300, 200});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    ASSERT_FALSE(app.events().lines().empty());
    EXPECT_NE(app.events().lines().back().find("click on Button failed: gone"), std::string::npos);
    button->onClick.RemoveAllListeners();
    Click({300, 200});
    EXPECT_EQ(heard.size(), 2u);
}

namespace {

struct FieldScene : UiScene {
    engine::InputField* field = nullptr;
    std::vector<std::string> ended;
    void SetUp() override {
        Build([](ui::Node& canvas) {
            Box(canvas, "Field", 100, 100, 600, 120).InputField("Days to wait", 40);
            Box(canvas, "Elsewhere", 100, 600, 600, 120).Image(Color::White());
        });
        field = Get("Field").GetComponent<engine::InputField>();
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        Frame();
    }
    const engine::Text& Shown() {
        return *Get("Field").FindChild("Text")->GetComponent<engine::Text>();
    }
    bool PlaceholderShows() {
        return Get("Field").FindChild("Placeholder")->GetComponent<engine::Text>()->enabled();
    }
    void Type(const std::string& text) {
        input().OnText(text);
        Frame();
    }
    void Key(engine::Key key) {
        input().OnKey(key);
        Frame();
    }
};

}  // namespace

TEST_F(FieldScene, TypingEditsTheTextAndEnterEndsTheEditOnce) {
    EXPECT_TRUE(PlaceholderShows());
    Type("12");  // not focused yet: nothing happens
    EXPECT_EQ(field->text(), "");
    Click({300, 160});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(input().textInputActive());  // the phone's keyboard comes up
    Type("12");
    Type("3");
    Key(engine::Key::Backspace);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(Shown().text, "12");
    EXPECT_FALSE(PlaceholderShows());
    Key(engine::Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input().textInputActive());
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
    Type("9");  // no longer editing
    Key(engine::Key::Enter);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(FieldScene, PressingElsewhereEndsTheEditAndBackspaceEmptiesIt) {
    Click({300, 160});
    Type("7");
    Key(engine::Key::Backspace);
    Key(engine::Key::Backspace);  // nothing left to take
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(PlaceholderShows()) << "the caret stands alone while editing";
    Click({300, 660});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(PlaceholderShows()) << "an empty field shows its hint again";
    EXPECT_EQ(ended, (std::vector<std::string>{""}));
}

// Typing faster than the frames (a phone's keyboard, a browser handing over several keys at
// once): one frame's text and keys apply in the order they came.
TEST_F(FieldScene, OneFramesKeystrokesApplyInTheirOrder) {
    using engine::Key;
    struct Stroke {
        const char* text;  // nullptr: the key
        Key key;
    };
    const struct {
        const char* start;
        int limit;
        std::vector<Stroke> strokes;
        const char* text;
        bool ended;
    } cases[] = {
        {"5", 0, {{nullptr, Key::Backspace}, {"8", Key::Escape}}, "8", false},
        {"5", 0, {{nullptr, Key::Backspace}, {"8", Key::Escape}, {nullptr, Key::Enter}}, "8", true},
        {"123", 0, {{nullptr, Key::Backspace}, {nullptr, Key::Backspace}}, "1", false},
        {"", 0, {{"4", Key::Escape}, {nullptr, Key::Enter}, {"9", Key::Escape}}, "4", true},
        {"ab",
         3,
         {{"cd", Key::Escape}, {nullptr, Key::Backspace}, {"é", Key::Escape}},
         "abé",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " -> " + c.text);
        field->characterLimit = c.limit;
        field->SetText(c.start);
        ended.clear();
        Click({300, 160});
        ASSERT_TRUE(field->isFocused());
        for (const Stroke& s : c.strokes) {
            if (s.text) {
                input().OnText(s.text);
            } else {
                input().OnKey(s.key);
            }
        }
        Frame();
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(!ended.empty(), c.ended);
        EXPECT_EQ(field->isFocused(), !c.ended);
        if (field->isFocused()) Click({300, 660});
    }
}

TEST_F(FieldScene, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    Click({300, 160});
    Type("é");
    Type("ü");
    Type("ab");
    EXPECT_EQ(field->text(), "éüa");
    Key(engine::Key::Backspace);
    EXPECT_EQ(field->text(), "éü");
    EXPECT_EQ(engine::CountCharacters(field->text()), 2);
}

TEST_F(FieldScene, NotInteractableFieldCannotBeFocusedAndStopsAnEdit) {
    Click({300, 160});
    Type("5");
    field->SetInteractable(false);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"5"}));
    Click({300, 160});
    Type("6");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "5");
}

TEST_F(FieldScene, CaretBlinksWhileEditing) {
    Click({300, 160});
    std::vector<bool> seen;
    for (int i = 0; i < 70; ++i) {
        Frame();
        seen.push_back(Shown().caretVisible());
    }
    EXPECT_TRUE(seen.front());
    EXPECT_NE(std::find(seen.begin(), seen.end(), false), seen.end());
    Key(engine::Key::Enter);
    EXPECT_FALSE(Shown().caretVisible());
}
