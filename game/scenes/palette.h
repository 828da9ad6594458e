#pragma once

#include "engine/core/math.h"

// The bright theme's colours, as the main scene is authored.
namespace quillory::palette {

inline constexpr engine::Color kCream{0.980f, 0.965f, 0.941f, 1.0f};  // #FAF6F0
inline constexpr engine::Color kText{0.227f, 0.204f, 0.251f, 1.0f};   // #3A3440
// Secondary text: light enough to rank below the text, dark enough to read (4.5 : 1 on white
// and on cream).
inline constexpr engine::Color kSoftText{0.227f, 0.204f, 0.251f, 0.82f};
inline constexpr engine::Color kCoral{0.941f, 0.478f, 0.549f, 1.0f};      // #F07A8C
inline constexpr engine::Color kDeepCoral{0.788f, 0.306f, 0.384f, 1.0f};  // outline shade
// The fill of a coral button under a white label: the dots' coral reads only 2.8 : 1 with white.
inline constexpr engine::Color kCoralButton{0.784f, 0.282f, 0.361f, 1.0f};  // #C8485C
inline constexpr engine::Color kMint{0.498f, 0.820f, 0.725f, 1.0f};         // #7FD1B9
inline constexpr engine::Color kSky{0.498f, 0.702f, 0.902f, 1.0f};          // #7FB3E6
inline constexpr engine::Color kButter{0.965f, 0.816f, 0.435f, 1.0f};       // #F6D06F
inline constexpr engine::Color kLavender{0.718f, 0.643f, 0.890f, 1.0f};     // #B7A4E3
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kErrorRed{0.780f, 0.235f, 0.298f, 1.0f};

// The soft disc behind a menu icon: a pastel that reads under plum strokes and black
// silhouettes in both themes.
inline constexpr engine::Color kCoralSoft{0.984f, 0.835f, 0.859f, 1.0f};
inline constexpr engine::Color kMintSoft{0.812f, 0.937f, 0.898f, 1.0f};
inline constexpr engine::Color kSkySoft{0.812f, 0.886f, 0.961f, 1.0f};
inline constexpr engine::Color kButterSoft{0.988f, 0.925f, 0.769f, 1.0f};
inline constexpr engine::Color kLavenderSoft{0.886f, 0.855f, 0.957f, 1.0f};

// Hairlines and the veil behind the menu, both plum so they stay warm.
inline constexpr engine::Color kLine{0.227f, 0.204f, 0.251f, 0.12f};
inline constexpr engine::Color kShadow{0.227f, 0.204f, 0.251f, 0.05f};
inline constexpr engine::Color kVeil{0.227f, 0.204f, 0.251f, 0.45f};

}  // namespace quillory::palette
