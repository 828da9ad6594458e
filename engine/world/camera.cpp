#include "engine/world/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/particle_burst.h"
#include "engine/core/app.h"
#include "engine/core/component_cast.h"
#include "engine/core/registry.h"
#include "engine/core/renderer.h"
#include "engine/platform/platform.h"
#include "engine/world/screen_space.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_transform.h"

namespace engine {

namespace {

// What the camera draws in one frame, with the key it is sorted by.
struct Drawable {
    int sortingOrder;
    std::vector<int> treeOrder;  // scene, then sibling index of every ancestor from the root
    const SpriteRenderer* sprite;
    const ParticleBurst* burst;
};

bool UnderScreenSpace(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (ComponentCast<const ScreenSpaceRoot>(c.get())) return true;
    return false;
}

std::vector<int> TreeOrder(const App& app, const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->GetSiblingIndex());
    path.push_back(&object.scene() == app.activeScene() ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

Vec2 Camera::Centre() const {
    return LocalToWorld(gameObject()).origin();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 pixels) const {
    const float ppu = pixelsPerUnit();
    const Vec2 c = Centre();
    return {c.x + (pixels.x - output_.x / 2.0f) / ppu, c.y - (pixels.y - output_.y / 2.0f) / ppu};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    const float ppu = pixelsPerUnit();
    const Vec2 c = Centre();
    return {output_.x / 2.0f + (world.x - c.x) * ppu, output_.y / 2.0f - (world.y - c.y) * ppu};
}

Camera* Camera::Main(App& app) {
    const auto& cameras = app.Service<Registry<Camera>>().items();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    // Until the first draw tells, the screen the platform reports is the best guess, so that
    // a minigame's first frame already maps taps and edges right.
    if (const Platform* platform = app().FindService<Platform>()) {
        const ScreenInfo screen = platform->screen();
        output_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }
    app().Service<Registry<Camera>>().Add(this);
    pass_ = app().Service<RenderPasses>().Add(0, [this](Renderer& renderer) { Render(renderer); });
}

void Camera::OnDisable() {
    app().Service<RenderPasses>().Remove(pass_);
    app().Service<Registry<Camera>>().Remove(this);
}

void Camera::Render(Renderer& renderer) {
    output_ = renderer.OutputSize();
    renderer.Clear(backgroundColor);

    std::vector<Drawable> drawables;
    for (const SpriteRenderer* s : app().Service<Registry<SpriteRenderer>>().items())
        if (!UnderScreenSpace(s->gameObject()))
            drawables.push_back({s->sortingOrder, TreeOrder(app(), s->gameObject()), s, nullptr});
    for (const ParticleBurst* b : app().Service<Registry<ParticleBurst>>().items())
        if (b->IsPlaying() && !UnderScreenSpace(b->gameObject()))
            drawables.push_back({b->sortingOrder, TreeOrder(app(), b->gameObject()), nullptr, b});
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& x, const Drawable& y) {
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return x.treeOrder < y.treeOrder;
    });

    for (const Drawable& d : drawables) {
        if (d.sprite) {
            d.sprite->Draw(renderer, *this);
            continue;
        }
        const Affine2 m = app().Service<DrawnPoses>().LocalToWorld(d.burst->gameObject());
        const float scale = std::sqrt(std::abs(m.determinant()));
        d.burst->Draw(
            renderer, [&](Vec2 local) { return WorldToScreenPoint(m.Apply(local)); },
            pixelsPerUnit() * scale);
    }
}

}  // namespace engine
