#include "engine/testing/ui_commands.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/calendar/date_text.h"
#include "engine/platform/input.h"
#include "engine/platform/screen_reader.h"
#include "engine/sdl/headless_display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dump.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::headless {

namespace {

// A screen reader that only listens: the script reads what it was given from the service.
struct ScriptReader : ScreenReaderBackend {
    void Show(const ReaderScreen&) override {}
    void Say(const std::string&) override {}
};

// One node as "role label: value (states)", as `dump reader` prints it: "switch Sound (on)".
std::string ReaderLine(const ReaderNode& node) {
    static const char* const roles[] = {"button", "switch", "field", "item", "text"};
    std::string line = roles[static_cast<int>(node.role)];
    line += " " + node.label;
    if (!node.value.empty()) line += ": " + node.value;
    if (node.on) line += *node.on ? " (on)" : " (off)";
    if (node.selected) line += " (selected)";
    if (node.disabled) line += " (disabled)";
    if (node.focused) line += " (focused)";
    return line;
}

// The words of a line as one text, without the quotes round it.
std::string QuotedText(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return text;
}

ScreenReader& ListeningReader(ScriptRunner& r) {
    auto& reader = r.session().app().Service<ScreenReader>();
    if (!reader.listening()) throw ScriptError("no screen reader: say `reader on` first");
    return reader;
}

bool Quoted(const std::string& w) {
    return w.size() >= 2 && w.front() == '"' && w.back() == '"';
}
std::string Unquote(const std::string& w) {
    return Quoted(w) ? w.substr(1, w.size() - 2) : w;
}

constexpr const char* kKeyNames =
    "escape|enter|backspace|tab|shift+tab|space|up|down|left|right|pageup|pagedown|home|end";

Key KeyNamed(const std::string& name) {
    static const std::pair<const char*, Key> kKeys[] = {
        {"escape", Key::Escape}, {"enter", Key::Enter},       {"backspace", Key::Backspace},
        {"tab", Key::Tab},       {"shift+tab", Key::BackTab}, {"space", Key::Space},
        {"up", Key::Up},         {"down", Key::Down},         {"left", Key::Left},
        {"right", Key::Right},   {"pageup", Key::PageUp},     {"pagedown", Key::PageDown},
        {"home", Key::Home},     {"end", Key::End},
    };
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const auto& k) { return name == k.first; });
    if (found == std::end(kKeys)) throw ScriptError("unknown key " + name + "; key " + kKeyNames);
    return found->second;
}

// Seen whole on its canvas and inside the view of every list it scrolls in (one taller than
// a view: its middle is).
bool InView(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || !object.activeInHierarchy()) return false;
    const Rect r = rect->CanvasRect();
    constexpr float kSlack = 1.0f;
    auto inside = [&](const Rect& v) {
        if (r.h > v.h) return v.Contains({r.x + r.w / 2, r.y + r.h / 2});
        return r.x >= v.x - kSlack && r.y >= v.y - kSlack && r.x + r.w <= v.x + v.w + kSlack &&
               r.y + r.h <= v.y + v.h + kSlack;
    };
    const Vec2 size = canvas->size();
    if (!inside({0, 0, size.x, size.y})) return false;
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent())
        if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && !inside(scroll->ViewportRect()))
            return false;
    return true;
}

// "Name", "\"Countdown until\"" or "CakeButton/1/0": the first object of that name, active
// ones first, then child indices from it.
GameObject& Resolve(App& app, const std::string& word) {
    std::string named = Unquote(word);
    std::vector<int> indices;
    if (!Quoted(word)) {
        while (true) {
            const auto slash = named.rfind('/');
            if (slash == std::string::npos) break;
            const std::string tail = named.substr(slash + 1);
            if (tail.empty() || tail.find_first_not_of("0123456789") != std::string::npos) break;
            const auto index = ParseWholeNumber(tail);
            if (!index) throw ScriptError("child index out of range: " + tail);
            indices.insert(indices.begin(), *index);
            named = named.substr(0, slash);
        }
    }
    GameObject* active = nullptr;
    GameObject* any = nullptr;
    app.ForEachObject(
        [&](GameObject& o) {
            if (o.name() != named) return;
            if (!any) any = &o;
            if (!active && o.activeInHierarchy()) active = &o;
        },
        true);
    GameObject* found = active ? active : any;
    if (!found) throw ScriptError("no object named " + named);
    for (int i : indices) {
        GameObject* child = found->GetChild(static_cast<std::size_t>(i));
        if (!child) throw ScriptError(found->name() + " has no child " + std::to_string(i));
        found = child;
    }
    return *found;
}

bool ParseBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw ScriptError("expected true or false, not " + text);
}

std::pair<std::string, std::string> ObjectAndValue(const std::vector<std::string>& args) {
    if (args.size() != 3 || args[1] != "=") throw ScriptError("expected OBJ = VALUE");
    return {args[0], args[2]};
}

// Where a player would put a finger to hit the object: its centre in output pixels. Fails when
// the hit test finds something else there.
Vec2 TouchPoint(App& app, GameObject& object) {
    if (!object.activeInHierarchy()) throw ScriptError(object.name() + " is not active");
    auto* rect = object.GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) throw ScriptError(object.name() + " is not on a canvas");
    canvas->Collect();  // lays the canvas out, as a frame's drawing or hit test would
    const Rect r = rect->CanvasRect();
    const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    GameObject* hit = app.Service<EventSystem>().RaycastTop(centre);
    if (hit != &object && !(hit && hit->IsChildOf(object)))
        throw ScriptError("tapping " + object.name() + " hits " + (hit ? hit->name() : "nothing"));
    return canvas->CanvasToPixels(centre);
}

// A point of the object's own rectangle, dx and dy canvas units from its centre along its own
// axes (its rotation and scale followed, y up), in output pixels. Nothing checks what is hit
// there: this is how a test taps a transparent corner of a picture.
Vec2 OffsetPoint(GameObject& object, Vec2 offset) {
    if (!object.activeInHierarchy()) throw ScriptError(object.name() + " is not active");
    auto* rect = object.GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) throw ScriptError(object.name() + " is not on a canvas");
    canvas->Collect();
    const Placement placement = rect->placement();
    const Rect local = placement.LocalRect();
    const Vec2 centre{local.x + local.w * 0.5f, local.y + local.h * 0.5f};
    const Vec2 at = placement.ToCanvas({centre.x + offset.x, centre.y + offset.y});
    return canvas->CanvasToPixels(canvas->PointToSpace(at));
}

Vec2 CanvasPointToPixels(App& app, Vec2 point) {
    auto canvases = app.Service<EventSystem>().canvases();
    if (canvases.empty()) throw ScriptError("no canvas");
    return canvases.front()->CanvasToPixels(point);
}

struct Driver {
    int width;
    int height;
    Vec2 mouse;
    int displayStart = -1;  // the session's start the display draws
    std::unique_ptr<HeadlessDisplay> display;

    HeadlessDisplay& DisplayFor(HeadlessSession& session) {
        if (displayStart != session.starts()) {
            display.reset();
            display = std::make_unique<HeadlessDisplay>(session.app(), width, height);
            displayStart = session.starts();
        }
        return *display;
    }
};

}  // namespace

void RegisterUiCommands(ScriptRunner& runner, int width, int height) {
    auto driver = std::make_shared<Driver>(Driver{width, height, {}, -1, nullptr});
    auto press = [driver](ScriptRunner& r, Vec2 pixels) {
        auto& input = r.session().app().Service<Input>();
        driver->mouse = pixels;
        input.OnMouseMove(pixels);
        input.OnMouseButton(0, true, pixels);
        r.session().Frame();
    };
    auto release = [driver](ScriptRunner& r) {
        r.session().app().Service<Input>().OnMouseButton(0, false, driver->mouse);
        r.session().Frame();
    };
    runner.Register("tap", [press, release](ScriptRunner& r, const auto& a) {
        if (a.size() != 1 && a.size() != 3) throw ScriptError("tap OBJ [DX DY]");
        // The numbers first, so that a bad one is named whatever the object.
        const Vec2 offset = a.size() == 3 ? Vec2{BoundedNumber(a[1]), BoundedNumber(a[2])} : Vec2{};
        App& app = r.session().app();
        GameObject& object = Resolve(app, a[0]);
        press(r, a.size() == 1 ? TouchPoint(app, object) : OffsetPoint(object, offset));
        release(r);
    });
    runner.Register("hold", [press](ScriptRunner& r, const auto& a) {
        if (a.size() != 2) throw ScriptError("hold OBJ SECONDS");
        int frames = 0;
        try {
            frames = FramesForSeconds(a[1]);
        } catch (const ScriptError& e) {
            throw ScriptError(std::string("hold ") + e.what());
        }
        press(r, TouchPoint(r.session().app(), Resolve(r.session().app(), a[0])));
        // The press itself took one frame.
        r.session().Frames(frames - 1);
    });
    runner.Register("release", [release](ScriptRunner& r, const auto&) { release(r); });
    runner.Register("wheel", [driver](ScriptRunner& r, const auto& a) {
        if (a.size() != 2) throw ScriptError("wheel OBJ STEPS");
        const float steps = BoundedNumber(a[1]);
        App& app = r.session().app();
        driver->mouse = TouchPoint(app, Resolve(app, a[0]));
        auto& input = app.Service<Input>();
        input.OnMouseMove(driver->mouse);
        input.OnWheel(steps);
        r.session().Frame();
    });
    runner.Register("touch", [driver](ScriptRunner& r, const auto& a) {
        if (a.size() != 1) throw ScriptError("touch OBJ");
        App& app = r.session().app();
        driver->mouse = TouchPoint(app, Resolve(app, a[0]));
        app.Service<Input>().OnFinger(0, driver->mouse, true, false);
        r.session().Frame();
    });
    runner.Register("untouch", [driver](ScriptRunner& r, const auto&) {
        r.session().app().Service<Input>().OnFinger(0, driver->mouse, false, true);
        r.session().Frame();
    });
    runner.Register("tap-at", [press, release](ScriptRunner& r, const auto& a) {
        if (a.size() != 2) throw ScriptError("tap-at X Y");
        const Vec2 point{BoundedNumber(a[0]), BoundedNumber(a[1])};
        press(r, CanvasPointToPixels(r.session().app(), point));
        release(r);
    });
    runner.Register("type", [](ScriptRunner& r, const auto& a) {
        std::string text;
        for (const auto& w : a) {
            if (!text.empty()) text += ' ';
            text += Unquote(w);
        }
        r.session().app().Service<Input>().OnText(text);
        r.session().Frame();
    });
    runner.Register("key", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 1) throw ScriptError(std::string("key ") + kKeyNames);
        // Down and up again before the frame: a tap of the key.
        const Key key = KeyNamed(a[0]);
        auto& input = r.session().app().Service<Input>();
        input.OnKey(key);
        input.OnKeyUp(key);
        r.session().Frame();
    });
    runner.Register("hold-key", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 2) throw ScriptError(std::string("hold-key ") + kKeyNames + " SECONDS");
        const Key key = KeyNamed(a[0]);
        int frames = 0;
        try {
            frames = FramesForSeconds(a[1]);
        } catch (const ScriptError& e) {
            throw ScriptError(std::string("hold-key ") + e.what());
        }
        auto& input = r.session().app().Service<Input>();
        input.OnKey(key);
        r.session().Frames(std::max(frames, 1));
        input.OnKeyUp(key);
        r.session().Frame();
    });
    runner.Register("screenshot", [driver](ScriptRunner& r, const auto& a) {
        if (a.size() != 1) throw ScriptError("screenshot PATH");
        auto& display = driver->DisplayFor(r.session());
        display.Draw();
        std::string why;
        if (!display.Screenshot(Unquote(a[0]), &why))
            throw ScriptError("cannot write " + a[0] + ": " + why);
    });
    runner.Register("expect text", [](ScriptRunner& r, const auto& a) {
        auto [name, value] = ObjectAndValue(a);
        GameObject& object = Resolve(r.session().app(), name);
        std::string actual;
        if (auto* field = object.GetComponent<InputField>()) {
            actual = field->text();
        } else if (auto* text = object.GetComponent<Text>()) {
            actual = text->text;
        } else {
            throw ScriptError(object.name() + " has no label");
        }
        if (actual != Unquote(value))
            throw ScriptError("text of " + object.name() + " is \"" + actual + "\", expected " +
                              value);
    });
    runner.Register("expect active", [](ScriptRunner& r, const auto& a) {
        auto [name, value] = ObjectAndValue(a);
        GameObject& object = Resolve(r.session().app(), name);
        if (object.activeInHierarchy() != ParseBool(value))
            throw ScriptError(object.name() + " is " +
                              (object.activeInHierarchy() ? "active" : "not active"));
    });
    runner.Register("expect interactable", [](ScriptRunner& r, const auto& a) {
        auto [name, value] = ObjectAndValue(a);
        GameObject& object = Resolve(r.session().app(), name);
        auto* selectable = object.GetComponent<Selectable>();
        if (!selectable) throw ScriptError(object.name() + " is no button or field");
        if (selectable->IsInteractable() != ParseBool(value))
            throw ScriptError(object.name() + " is " +
                              (selectable->IsInteractable() ? "" : "not ") + "interactable");
    });
    runner.Register("expect focus", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 1) throw ScriptError("expect focus OBJ|none");
        App& app = r.session().app();
        const auto* focus = app.FindObjectOfType<KeyboardFocus>();
        const GameObject* ringed = focus ? focus->focused() : nullptr;
        const std::string on = ringed ? ringed->name() : std::string("nothing");
        try {
            if (ringed == (a[0] == "none" ? nullptr : &Resolve(app, a[0]))) return;
        } catch (const ScriptError& e) {
            throw ScriptError(std::string(e.what()) + "; the ring is on " + on);
        }
        throw ScriptError("the ring is on " + on);
    });
    runner.Register("expect in-view", [](ScriptRunner& r, const auto& a) {
        auto [name, value] = ObjectAndValue(a);
        GameObject& object = Resolve(r.session().app(), name);
        const bool seen = InView(object);
        if (seen != ParseBool(value))
            throw ScriptError(object.name() + " is " + (seen ? "in view" : "out of view"));
    });
    // A screen reader listens from now on (until a restart), as in a browser.
    runner.Register("reader on", [](ScriptRunner& r, const auto&) {
        auto& reader = r.session().app().Service<ScreenReader>();
        if (!reader.listening()) reader.SetBackend(std::make_unique<ScriptReader>());
    });
    runner.Register("dump reader", [](ScriptRunner& r, const auto&) {
        for (const ReaderNode& node : ListeningReader(r).screen().nodes)
            r.out() << ReaderLine(node) << "\n";
    });
    // A node of the screen in front whose line (as `dump reader` prints it) holds the text.
    runner.Register("expect reader", [](ScriptRunner& r, const auto& a) {
        const std::string wanted = QuotedText(a);
        std::string lines;
        for (const ReaderNode& node : ListeningReader(r).screen().nodes) {
            const std::string line = ReaderLine(node);
            if (line.find(wanted) != std::string::npos) return;
            lines += "\n  " + line;
        }
        throw ScriptError("the screen reader reads nothing with \"" + wanted + "\":" + lines);
    });
    // No node of the screen in front holds the text.
    runner.Register("expect reader-not", [](ScriptRunner& r, const auto& a) {
        const std::string unwanted = QuotedText(a);
        for (const ReaderNode& node : ListeningReader(r).screen().nodes)
            if (ReaderLine(node).find(unwanted) != std::string::npos)
                throw ScriptError("the screen reader reads " + ReaderLine(node));
    });
    // A line read out so far holds the text.
    runner.Register("expect said", [](ScriptRunner& r, const auto& a) {
        const std::string wanted = QuotedText(a);
        std::string lines;
        for (const std::string& line : ListeningReader(r).announced()) {
            if (line.find(wanted) != std::string::npos) return;
            lines += "\n  " + line;
        }
        throw ScriptError("nothing read out holds \"" + wanted + "\":" + lines);
    });
    runner.Register("dump ui", [](ScriptRunner& r, const auto&) {
        r.out() << DumpJson(DumpUi(r.session().app())) << "\n";
    });
}

void WriteCommandOutput(const std::string& path, const std::string& bytes) {
    std::string why;
    if (!WriteOutputFile(path, bytes, &why)) throw ScriptError("cannot write " + path + ": " + why);
}

}  // namespace engine::headless
