#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Store;
}

namespace quillory {

// The whole numbers a saved integer key may hold, ends included.
struct SavedRange {
    std::string key;
    std::int32_t min;
    std::int32_t max;
};

// The longest wait there can be: from the calendar's first day to its last.
std::int32_t MaxWaitDays();

// Brings every saved number that lies outside what its key can mean back into range (a save
// edited by hand or by an older, faulty build), writing the mended value and warning once per
// value; everything else in the save stays as it is. The stage "n" must be a whole number of
// at least 1 here; how high it may go depends on the Thing's images, so the Thing checks that
// itself. Returns the number of values mended.
int MendSavedNumbers(engine::Store& store, const std::function<void(const std::string&)>& warn);

// a + b for counters that only ever grow: the sum held at the int maximum instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

}  // namespace quillory
