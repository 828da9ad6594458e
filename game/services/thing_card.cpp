#include "game/services/thing_card.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/platform/assets.h"
#include "engine/platform/pictures.h"
#include "engine/platform/text_layout.h"
#include "game/core/palette.h"

namespace quillory {

namespace {

using engine::Color;
using engine::Rect;

constexpr float kW = static_cast<float>(kThingCardWidth);
constexpr float kH = static_cast<float>(kThingCardHeight);
constexpr float kMargin = 60.0f;      // the card's edge from the picture's
constexpr float kInner = 90.0f;       // the texts' edge from the card's
constexpr float kThingTop = 230.0f;   // the Thing's square under the title
constexpr float kThingSide = 700.0f;  // room for the Thing, kept to its own shape

// A line centred on `centreY`: at `size`, or smaller down to `smallest` (when given) so that it
// stays on one line; what still does not fit wraps at the card's inner width.
void Label(engine::App& app, engine::Renderer& renderer, const std::string& text, int size,
           engine::FontStyle style, float centreY, const Color& color, int smallest = 0) {
    auto* writer = dynamic_cast<engine::TextRenderer*>(&renderer);
    if (writer == nullptr || text.empty()) return;
    auto& layout = app.Service<engine::TextEngine>();
    const float width = kW - 2 * (kMargin + kInner);
    engine::TextRequest request;
    request.text = text;
    request.fontSize = size;
    request.style = style;
    request.richText = false;
    request.align = engine::HorizontalAlign::Center;
    const int floor = smallest > 0 ? std::min(size, smallest) : size;
    for (; request.fontSize > floor; request.fontSize -= 2) {
        const auto line = layout.Layout(request);
        if (line && line->size.x <= width) break;
    }
    request.fontSize = std::max(request.fontSize, floor);
    request.wrapWidth = width;
    auto block = layout.Layout(request);
    if (!block) return;
    const Rect dest{(kW - block->size.x) / 2, centreY - block->size.y / 2, block->size.x,
                    block->size.y};
    writer->DrawText(*block, dest, 0.0f, {0.5f, 0.5f}, color);
}

void Picture(engine::Renderer& renderer, const engine::Sprite& sprite, const Rect& box,
             const Color& tint = palette::kWhite) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return;
    const float scale = std::min(box.w / static_cast<float>(sprite->width),
                                 box.h / static_cast<float>(sprite->height));
    const float w = static_cast<float>(sprite->width) * scale;
    const float h = static_cast<float>(sprite->height) * scale;
    renderer.DrawSprite(sprite, {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h}, 0.0f,
                        {0.5f, 0.5f}, tint);
}

}  // namespace

void DrawThingCard(engine::App& app, engine::Renderer& renderer, const ThingCard& card) {
    auto& assets = app.Service<engine::Assets>();
    const Color background = card.dark ? palette::dark::kBackground : palette::kCream;
    const Color face = card.dark ? palette::dark::kCard : palette::kWhite;
    const Color text = card.dark ? palette::dark::kText : palette::kText;
    const Color soft = card.dark ? palette::dark::kSoftText : palette::kSoftText;
    renderer.Clear(background);
    // The card itself: the screens' rounded card with its shadow, stretched to the height.
    if (auto plate = assets.LoadSprite("sprites/ui/card.svg"))
        renderer.DrawSprite(plate, {kMargin, kMargin, kW - 2 * kMargin, kH - 2 * kMargin}, 0.0f,
                            {0.5f, 0.5f}, face);

    Label(app, renderer, card.title, 60, engine::FontStyle::Bold, kMargin + 95, text);
    // The Thing on a disc of the screen's background, sparkles around it as on the screen
    // when it was finished.
    const Rect thing{(kW - kThingSide) / 2, kThingTop, kThingSide, kThingSide};
    renderer.DrawSprite(assets.LoadSprite("sprites/ui/round_button.svg"),
                        {thing.x + 40, thing.y + 40, thing.w - 80, thing.h - 80}, 0.0f,
                        {0.5f, 0.5f}, background);
    Picture(renderer, assets.LoadSprite(card.picture), thing);
    const auto sparkle =
        assets.LoadSprite(card.dark ? "sprites/ui/sparkle_light.svg" : "sprites/ui/sparkle.svg");
    for (const Rect& at : {Rect{thing.x - 10, thing.y + 30, 80, 80},
                           Rect{thing.x + thing.w - 60, thing.y + 90, 56, 56},
                           Rect{thing.x + thing.w - 90, thing.y + thing.h - 90, 70, 70},
                           Rect{thing.x + 20, thing.y + thing.h - 130, 48, 48}})
        Picture(renderer, sparkle, at);

    Label(app, renderer, card.kind, 76, engine::FontStyle::Bold, kThingTop + kThingSide + 80, text);
    Label(app, renderer, card.grown, 46, engine::FontStyle::Normal, kThingTop + kThingSide + 170,
          text);
    Label(app, renderer, card.dates, 40, engine::FontStyle::Normal, kThingTop + kThingSide + 250,
          soft, 30);
}

bool ThingCardPng(engine::App& app, const ThingCard& card, std::string& png, std::string& error) {
    return app.Service<engine::Pictures>().DrawPng(
        kThingCardWidth, kThingCardHeight,
        [&](engine::Renderer& renderer) { DrawThingCard(app, renderer, card); }, png, error);
}

}  // namespace quillory
