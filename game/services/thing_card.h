#pragma once

#include <string>

namespace engine {
class App;
class Renderer;
}  // namespace engine

namespace quillory {

// The picture card of a finished Thing, to share: the Thing at its last stage on a card in the
// theme, with its kind, how long it took, its dates and the game's name, in the player's
// language (the caller brings the texts, already in that language).
struct ThingCard {
    std::string picture;  // asset path of the Thing's last stage
    std::string kind;     // "Heart"
    std::string grown;    // "Grown in 12 days"
    std::string dates;    // "2027-03-01 – 2027-03-13"
    std::string title;    // the game's name
    bool dark = false;
};

inline constexpr int kThingCardWidth = 1080;
inline constexpr int kThingCardHeight = 1350;

// Draws the card onto a renderer whose output is kThingCardWidth x kThingCardHeight.
void DrawThingCard(engine::App& app, engine::Renderer& renderer, const ThingCard& card);
// The card as PNG bytes, drawn by the platform's picture renderer; false with the reason in
// `error` where it has none or the drawing failed.
bool ThingCardPng(engine::App& app, const ThingCard& card, std::string& png, std::string& error);

}  // namespace quillory
