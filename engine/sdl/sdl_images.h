#pragma once

#include <SDL.h>

#include <string>

#include "engine/platform/assets.h"

namespace engine {

// Reads pictures with SDL_image: SVGs rasterised at the size asked, PNGs as they are.
class SdlImageDecoder : public ImageDecoder {
public:
    std::optional<Pixels> Decode(const std::vector<std::uint8_t>& bytes, bool svg, int width,
                                 int height) override;
};

// A new surface of an asset's picture (the caller frees it): an SVG rasterised at width x
// height pixels (0 x 0: its natural size), a PNG as it is. nullptr when it cannot be read.
SDL_Surface* RasteriseSurface(const Assets& assets, const std::string& path, int width, int height);

}  // namespace engine
