#pragma once

#include <string>
#include <string_view>

#include "engine/store/value.h"

// The save file's text: typed, versioned JSON.
//
//   {"format": "quillory-save", "version": 1,
//    "values": {"days": {"int": 7}, "n": {"float": 2.0}, "lastDay": {"text": "2027-03-01"}}}
//
// A float is written with enough digits to read back bit for bit; the values JSON numbers cannot
// hold (NaN, infinities) are written as their bits, {"floatBits": "0x7fc00000"}. A text that is
// not valid UTF-8 is written with U+FFFD in place of the bad bytes rather than not at all.
namespace engine {

inline constexpr int kSaveFormatVersion = 1;

std::string EncodeSave(const StoreValues& values);

// Fills `values` and returns true, or returns false with the reason in `error`. A file from a
// newer version of the game is unreadable here, so it is never rewritten in the old format.
// A file nested deeper than a save ever is counts as damaged. Reasons quote at most a short
// excerpt of the file, with bytes outside printable ASCII written as \xNN.
bool DecodeSave(std::string_view text, StoreValues& values, std::string& error);

// At most about `maxBytes` of `text`, printable ASCII as it is and every other byte (and the
// backslash) as \xNN, with "..." when cut: safe to put in a log line.
std::string Excerpt(std::string_view text, std::size_t maxBytes);

}  // namespace engine
