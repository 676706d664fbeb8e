// The File List pop-up's items as an edition offers them: the one table of them
// (kFListPopupItems) walked in order, less what the list or the edition does not offer.
#pragma once
#include <vector>

struct FList;
struct FListPopupItem;

// The items offered in fl (null: no list), in the table's order, a separator being an item with a
// null text. The recycle directory's own last two are offered only in its list. absent names the
// texts of the verbs an edition's File Lists lack (null-ended; null: none); a separator left with
// no item between it and the next separator or the end goes with them.
std::vector<const FListPopupItem*> FListPopupOffered(const FList* fl, const char* const* absent);
