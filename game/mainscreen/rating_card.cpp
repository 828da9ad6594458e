/*
 * Decides from two saved flags whether the card appears once the quotation has gone, and keeps it
 * hidden after an answer.
 */
#include "game/mainscreen/rating_card.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "game/core/saved_keys.h"

namespace quillory {

void RatingCard::Wire(engine::GameObject& object) {
    card = &object;
    card->SetActive(false);
}

void RatingCard::QuotationRemoved(engine::Store& store) {
    if (store.GetInt(keys::kRateMessageDismissed) == 0 && store.GetInt(keys::kAppOpenedBefore) == 1)
        card->SetActive(true);
    // Written after the test, so the first start doesn't count itself as an earlier one.
    store.SetInt(keys::kAppOpenedBefore, 1);
}

void RatingCard::Dismiss(engine::Store& store) {
    store.SetInt(keys::kRateMessageDismissed, 1);
    card->SetActive(false);
}

}  // namespace quillory
