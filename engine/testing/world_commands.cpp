#include "engine/testing/world_commands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/anim/animator.h"
#include "engine/calendar/date_text.h"
#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_transform.h"

namespace engine::headless {

namespace {

std::string Unquote(const std::string& w) {
    return w.size() >= 2 && w.front() == '"' && w.back() == '"' ? w.substr(1, w.size() - 2) : w;
}

// The first active object of that name, as the game looks objects up, or a path of child
// indices from it ("Card (3)/0"; a quoted name takes none).
GameObject& Named(App& app, const std::string& word) {
    std::string name = Unquote(word);
    std::vector<std::size_t> indices;
    while (name == word) {
        const auto slash = name.rfind('/');
        if (slash == std::string::npos) break;
        const std::string tail = name.substr(slash + 1);
        if (tail.empty() || tail.find_first_not_of("0123456789") != std::string::npos) break;
        const auto index = ParseWholeNumber(tail);
        if (!index) throw ScriptError("child index out of range: " + tail);
        indices.insert(indices.begin(), static_cast<std::size_t>(*index));
        name.erase(slash);
    }
    GameObject* found = app.Find(name);
    if (!found) throw ScriptError("no active object named " + name);
    for (std::size_t i : indices) {
        GameObject* child = found->GetChild(i);
        if (!child) throw ScriptError(found->name() + " has no child " + std::to_string(i));
        found = child;
    }
    return *found;
}

// Where the object (moved by the offset) shows on the screen, in output pixels.
Vec2 ScreenPoint(App& app, const std::vector<std::string>& args, const char* usage) {
    if (args.size() != 1 && args.size() != 3) throw ScriptError(usage);
    // The numbers first, so that a bad one is named whatever the object.
    const Vec2 offset =
        args.size() == 3 ? Vec2{BoundedNumber(args[1]), BoundedNumber(args[2])} : Vec2{};
    GameObject& object = Named(app, args[0]);
    Camera* camera = Camera::Main(app);
    if (!camera) throw ScriptError("no camera");
    Vec2 world = LocalToWorld(object).origin();
    world = world + offset;
    const Vec2 pixels = camera->WorldToScreenPoint(world);
    const Vec2 output = camera->outputSize();
    if (pixels.x < 0 || pixels.y < 0 || pixels.x >= output.x || pixels.y >= output.y)
        throw ScriptError(object.name() + " is off the screen");
    return pixels;
}

}  // namespace

void RegisterWorldCommands(ScriptRunner& runner) {
    runner.Register("tap-world", [](ScriptRunner& r, const auto& a) {
        const Vec2 at = ScreenPoint(r.session().app(), a, "tap-world OBJ [DX DY]");
        auto& input = r.session().app().Service<Input>();
        input.OnMouseMove(at);
        input.OnMouseButton(0, true, at);
        r.session().Frame();
        r.session().app().Service<Input>().OnMouseButton(0, false, at);
        r.session().Frame();
    });
    runner.Register("touch-world", [](ScriptRunner& r, const auto& a) {
        const Vec2 at = ScreenPoint(r.session().app(), a, "touch-world OBJ [DX DY]");
        r.session().app().Service<Input>().OnFinger(0, at, true, false);
        r.session().Frame();
        r.session().app().Service<Input>().OnFinger(0, at, false, true);
        r.session().Frame();
    });
    runner.Register("expect state", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 3 || a[1] != "=") throw ScriptError("expect state OBJ = NAME");
        GameObject& object = Named(r.session().app(), a[0]);
        auto* animator = object.GetComponent<Animator>();
        if (!animator) throw ScriptError(object.name() + " has no animator");
        if (animator->CurrentStateName() != Unquote(a[2]))
            throw ScriptError(object.name() + " is in state \"" + animator->CurrentStateName() +
                              "\", expected " + a[2]);
    });
    runner.Register("expect exists", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 3 || a[1] != "=" || (a[2] != "true" && a[2] != "false"))
            throw ScriptError("expect exists OBJ = true|false");
        const bool exists = r.session().app().Find(Unquote(a[0])) != nullptr;
        if (exists != (a[2] == "true"))
            throw ScriptError(Unquote(a[0]) + (exists ? " exists" : " does not exist"));
    });
    runner.Register("dump world", [](ScriptRunner& r, const auto&) {
        nlohmann::json out = nlohmann::json::array();
        r.session().app().ForEachObject(
            [&](GameObject& o) {
                if (!o.GetComponent<SpriteRenderer>() && !o.GetComponent<Camera>()) return;
                const Vec2 at = LocalToWorld(o).origin();
                out.push_back({{"name", o.name()}, {"tag", o.tag()}, {"x", at.x}, {"y", at.y}});
            },
            false);
        r.out() << out.dump(2) << "\n";
    });
    runner.Register("expect sprite", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 3 || a[1] != "=") throw ScriptError("expect sprite OBJ = \"PATH\"");
        GameObject& object = Named(r.session().app(), a[0]);
        const SpriteProperty* shown = object.GetComponent<Image>();
        if (!shown) shown = object.GetComponent<SpriteRenderer>();
        if (!shown) throw ScriptError(object.name() + " shows no sprite");
        const Sprite& sprite = shown->GetSprite();
        const std::string actual = sprite ? sprite->path : "";
        if (actual != Unquote(a[2]))
            throw ScriptError(object.name() + " shows \"" + actual + "\", expected " + a[2]);
    });
}

}  // namespace engine::headless
