#pragma once

#include "engine/core/math.h"

// Every colour the game writes: the bright theme's, as the main scene is authored, and the dark
// theme's fixed ones. The themes map their roles onto these.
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

inline constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
// The track of a minigame's ending bar: the soft text colour, faint.
inline constexpr engine::Color kEndingTrack{0.227f, 0.204f, 0.251f, 0.14f};
// A memory card whose pair was found: dimmed a little.
inline constexpr engine::Color kFoundCard{0.86f, 0.84f, 0.86f, 1.0f};
// A light stroke or a picture dimmed on any background: a lock's ring, a drag's ghost.
inline constexpr engine::Color kMarkOpen{1.0f, 1.0f, 1.0f, 0.3f};
inline constexpr engine::Color kGhost{1.0f, 1.0f, 1.0f, 0.55f};
// The deep shades of the pastels, for icons and labels on white.
inline constexpr engine::Color kMintDeep{0.184f, 0.478f, 0.333f, 1.0f};    // #2F7A55
inline constexpr engine::Color kButterDeep{0.541f, 0.392f, 0.125f, 1.0f};  // #8A6420
// The kinds' hues on the calendar's bands where palette has no deep or light shade of them:
// the butterfly's lavender and the kimon's sky deepened for the bright background, and the
// cake's pink in both themes.
inline constexpr engine::Color kLavenderDeep{0.455f, 0.349f, 0.722f, 1.0f};  // #7459B8
inline constexpr engine::Color kSkyDeep{0.180f, 0.427f, 0.678f, 1.0f};       // #2E6DAD
inline constexpr engine::Color kCakeDeep{0.690f, 0.251f, 0.494f, 1.0f};      // #B0407E
inline constexpr engine::Color kCakeLight{0.961f, 0.639f, 0.812f, 1.0f};     // #F5A3CF
// The mark of an earned achievement.
inline constexpr engine::Color kEarned{0.24f, 1.0f, 0.91f, 1.0f};
// The wait entry: its outline and placeholder, its tints pressed and disabled.
inline constexpr engine::Color kFieldOutline{0.0f, 0.0f, 0.0f, 0.129f};
inline constexpr engine::Color kFieldOutlineTheme{0.0f, 0.0f, 0.0f, 0.12941177f};
inline constexpr engine::Color kGalleryOutline{0.0f, 0.0f, 0.0f, 0.13f};
inline constexpr engine::Color kPlaceholder{0.69f, 0.69f, 0.69f, 1.0f};
inline constexpr engine::Color kFieldPressed{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
inline constexpr engine::Color kFieldDisabled{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
// The wait entry while the player types in it: a coral rim around the field.
inline constexpr engine::Color kFieldFocus{0.941f, 0.478f, 0.549f, 1.0f};  // #F07A8C
// The evolve button while nothing can be pressed: only its rim and its word, in a quiet coral.
inline constexpr engine::Color kEvolveRestRim{0.784f, 0.282f, 0.361f, 0.5f};
inline constexpr engine::Color kEvolveRestLabel{0.784f, 0.282f, 0.361f, 0.62f};

// A setting's switch: a coral knob on a coral track while on, grey on grey while off.
inline constexpr engine::Color kSwitchOnTrack{0.941f, 0.478f, 0.549f, 0.5f};
inline constexpr engine::Color kSwitchOnKnob = kCoralButton;
inline constexpr engine::Color kSwitchOffTrack{0.227f, 0.204f, 0.251f, 0.2f};
inline constexpr engine::Color kSwitchOffKnob{0.541f, 0.525f, 0.557f, 1.0f};  // 3.5 : 1 on white

// The dark theme's fixed colours.
namespace dark {
inline constexpr engine::Color kBackground{0.16f, 0.16f, 0.16f, 1.0f};
inline constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kSoftText{1.0f, 1.0f, 1.0f, 0.82f};
inline constexpr engine::Color kCard{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kAccent{0.0f, 0.58f, 1.0f, 1.0f};
inline constexpr engine::Color kAccentLight{0.4f, 0.8f, 0.9f, 1.0f};
// The completion ribbon darkened under the dark theme's white caption (about 4.9 : 1).
inline constexpr engine::Color kRibbon{0.78f, 0.45f, 0.5f, 1.0f};
// The error text on the dark grey: a deep red reads only 2.9 : 1 there.
inline constexpr engine::Color kError{1.0f, 0.541f, 0.584f, 1.0f};  // #FF8A95
inline constexpr engine::Color kInfoCard{0.1037f, 0.1037f, 0.1037f, 1.0f};
inline constexpr engine::Color kField{0.4745f, 0.4745f, 0.4745f, 1.0f};
inline constexpr engine::Color kPlaceholder{0.6901961f, 0.6901961f, 0.6901961f, 1.0f};
inline constexpr engine::Color kFieldTint{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
inline constexpr engine::Color kFieldPressed{0.5176471f, 0.5176471f, 0.5176471f, 1.0f};
inline constexpr engine::Color kFieldDisabled{1.0f, 1.0f, 1.0f, 0.5019608f};
// The wait entry's rim while the player types in it.
inline constexpr engine::Color kFieldFocus{0.4f, 0.8f, 0.9f, 1.0f};
// The evolve button while nothing can be pressed: a faint white rim and word on the grey.
inline constexpr engine::Color kEvolveRestRim{1.0f, 1.0f, 1.0f, 0.28f};
inline constexpr engine::Color kEvolveRestLabel{1.0f, 1.0f, 1.0f, 0.4f};
// Every overlay's card (the rating request, the share sheet) lifted off the dark grey, and a
// secondary pill on it or on the grey: white reads about 11 : 1 and 8 : 1 on them.
inline constexpr engine::Color kOverlayCard{0.22f, 0.22f, 0.22f, 1.0f};    // #383838
inline constexpr engine::Color kOverlayButton{0.31f, 0.31f, 0.31f, 1.0f};  // #4F4F4F
// A locked badge's rim on a black card: light enough to show the badge's round shape.
inline constexpr engine::Color kBadgeRim{1.0f, 1.0f, 1.0f, 0.35f};
// A button waiting for its second press.
inline constexpr engine::Color kPending{0.478f, 0.165f, 0.220f, 1.0f};
// A setting's switch on the black card: the coral lighter, the greys lifted.
inline constexpr engine::Color kSwitchOnTrack{0.941f, 0.478f, 0.549f, 0.45f};
inline constexpr engine::Color kSwitchOnKnob = palette::kCoral;
inline constexpr engine::Color kSwitchOffTrack{1.0f, 1.0f, 1.0f, 0.22f};
inline constexpr engine::Color kSwitchOffKnob{0.702f, 0.702f, 0.702f, 1.0f};
// A day the game was opened, on the calendar: a faint white disc.
inline constexpr engine::Color kDayOpened{1.0f, 1.0f, 1.0f, 0.16f};
}  // namespace dark

// The hues as the artwork names them, for the samples, the gallery and the minigames' meadows.
namespace art {
inline const engine::Color kText = engine::Color::Hex("#3A3440");
inline const engine::Color kCream = engine::Color::Hex("#FAF6F0");
inline const engine::Color kCoral = engine::Color::Hex("#F07A8C");
inline const engine::Color kMint = engine::Color::Hex("#7FD1B9");
inline const engine::Color kSky = engine::Color::Hex("#7FB3E6");
inline const engine::Color kButter = engine::Color::Hex("#F6D06F");
inline const engine::Color kLavender = engine::Color::Hex("#B7A4E3");
inline const engine::Color kKimonMeadow = engine::Color::Hex("#5DBB9F");
inline const engine::Color kButterflyMeadow = engine::Color::Hex("#4FA77A");
}  // namespace art

}  // namespace quillory::palette
