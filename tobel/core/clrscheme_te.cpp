// Colour scheme files of this edition's 28 screen elements, read and written by the shared scheme
// steps: the order of the element lines and of the repair are this edition's.
#include "tobel/core/clrscheme_te.h"

#include "core/clrscheme.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/msg_te.h"

namespace {

// The element lines in the writer's order.
const int kWriteOrder[ELEM_COUNT] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                     22, 23, 24, 25, 26, 0,  1,  2,  3,  4,  5,  6,  7,  27};
// The elements the repair looks at, in its order (VoidArea may keep equal colours).
const int kRepairOrder[ELEM_COUNT - 1] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 26, 17, 18, 19, 20,
                                          21, 22, 23, 24, 25, 3,  4,  5,  0,  1,  2,  6,  7};

}  // namespace

const ColorSchemeForm kSchemeFormTe = {SchemeElementSet, SchemeElementNamesOf, kWriteOrder,          kRepairOrder,
                                       ELEM_COUNT - 1,   MsgShowTeF,           SchemeElementsDefault};
