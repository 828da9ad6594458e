#include "engine/anim/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/registry.h"
#include "engine/core/renderer.h"

namespace engine {

namespace {

constexpr float kDegrees = kRadiansPerDegree;

}  // namespace

void ParticleBurst::Emit() {
    Random& random = app().random();
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float angle = (direction + random.Range(-spread / 2.0f, spread / 2.0f)) * kDegrees;
        const float s = random.Range(speed.min, speed.max);
        p.velocity = {std::cos(angle) * s, std::sin(angle) * s};
        p.lifetime = std::max(random.Range(lifetime.min, lifetime.max), 1e-3f);
        Refresh(p);
        particles_.push_back(p);
    }
    emitted_ = true;
    if (!particles_.empty()) Schedule(*this);
}

void ParticleBurst::Refresh(Particle& p) const {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.size = sizeOverLife.Evaluate(life);
    p.alpha = alphaOverLife.Evaluate(life) * color.a;
}

void ParticleBurst::OnEnable() {
    app().Service<Registry<ParticleBurst>>().Add(this);
    if (playOnEnable && !emitted_) {
        Emit();
    } else if (!particles_.empty()) {
        Schedule(*this);
    }
}

void ParticleBurst::OnDisable() {
    app().Service<Registry<ParticleBurst>>().Remove(this);
}

bool ParticleBurst::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        Refresh(p);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    return !particles_.empty();
}

void ParticleBurst::Draw(Renderer& renderer, const std::function<Vec2(Vec2 local)>& toPixels,
                         float pixelsPerUnit) const {
    for (const Particle& p : particles_) {
        const float side = p.size * pixelsPerUnit;
        if (side <= 0.0f || p.alpha <= 0.0f) continue;
        const Vec2 centre = toPixels(p.position);
        const Rect dest{centre.x - side / 2.0f, centre.y - side / 2.0f, side, side};
        Color tint = color;
        tint.a = p.alpha;
        if (sprite) {
            renderer.DrawSprite(sprite, dest, 0.0f, {0.5f, 0.5f}, tint);
        } else {
            renderer.FillRect(dest, tint);
        }
    }
}

}  // namespace engine
