#include "engine/ui/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/component_cast.h"
#include "engine/platform/screen_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard_stop.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_transform.h"

namespace engine {

namespace {

constexpr float kRingMargin = 10.0f;
// Stops whose tops lie closer than this share a row and go left to right.
constexpr float kRowTolerance = 40.0f;
// Of a page, what Page Down moves: a line of the last page stays in sight.
constexpr float kPageShare = 0.85f;

bool Within(const GameObject* hit, const GameObject& object) {
    for (; hit != nullptr; hit = hit->parent())
        if (hit == &object) return true;
    return false;
}

InputField* FieldOf(GameObject* object) {
    return object ? object->GetComponent<InputField>() : nullptr;
}

// The scroll view an object sits in, if any.
ScrollRect* ScrollViewOf(const GameObject& object) {
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent())
        if (auto* scroll = o->GetComponent<ScrollRect>()) return scroll;
    return nullptr;
}

Vec2 Centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool OnCanvas(Vec2 point, Vec2 size) {
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

// Reading order: rows from the top, each left to right. Rows are bands, so that stops a little
// out of line (a field of scattered items) still keep one order.
void SortForReading(std::vector<KeyboardFocus::Stop>& stops) {
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.rect.y < b.rect.y; });
    std::size_t row = 0;
    while (row < stops.size()) {
        std::size_t end = row + 1;
        while (end < stops.size() && stops[end].rect.y - stops[row].rect.y <= kRowTolerance) ++end;
        std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(row),
                         stops.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const auto& a, const auto& b) { return a.rect.x < b.rect.x; });
        row = end;
    }
}

bool ReadsBefore(const Rect& a, const Rect& b) {
    if (std::fabs(a.y - b.y) > kRowTolerance) return a.y < b.y;
    return a.x < b.x;
}

// Components of the object that hear a finger but are not the control itself (a long press
// on a button): a key held on the control is a finger held on it for them.
template <class I, class Call>
void SendToListeners(GameObject& object, Call&& call) {
    for (const auto& c : object.components()) {
        if (ComponentCast<Selectable>(c.get()) || !c->isActiveAndEnabled()) continue;
        if (auto* listener = ComponentCast<I>(c.get())) call(*listener);
    }
}

}  // namespace

std::optional<Rect> KeyboardFocus::RectOf(GameObject& object) {
    if (auto* stop = object.GetComponent<KeyboardStop>())
        if (RectTransform* frame = stop->frame.TryGet()) return frame->CanvasRect();
    if (auto* rect = object.GetComponent<RectTransform>())
        return rect->canvas() ? std::optional<Rect>(rect->CanvasRect()) : std::nullopt;
    // A thing in the world: its picture's corners through the camera. The picture may be a
    // child's that a clip squeezes; the ring keeps to the object's own place and scale.
    auto* picture = object.GetComponent<SpriteRenderer>();
    if (!picture) {
        const auto pictures = object.GetComponentsInChildren<SpriteRenderer>();
        if (!pictures.empty()) picture = pictures.front();
    }
    const Camera* camera = Camera::Main(app());
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!picture || !camera || !canvas) return std::nullopt;
    const Affine2 toWorld = LocalToWorld(object);
    const Vec2 half = picture->size * 0.5f;
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1e9f, -1e9f};
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y},
                        Vec2{half.x, half.y}}) {
        const Vec2 p = canvas->PixelsToCanvas(camera->WorldToScreenPoint(toWorld.Apply(corner)));
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool KeyboardFocus::Covered(GameObject& object) {
    // Things in the world lie under the whole canvas; only a control's own screen counts.
    if (!object.GetComponent<RectTransform>()) return false;
    const std::optional<Rect> rect = RectOf(object);
    if (!rect) return false;
    // What a tap there reaches: nothing (a card narrowed to its edge as it turns), the stop,
    // what it lies on, or for a stop that catches no taps itself a neighbour, is no cover.
    const GameObject* hit = app().Service<EventSystem>().RaycastTop(Centre(*rect));
    if (!hit || Within(hit, object) || Within(&object, *hit)) return false;
    const bool control = object.GetComponent<Selectable>() != nullptr;
    return control || !object.parent() || !Within(hit, *object.parent());
}

std::optional<Rect> KeyboardFocus::FrontRect(GameObject& object, bool control) {
    auto& events = app().Service<EventSystem>();
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    const Vec2 size = canvas ? canvas->size() : Vec2{};
    const std::optional<Rect> rect = RectOf(object);
    if (!rect) return std::nullopt;
    const Vec2 centre = Centre(*rect);
    const bool onCanvas = object.GetComponent<RectTransform>() != nullptr;
    // A row scrolled out of its list is still in reach when the list itself is in
    // front: the ring scrolls it into view when it gets there.
    if (ScrollRect* scroll = onCanvas ? ScrollViewOf(object) : nullptr;
        scroll && !scroll->ViewportRect().Contains(centre)) {
        if (Within(events.RaycastTop(Centre(scroll->ViewportRect())), scroll->gameObject()))
            return rect;
        return std::nullopt;
    }
    if (!OnCanvas(centre, size)) return std::nullopt;
    // Covered by a screen, a veil or a card on top: not on the screen in front. A control
    // must be what a tap there hits; a stop that catches no taps itself must at least not
    // lie under something else (the world lies under the whole canvas).
    GameObject* hit = events.RaycastTop(centre);
    const bool inFront =
        control
            ? Within(hit, object)
            : hit == nullptr || (onCanvas && (Within(hit, object) || Within(&object, *hit) ||
                                              (object.parent() && Within(hit, *object.parent()))));
    return inFront ? rect : std::nullopt;
}

std::vector<KeyboardFocus::Stop> KeyboardFocus::Reachable() {
    auto& a = app();
    std::vector<Stop> found;
    auto consider = [&](GameObject& object, bool control) {
        if (const std::optional<Rect> rect = FrontRect(object, control))
            found.push_back({&object, *rect});
    };
    for (auto* control : a.FindObjectsOfType<Selectable>()) {
        GameObject& object = control->gameObject();
        if (!object.activeInHierarchy() || !control->IsInteractable()) continue;
        if (auto* stop = object.GetComponent<KeyboardStop>(); stop && !stop->stop) continue;
        consider(object, true);
    }
    for (auto* stop : a.FindObjectsOfType<KeyboardStop>()) {
        GameObject& object = stop->gameObject();
        if (object.GetComponent<Selectable>() || !stop->stop || !stop->isActiveAndEnabled())
            continue;
        consider(object, false);
    }
    SortForReading(found);
    return found;
}

ScrollRect* KeyboardFocus::ScrollViewInFront() {
    auto& events = app().Service<EventSystem>();
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas) return nullptr;
    for (auto* scroll : app().FindObjectsOfType<ScrollRect>()) {
        if (!scroll->isActiveAndEnabled()) continue;
        const Vec2 centre = Centre(scroll->ViewportRect());
        if (OnCanvas(centre, canvas->size()) &&
            Within(events.RaycastTop(centre), scroll->gameObject()))
            return scroll;
    }
    return nullptr;
}

void KeyboardFocus::SetFocus(GameObject* object) {
    GameObject* previous = focused_.TryGet();
    if (previous == object) return;
    EndHold();
    if (previous) {
        // A finger that leaves: what a long press opened closes.
        SendToListeners<IPointerExitHandler>(*previous,
                                             [](auto& l) { l.OnPointerExit(PointerEvent{}); });
        if (auto* stop = previous->GetComponent<KeyboardStop>(); stop && stop->onFocus)
            stop->onFocus(false);
    }
    focused_ = object;
    left_.reset();
    auto& events = app().Service<EventSystem>();
    // The text field takes the keys while it is in the ring; leaving it ends the edit.
    if (FieldOf(object)) {
        events.SetSelectedGameObject(object);
    } else if (FieldOf(previous) && events.currentSelectedGameObject() == previous) {
        events.SetSelectedGameObject(nullptr);
    }
    if (!object) return;
    if (ScrollRect* scroll = ScrollViewOf(*object))
        if (auto* rect = object->GetComponent<RectTransform>()) scroll->ScrollIntoView(*rect);
    if (auto* stop = object->GetComponent<KeyboardStop>(); stop && stop->onFocus)
        stop->onFocus(true);
}

bool KeyboardFocus::EditingElsewhere(const GameObject* current) {
    GameObject* selected = app().Service<EventSystem>().currentSelectedGameObject();
    const InputField* field = FieldOf(selected);
    return field && field->isFocused() && selected != current;
}

void KeyboardFocus::Focus(GameObject* object) {
    SetFocus(object);
    PlaceRing();
}

void KeyboardFocus::Activate(GameObject& object) {
    SetFocus(&object);
    // A stop that answers keys itself takes Enter as its press, as from the keyboard.
    if (auto* stop = object.GetComponent<KeyboardStop>();
        stop && stop->onKey && stop->onKey(Key::Enter)) {
        PlaceRing();
        return;
    }
    Press(Key::Enter);
    // No key is held down for it: the finger lifts at once.
    EndHold();
    PlaceRing();
}

void KeyboardFocus::Leave() {
    GameObject* current = focused_.TryGet();
    const std::optional<Rect> rect = current ? RectOf(*current) : std::nullopt;
    SetFocus(nullptr);
    left_ = rect;
}

void KeyboardFocus::Move(int step) {
    const auto stops = Reachable();
    GameObject* previous = focused_.TryGet();
    if (stops.empty()) {
        SetFocus(nullptr);
        return;
    }
    const int count = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (stops[static_cast<std::size_t>(i)].object == previous) at = i;
    int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    // From a stop that has just left the front (a plucked leaf, a row scrolled away), on to
    // its neighbour.
    const std::optional<Rect> was = at >= 0 ? std::nullopt : (previous ? RectOf(*previous) : left_);
    if (was) {
        for (int i = 0; i < count; ++i) {
            const Rect& r = stops[static_cast<std::size_t>(step > 0 ? i : count - 1 - i)].rect;
            if (step > 0 ? ReadsBefore(*was, r) : ReadsBefore(r, *was)) {
                next = step > 0 ? i : count - 1 - i;
                break;
            }
        }
    }
    SetFocus(stops[static_cast<std::size_t>(next)].object);
}

bool KeyboardFocus::MoveToward(Vec2 direction) {
    GameObject* current = focused_.TryGet();
    const std::optional<Rect> from = current ? RectOf(*current) : std::nullopt;
    if (!from) return false;
    const Vec2 start = Centre(*from);
    GameObject* best = nullptr;
    float bestScore = 0.0f;
    for (const Stop& stop : Reachable()) {
        if (stop.object == current) continue;
        const Vec2 v = Centre(stop.rect) - start;
        const float along = v.x * direction.x + v.y * direction.y;
        const float aside = std::fabs(v.x * direction.y - v.y * direction.x);
        // Within about sixty degrees of the way asked: left is not the corner above.
        if (along <= 1.0f || 2.0f * along < aside) continue;
        // Straight on before a little aside: a grid's neighbour before its diagonal.
        const float score = along + 2.0f * aside;
        if (!best || score < bestScore) {
            best = stop.object;
            bestScore = score;
        }
    }
    if (best) SetFocus(best);
    return best != nullptr;
}

bool KeyboardFocus::OfferKeys(const Input& input) {
    GameObject* current = focused_.TryGet();
    bool navigation = false;
    for (Key k : {Key::Tab, Key::BackTab, Key::Up, Key::Down, Key::Left, Key::Right})
        navigation = navigation || input.GetKeyDown(k);
    bool starting = false;
    // Scrolling a list and going back start nothing.
    bool starts = false;
    for (const Keystroke& stroke : input.keystrokes())
        starts = starts || (stroke.key && *stroke.key != Key::Escape &&
                            *stroke.key != Key::PageUp && *stroke.key != Key::PageDown &&
                            *stroke.key != Key::Home && *stroke.key != Key::End);
    if (!current && !left_ && starts) {
        for (const Stop& s : Reachable()) {
            auto* stop = s.object->GetComponent<KeyboardStop>();
            // Not where the list was scrolled away from.
            const ScrollRect* list = ScrollViewOf(*s.object);
            if (stop && stop->startsHere &&
                (!list || list->ViewportRect().Contains(Centre(s.rect)))) {
                SetFocus(s.object);
                current = s.object;
                starting = true;
                break;
            }
        }
    }
    bool taken = false;
    if (auto* stop = current ? current->GetComponent<KeyboardStop>() : nullptr;
        stop && stop->onKey) {
        for (const Keystroke& stroke : input.keystrokes()) {
            if (!stroke.key || *stroke.key == Key::Tab || *stroke.key == Key::BackTab ||
                *stroke.key == Key::Escape)
                continue;
            if (stop->onKey(*stroke.key)) taken = true;
        }
    }
    // The first Tab or arrow only shows where the ring starts.
    return taken || (starting && navigation);
}

void KeyboardFocus::Press(Key key) {
    GameObject* current = focused_.TryGet();
    if (!current || FieldOf(current)) return;
    // Only a stop still on the screen in front is pressed.
    const auto stops = Reachable();
    if (std::none_of(stops.begin(), stops.end(),
                     [&](const Stop& s) { return s.object == current; }))
        return;
    // As a finger's press would, the press selects it first: what answers a click may ask
    // which control was pressed.
    auto* button = current->GetComponent<Button>();
    if (button) app().Service<EventSystem>().SetSelectedGameObject(current);
    SendToListeners<IPointerDownHandler>(*current,
                                         [](auto& l) { l.OnPointerDown(PointerEvent{}); });
    holding_ = key;
    if (button) button->Press();
}

void KeyboardFocus::EndHold() {
    if (!holding_) return;
    holding_.reset();
    if (GameObject* current = focused_.TryGet())
        SendToListeners<IPointerUpHandler>(*current,
                                           [](auto& l) { l.OnPointerUp(PointerEvent{}); });
}

bool KeyboardFocus::ScrollKeys(const Input& input, bool editing) {
    const bool page = input.GetKeyDown(Key::PageUp) || input.GetKeyDown(Key::PageDown);
    const bool ends = !editing && (input.GetKeyDown(Key::Home) || input.GetKeyDown(Key::End));
    const bool line = input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::Down);
    if (!page && !ends && !line) return false;
    ScrollRect* view = ScrollViewInFront();
    GameObject* current = focused_.TryGet();
    const bool ringInView = current && view && Within(current, view->gameObject());
    if (line && !page && !ends) {
        const Vec2 down{0.0f, input.GetKeyDown(Key::Down) ? 1.0f : -1.0f};
        // The ring walks the controls of a list; past its last one, or outside the list,
        // the keys scroll it.
        if (!view || ringInView) {
            if (MoveToward(down)) return true;
            if (!current) {
                Move(down.y > 0 ? 1 : -1);
                return true;
            }
        }
        if (!view) return true;
        // An empty ring comes to the first stop in sight in the list, the last going up.
        if (!current) {
            const Rect seen = view->ViewportRect();
            const auto stops = Reachable();
            const Stop* pick = nullptr;
            for (const Stop& stop : stops)
                if (Within(stop.object, view->gameObject()) && seen.Contains(Centre(stop.rect)) &&
                    (!pick || down.y < 0))
                    pick = &stop;
            if (pick) {
                SetFocus(pick->object);
                return true;
            }
        }
        view->ScrollBy({0.0f, down.y * view->scrollSensitivity});
    } else if (view) {
        const float pageHeight = view->ViewportRect().h * kPageShare;
        if (input.GetKeyDown(Key::PageDown)) view->ScrollBy({0.0f, pageHeight});
        if (input.GetKeyDown(Key::PageUp)) view->ScrollBy({0.0f, -pageHeight});
        const float x = view->normalizedPosition().x;
        if (ends && input.GetKeyDown(Key::Home)) view->SetNormalizedPosition({x, 1.0f});
        if (ends && input.GetKeyDown(Key::End)) view->SetNormalizedPosition({x, 0.0f});
    } else {
        return page || ends;
    }
    // A control the keys scrolled out of sight leaves the ring.
    if (ringInView) {
        const std::optional<Rect> rect = RectOf(*current);
        if (!rect || !view->ViewportRect().Contains(Centre(*rect))) SetFocus(nullptr);
    }
    return true;
}

void KeyboardFocus::PlaceRing() {
    GameObject* ringObject = ring.TryGet();
    if (!ringObject) return;
    GameObject* target = focused_.TryGet();
    const std::optional<Rect> r = target ? RectOf(*target) : std::nullopt;
    if (!r || !target->activeInHierarchy()) {
        ringObject->SetActive(false);
        return;
    }
    // Round the stop's own rectangle, turned as it is (a petal, a tilted sweet); a thing in
    // the world by the rectangle it covers on the screen.
    Vec2 size{r->w, r->h};
    float turn = 0.0f;
    auto* stop = target->GetComponent<KeyboardStop>();
    RectTransform* framed = stop ? stop->frame.TryGet() : nullptr;
    if (!framed) framed = target->GetComponent<RectTransform>();
    if (framed) {
        const Placement placed = framed->placement();
        size = {placed.size.x * std::fabs(placed.scale.x),
                placed.size.y * std::fabs(placed.scale.y)};
        turn = placed.rotation;
    }
    const Vec2 centre = Centre(*r);
    auto* own = ringObject->GetComponent<RectTransform>();
    own->pivot = {0.5f, 0.5f};
    own->SetSize({size.x + 2 * kRingMargin, size.y + 2 * kRingMargin});
    ringObject->transform().position = {centre.x, -centre.y};
    ringObject->transform().rotation = turn;
    ringObject->SetActive(true);
    ringObject->SetAsLastSibling();
}

void KeyboardFocus::Update() {
    auto& input = app().Service<Input>();
    if (holding_ && !input.GetKey(*holding_)) EndHold();
    if (!OfferKeys(input)) {
        GameObject* current = focused_.TryGet();
        InputField* field = FieldOf(current);
        const bool editing = field && field->isFocused();
        if (input.GetKeyDown(Key::Tab)) {
            Move(1);
        } else if (input.GetKeyDown(Key::BackTab)) {
            Move(-1);
        } else if (ScrollKeys(input, editing)) {
        } else if (!editing && (input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::Right))) {
            const bool right = input.GetKeyDown(Key::Right);
            if (!MoveToward({right ? 1.0f : -1.0f, 0.0f}) && !current) Move(right ? 1 : -1);
        } else if (current && !field && !EditingElsewhere(current) &&
                   (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space))) {
            Press(input.GetKeyDown(Key::Enter) ? Key::Enter : Key::Space);
        }
    }
    // A stop that left the front (its screen closed, it turned off) leaves the ring empty;
    // the next Tab starts from the first stop again.
    if (GameObject* now = focused_.TryGet()) {
        auto* selectable = now->GetComponent<Selectable>();
        auto* stop = now->GetComponent<KeyboardStop>();
        // A control whose picture stopped catching taps (a leaf plucked) is out of play, and
        // the next Tab goes on from it; any other that left starts the ring afresh.
        const Graphic* picture = selectable ? selectable->targetGraphic.TryGet() : nullptr;
        const bool stays =
            now->activeInHierarchy() &&
            (selectable ? selectable->IsInteractable() : stop && stop->isActiveAndEnabled()) &&
            (!stop || stop->stop);
        if (!stays) {
            SetFocus(nullptr);
        } else if (picture && !picture->raycastTarget) {
            Leave();
        } else if (Covered(*now)) {
            // A sheet came over it: the ring goes to the screen in front.
            SetFocus(nullptr);
        }
    }
    PlaceRing();
    // With nothing in the ring only a key can start anything.
    // (or the screen reader moving to a control, which puts the ring there).
    if (!focused_.TryGet() && !holding_) {
        SleepUntil(input.keysPressed());
        SleepUntil(app().Service<ScreenReader>().requested());
    }
}

}  // namespace engine
