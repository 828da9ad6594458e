#include "game/core/thing_kinds.h"

namespace quillory {

using Set = ThingContainer::SpriteSet;
using Container = ThingContainer;

const std::array<ThingKind, 6> kThingKinds{{
    {"heart", "HeartButton", "Heart", 8, kDefaultThingSize, &Container::heart,
     &Container::heartDark, "Heart Minigame"},
    {"butterfly",
     "ButterflyButton",
     "Butterfly",
     7,
     {1000.0f, 1000.0f},
     &Container::butterfly,
     nullptr,
     "Butterfly Minigame"},
    {"flower", "FlowerButton", "Flower", 8, kDefaultThingSize, &Container::flower, nullptr,
     "Flower Minigame"},
    {"kimon",
     "KimonButton",
     "Kimon",
     6,
     {900.0f, 900.0f},
     &Container::kimon,
     nullptr,
     "Kimon Minigame"},
    {"egg", "EggButton", "Egg", 6, {700.0f, 700.0f}, &Container::egg, nullptr, "Egg Minigame"},
    {"cake",
     "CakeButton",
     "Cake",
     7,
     {1000.0f, 1000.0f},
     &Container::cake,
     nullptr,
     "Cake Minigame"},
}};

const Set& ThingKind::SpritesIn(const ThingContainer& container, bool dark) const {
    return dark && darkSet != nullptr ? container.*darkSet : container.*set;
}

std::string ThingKind::SpritePath(int stage, bool dark) const {
    std::string series(name);
    if (dark && darkSet != nullptr) series += "_dark";
    return "sprites/things/" + series + "/" + series + "_" + std::to_string(stage) + ".svg";
}

const ThingKind* FindThingKind(std::string_view name) {
    for (const ThingKind& kind : kThingKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

const ThingKind* FindThingKindByButton(std::string_view button) {
    for (const ThingKind& kind : kThingKinds)
        if (kind.button == button) return &kind;
    return nullptr;
}

const ThingKind& DefaultThingKind() {
    return kThingKinds[0];
}

}  // namespace quillory
