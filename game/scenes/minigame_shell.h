#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/ui/build.h"

namespace engine {
class Camera;
}
namespace quillory {
class MinigameEnding;
}

// What every minigame scene is built on.
namespace quillory::minigame {

namespace ui = engine::ui;

// The keys of what the minigames say to the screen reader, written from code.
inline constexpr const char* kReaderTextKeys[] = {
    "readerCard",       "readerFaceDown",    "readerCardShowing", "readerCardFound",
    "readerPair",       "readerNoPair",      "readerHeartFace1",  "readerHeartFace2",
    "readerHeartFace3", "readerHeartFace4",  "readerHeartFace5",  "readerHeartFace6",
    "readerHeartFace7", "readerHeartFace8",  "readerPetal",       "readerPetalsLeft",
    "readerEgg",        "readerEggTapsLeft", "readerEggTapLeft",  "readerDropPoint",
    "readerSweet",      "readerHits",        "readerBallsLeft",   "readerFlowersCaught"};

// A key of the language files in the language the screen reader reads in.
std::string Say(engine::App& app, const std::string& key);

// The parts every minigame scene holds, in the order they are drawn.
struct Shell {
    engine::Camera& camera;  // "Main Camera": the cream background; the dark theme paints it
    ui::Node canvas;         // "Canvas": the scene's UI over the world, with its scaler
    ui::Node exitButton;     // "ExitButton": back to the main screen
};

// The main camera (orthographic, `orthographicSize` world units from the centre to the top),
// the canvas and the exit button in the top-left corner, where the main screen has its menu.
// The minigame's own UI goes onto shell.canvas; build it before calling RaiseExitButton.
Shell BuildShell(engine::Scene& scene, float orthographicSize = 5.0f);

// The grass along the bottom of the world, its tufts at tuftsAt (world units) and the soil
// colour (the strip's own bottom colour) below it, drawn behind everything and catching nothing.
void Meadow(engine::Scene& scene, const std::string& picture, float tuftsAt, engine::Color soil);

// Puts the exit button back on top of everything added to the canvas since.
void RaiseExitButton(Shell& shell);

// A big number on a white pill at the top of the screen (a score, the seconds left): one
// object with the pill and the label. White in both themes, so its plum digits read on the
// cream and on the dark grey.
ui::Node ScoreBadge(const ui::Node& canvas, std::string name, std::string text,
                    float width = 380.0f);

// The badge's animator: "Playing" while the round goes on, and `endState` that brings the score
// down the screen to `endY` (canvas units from the top anchor) and grows it: the round's result.
void AddScoreEnding(ui::Node& badge, const std::string& endState, float endY);

// One way a round can end and the words that say so (a key of the language files).
struct Caption {
    std::string outcome;
    std::string key;
};

// The round's ending: each caption on a white pill (hidden until the round ends), a bar under
// it that fills while the game winds down, and sparkles for a win. Hung from `anchors` at `y`
// canvas units; its controller sits on the canvas, where the minigame finds it. Call before
// RaiseExitButton.
MinigameEnding& BuildEnding(Shell& shell, const std::vector<Caption>& captions,
                            ui::Anchors anchors, float y);

}  // namespace quillory::minigame
