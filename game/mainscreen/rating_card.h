#pragma once

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Store;
}  // namespace engine

namespace quillory {

// The request for a store rating: hidden at start, shown once the quotation goes on a later
// start until it is answered, and never again once it is. Wired once when the scene starts;
// the controller's `rateMessage` refers to its card.
class RatingCard {
public:
    void Wire(engine::GameObject& card);
    // The quotation went: the card shows on any start after the first until answered.
    void QuotationRemoved(engine::Store& store);
    // Answered, by rating or by "Later".
    void Dismiss(engine::Store& store);

    engine::Ref<engine::GameObject> card;
};

}  // namespace quillory
