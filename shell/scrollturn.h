// The scroll amount of the edit or File List on top stepped to the next one (the scroll-amount
// button, TOGGLESCROLL), in an edition's words and steps.
#pragma once
#include <cstdint>

#include "core/msg.h"

struct SessionContext;

// How an edition steps the scroll amount, handed to ScrollAmountTurn.
struct ScrollTurnForm {
    // The display of noContext, said where neither an edit nor a File List is on top (null text:
    // nothing is said).
    void (*message)(SessionContext* s, const char* msgId, const char* text);
    MsgForm noContext;
    // A File List's amounts in their order, ending with null (null: the edit's); an amount not
    // among them becomes PAGE.
    const char* const* flistTurn;
    // 1: a File List's amount is written to its option group, as an edit's always is.
    int flistWritten;
    // 1: an amount not set stays so.
    int unsetKept;
    // Shows the amount now in force of the kind of task (TASK_EDIT, TASK_FLIST).
    void (*shown)(SessionContext* s, uint32_t kind);
};
// The amount after mode in the turn (null: an edit's, CSR, HALF, PAGE, DATA, MAX), the first after
// the last; PAGE for one not in it.
const char* ScrollModeNext(const char* mode, const char* const* turn = nullptr);
// The amount of the kind of task on top (TASK_EDIT, TASK_FLIST; any other: none) stepped to the
// next one in the form's turn, written to its option group and shown.
void ScrollAmountTurn(SessionContext* s, uint32_t kind, const ScrollTurnForm& f);
