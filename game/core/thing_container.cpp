#include "game/core/thing_container.h"

#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "game/core/saved_keys.h"
#include "game/core/thing.h"
#include "game/core/thing_kinds.h"

namespace quillory {

void ThingContainer::Start() {
    thing = app().FindObjectOfType<Thing>();
}

void ThingContainer::ChangeThing(std::string_view pressedButton) {
    thing->Reset();
    // Only the six kind buttons are bound to this; any other name leaves the reset alone.
    const ThingKind* kind = FindThingKindByButton(pressedButton);
    if (kind == nullptr) return;
    app().store().SetString(keys::kCurrentThing, std::string(kind->name));
    thing->sprites = kind->SpritesIn(*this, app().store().GetInt(keys::kDarkmode) == 1);
    thing->AdjustThingSize();
    thing->ShowStage(0);
}

}  // namespace quillory
