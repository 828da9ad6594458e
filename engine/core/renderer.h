#pragma once

#include <functional>
#include <map>

#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace engine {

// Drawing in output pixels: origin top left, y down. The platform implements it (SDL's
// accelerated or software renderer); tests may record calls.
// A part of a picture for Renderer::DrawSpriteParts.
struct SpritePart {
    Rect source;
    Rect dest;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual Vec2 OutputSize() const = 0;
    virtual void Clear(const Color& color) = 0;
    // Draws the sprite stretched into dest, rotated by degrees clockwise on screen about the
    // pivot (a fraction of dest from its top left), its colours multiplied by tint.
    virtual void DrawSprite(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                            Vec2 pivot, const Color& tint) = 0;
    // The same with the picture mirrored left to right within dest (a sprite facing the other
    // way). A renderer that cannot mirror draws it unmirrored.
    virtual void DrawSpriteMirrored(const Sprite& sprite, const Rect& dest, float clockwiseDegrees,
                                    Vec2 pivot, const Color& tint) {
        DrawSprite(sprite, dest, clockwiseDegrees, pivot, tint);
    }
    // Parts of the sprite as drawn at `size` pixels, all from the one picture: the pixels of
    // each part's source (counted from the picture's top left at that size) stretched into its
    // dest, upright. A pill's ends and middle are three parts. A renderer that cannot cut a
    // picture draws it whole into each dest. `settled`: the picture is not being scaled from
    // frame to frame, so it gets a picture at exactly its size at once (one changing size may
    // borrow one of a near size meanwhile, as DrawSprite does).
    virtual void DrawSpriteParts(const Sprite& sprite, Vec2 size, const SpritePart* parts,
                                 int count, const Color& tint, bool settled) {
        (void)size;
        (void)settled;
        for (int i = 0; i < count; ++i) DrawSprite(sprite, parts[i].dest, 0.0f, {0.5f, 0.5f}, tint);
    }
    virtual void FillRect(const Rect& dest, const Color& color) = 0;
    // Nested clipping: drawing is limited to the intersection of the pushed rectangles.
    virtual void PushClip(const Rect& clip) = 0;
    virtual void PopClip() = 0;
    // Called once a whole frame is drawn: a renderer may let go of what recent frames no
    // longer used.
    virtual void EndFrame() {}
};

// The drawing of one frame, as ordered passes: the world camera draws at order 0, canvases
// above it by their sort order. Components add their pass on enable and remove it on disable.
class RenderPasses {
public:
    using Pass = std::function<void(Renderer&)>;
    int Add(int order, Pass pass) {
        const int id = nextId_++;
        passes_.emplace(Key{order, id}, std::move(pass));
        return id;
    }
    void Remove(int id) {
        for (auto it = passes_.begin(); it != passes_.end(); ++it)
            if (it->first.id == id) {
                passes_.erase(it);
                return;
            }
    }
    void Draw(Renderer& renderer) const {
        for (const auto& [key, pass] : passes_) pass(renderer);
    }

private:
    struct Key {
        int order;
        int id;
        bool operator<(const Key& o) const {
            return order != o.order ? order < o.order : id < o.id;
        }
    };
    std::map<Key, Pass> passes_;
    int nextId_ = 1;
};

}  // namespace engine
