#include "engine/ui/reader_tree.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/ui/accessible.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// After a change, how long the tree keeps looking for more (seconds of game time).
constexpr double kLookAfterChange = 1.0;
// Rows as the keyboard's ring reads them: tops this close share a row.
constexpr float kRowTolerance = 40.0f;

// A label's words without its rich-text tags, its lines run together.
std::string PlainText(const std::string& text) {
    std::string out;
    bool tag = false;
    for (char c : text) {
        if (c == '<') {
            tag = true;
        } else if (c == '>' && tag) {
            tag = false;
        } else if (!tag) {
            out += c == '\n' ? ' ' : c;
        }
    }
    // One space between words, none at the ends.
    std::string squeezed;
    for (char c : out) {
        if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
        squeezed += c;
    }
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
}

// The texts shown inside an object, in tree order, as one label.
std::string TextsOf(const GameObject& object) {
    std::string label;
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        if (!text->isActiveAndEnabled() || text->color.a <= 0.0f) continue;
        if (auto* own = text->gameObject().GetComponent<Accessible>(); own && own->hidden())
            continue;
        const std::string words = PlainText(text->text);
        if (words.empty()) continue;
        if (!label.empty()) label += ' ';
        label += words;
    }
    return label;
}

bool Within(const GameObject* inner, const GameObject& outer) {
    for (; inner != nullptr; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

// The object's ancestors from the root down to it.
std::vector<const GameObject*> Lineage(const GameObject& object) {
    std::vector<const GameObject*> line;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) line.push_back(o);
    std::reverse(line.begin(), line.end());
    return line;
}

// Whether `top` is drawn over `below` (neither inside the other): later siblings are drawn
// over earlier ones, with all that is inside them.
bool DrawsOver(const GameObject& top, const GameObject& below) {
    const auto a = Lineage(top);
    const auto b = Lineage(below);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == 0 || i >= a.size() || i >= b.size())
        return false;  // other roots, or one holds the other
    return a[i]->GetSiblingIndex() > b[i]->GetSiblingIndex();
}

// Something that hides what lies under it at a canvas point: a picture that catches taps there.
bool Surface(const GameObject& object, Vec2 point) {
    const auto* picture = object.GetComponent<Image>();
    const auto* rect = object.GetComponent<RectTransform>();
    return picture && picture->isActiveAndEnabled() && picture->raycastTarget && rect &&
           rect->CanvasRect().Contains(point);
}

bool ReadsBefore(const ReaderNode& a, const ReaderNode& b) {
    if (std::fabs(a.rect.y - b.rect.y) > kRowTolerance) return a.rect.y < b.rect.y;
    return a.rect.x < b.rect.x;
}

}  // namespace

std::uint64_t ReaderTree::IdOf(GameObject& object) {
    Known& known = ids_[&object];
    // A new object at the address of a gone one is another node.
    if (known.id == 0 || known.object.TryGet() != &object) {
        known.object = &object;
        known.id = nextId_++;
    }
    return known.id;
}

GameObject* ReaderTree::ObjectOf(std::uint64_t id) {
    for (auto& [address, known] : ids_)
        if (known.id == id) return known.object.TryGet();
    return nullptr;
}

ReaderScreen ReaderTree::Build() {
    ReaderScreen screen;
    auto* focus = gameObject().GetComponent<KeyboardFocus>();
    const auto* canvas = gameObject().GetComponent<Canvas>();
    if (!focus || !canvas) return screen;
    screen.canvasSize = canvas->size();
    GameObject* focused = focus->focused();
    auto& events = app().Service<EventSystem>();
    std::vector<const GameObject*> seen;
    auto add = [&](GameObject& object, const Rect& rect, ReaderRole role) {
        const auto* said = object.GetComponent<Accessible>();
        if (said && said->hidden()) return;
        ReaderNode node;
        node.role = said && said->roleSet() ? said->role() : role;
        node.rect = rect;
        node.label = said && !said->label().empty() ? said->label() : TextsOf(object);
        if (auto* field = object.GetComponent<InputField>()) {
            node.role = ReaderRole::TextField;
            node.value = field->text();
            const auto* hint = dynamic_cast<const Text*>(field->placeholder.TryGet());
            if (!(said && !said->label().empty()) && hint) node.label = PlainText(hint->text);
        }
        if (said) {
            if (!said->value().empty()) node.value = said->value();
            node.on = said->on();
            node.selected = said->selected();
        }
        if (node.on && node.role == ReaderRole::Button) node.role = ReaderRole::Switch;
        if (auto* control = object.GetComponent<Selectable>())
            node.disabled = !control->IsInteractable();
        node.focused = &object == focused;
        // A line with nothing to say is left out; a control is read by its role at least.
        if (node.role == ReaderRole::Text && node.label.empty() && node.value.empty()) return;
        node.id = IdOf(object);
        seen.push_back(&object);
        screen.nodes.push_back(std::move(node));
    };
    for (const KeyboardFocus::Stop& stop : focus->Reachable()) {
        const bool control = stop.object->GetComponent<Selectable>() != nullptr;
        add(*stop.object, stop.rect, control ? ReaderRole::Button : ReaderRole::Item);
    }
    // Controls shown that take no press now (the ring passes them), and the lines of text.
    for (auto* control : app().FindObjectsOfType<Selectable>()) {
        GameObject& object = control->gameObject();
        if (control->IsInteractable() || !object.activeInHierarchy()) continue;
        if (auto* stop = object.GetComponent<KeyboardStop>(); stop && !stop->stop) continue;
        if (const auto rect = focus->FrontRect(object, true))
            add(object, *rect, ReaderRole::Button);
    }
    for (auto* said : app().FindObjectsOfType<Accessible>()) {
        GameObject& object = said->gameObject();
        if (!said->isActiveAndEnabled() || object.GetComponent<Selectable>() ||
            object.GetComponent<KeyboardStop>() ||
            std::find(seen.begin(), seen.end(), &object) != seen.end())
            continue;
        const auto rect = focus->FrontRect(object, false);
        if (!rect) continue;
        // A line is in front unless a surface (a screen, a sheet) is drawn over it there: what
        // a tap on it reaches, or what that lies on. A label, seen or not, hides nothing.
        const Vec2 centre{rect->x + rect->w * 0.5f, rect->y + rect->h * 0.5f};
        bool covered = false;
        for (const GameObject* o = events.RaycastTop(centre);
             o && !covered && !Within(&object, *o) && !Within(o, object); o = o->parent())
            covered = Surface(*o, centre) && DrawsOver(*o, object);
        if (covered) continue;
        add(object, *rect, said->onActivate ? ReaderRole::Button : ReaderRole::Text);
    }
    std::stable_sort(screen.nodes.begin(), screen.nodes.end(), ReadsBefore);
    // Forget what is gone, so the table stays the size of what lives.
    std::erase_if(ids_, [](const auto& entry) { return !entry.second.object.TryGet(); });
    return screen;
}

void ReaderTree::Serve(ScreenReader& reader, KeyboardFocus& focus) {
    for (const ScreenReader::Request& request : reader.TakeRequests()) {
        GameObject* object = ObjectOf(request.id);
        if (!object || !object->activeInHierarchy()) continue;
        // Only what is on the screen in front and takes presses now.
        const auto stops = focus.Reachable();
        const bool stop =
            std::any_of(stops.begin(), stops.end(),
                        [&](const KeyboardFocus::Stop& s) { return s.object == object; });
        if (request.kind == ScreenReader::Request::Kind::Focus) {
            if (stop && focus.focused() != object) focus.Focus(object);
        } else if (stop) {
            focus.Activate(*object);
        } else if (auto* said = object->GetComponent<Accessible>();
                   said && said->onActivate && said->isActiveAndEnabled()) {
            said->onActivate();
        }
    }
}

void ReaderTree::LateUpdate() {
    auto& reader = app().Service<ScreenReader>();
    auto* focus = gameObject().GetComponent<KeyboardFocus>();
    if (!reader.listening() || !focus) {
        SleepUntil(reader.listeningChanged());
        return;
    }
    Serve(reader, *focus);
    const std::uint64_t before = reader.publications();
    reader.Publish(Build());
    // While the screen moves (a sheet sliding in, a card turning) a change may bring more; a
    // change on a screen at rest (the countdown's next second) is all there is.
    const double now = app().time().time;
    if (reader.publications() != before || lookUntil_ < 0.0) lookUntil_ = now + kLookAfterChange;
    if (now < lookUntil_ && app().wantsEveryFrame()) return;
    lookUntil_ = -1.0;
    SleepUntil(app().activityChanged());
    SleepUntil(app().Service<Input>().keysPressed());
    SleepUntil(reader.changed());
}

}  // namespace engine
