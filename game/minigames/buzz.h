#pragma once

#include "engine/core/app.h"
#include "engine/platform/platform.h"

namespace quillory {

// A match, a hit, a catch: felt as a short buzz where the device has one.
inline void Buzz(engine::App& app) {
    constexpr int kBuzzMilliseconds = 25;
    app.Service<engine::Platform>().Vibrate(kBuzzMilliseconds);
}

}  // namespace quillory
