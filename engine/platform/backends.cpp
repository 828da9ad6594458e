#include "engine/platform/backends.h"

namespace engine {

namespace {

PlatformBackends& Current() {
    static PlatformBackends backends;
    return backends;
}

}  // namespace

void SetPlatformBackends(PlatformBackends backends) {
    Current() = std::move(backends);
}

const PlatformBackends& platformBackends() {
    return Current();
}

}  // namespace engine
