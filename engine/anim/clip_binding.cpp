#include "engine/anim/clip_binding.h"

#include <tuple>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/properties.h"

namespace engine {

namespace {

template <class P>
std::pair<std::weak_ptr<Component>, P*> FirstImplementing(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* p = ComponentCast<P>(c.get())) return {c, p};
    return {{}, nullptr};
}

}  // namespace

void ClipBinding::Bind(const Clip& clip, GameObject& root) {
    targets_.clear();
    targets_.resize(clip.tracks().size());
    for (std::size_t i = 0; i < clip.tracks().size(); ++i) {
        const ClipTrack& track = clip.tracks()[i];
        GameObject* object = track.path.empty() ? &root : root.FindChild(track.path);
        if (!object) continue;
        Target& target = targets_[i];
        switch (track.property) {
            case ClipProperty::Size:
                std::tie(target.component, target.size) = FirstImplementing<SizeProperty>(*object);
                if (!target.size) continue;
                break;
            case ClipProperty::Tint:
            case ClipProperty::Alpha:
                std::tie(target.component, target.color) =
                    FirstImplementing<ColorProperty>(*object);
                if (!target.color) continue;
                break;
            case ClipProperty::Sprite:
                std::tie(target.component, target.sprite) =
                    FirstImplementing<SpriteProperty>(*object);
                if (!target.sprite) continue;
                break;
            default:
                break;
        }
        target.object = object->weak_from_this();
    }
}

void ClipBinding::Apply(const Clip& clip, float seconds) const {
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0; i < targets_.size() && i < tracks.size(); ++i) {
        const Target& target = targets_[i];
        const ClipTrack& track = tracks[i];
        const auto object = target.object.lock();
        if (!object) continue;
        switch (track.property) {
            case ClipProperty::Position:
                object->transform().position = std::get<Curve<Vec2>>(track.curve).Evaluate(seconds);
                break;
            case ClipProperty::Scale:
                object->transform().scale = std::get<Curve<Vec2>>(track.curve).Evaluate(seconds);
                break;
            case ClipProperty::Rotation:
                object->transform().rotation =
                    std::get<Curve<float>>(track.curve).Evaluate(seconds);
                break;
            case ClipProperty::Active:
                object->SetActive(std::get<Curve<bool>>(track.curve).Evaluate(seconds));
                break;
            case ClipProperty::Size:
            case ClipProperty::Tint:
            case ClipProperty::Alpha:
            case ClipProperty::Sprite: {
                const auto component = target.component.lock();
                if (!component) break;
                if (track.property == ClipProperty::Size) {
                    target.size->SetSize(std::get<Curve<Vec2>>(track.curve).Evaluate(seconds));
                } else if (track.property == ClipProperty::Tint) {
                    target.color->SetColor(std::get<Curve<Color>>(track.curve).Evaluate(seconds));
                } else if (track.property == ClipProperty::Alpha) {
                    Color color = target.color->GetColor();
                    color.a = std::get<Curve<float>>(track.curve).Evaluate(seconds);
                    target.color->SetColor(color);
                } else {
                    Sprite sprite = std::get<Curve<Sprite>>(track.curve).Evaluate(seconds);
                    if (sprite != target.sprite->GetSprite())
                        target.sprite->SetSprite(std::move(sprite));
                }
                break;
            }
        }
    }
}

}  // namespace engine
