// DATALINE's line put after the cursor line.
#include "edit/datalineafter.h"

#include <string>

#include "core/msg.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/lineset.h"

// Works on its own copy of the operand, because DataLineTextForFile changes text and length in
// place, and inserts the result as a data line; without an operand or after a failed conversion
// nothing is inserted.
int EditDataLineAfterCmd(EditRecord* e, const char* operand, const MsgForm& missing, MsgSay say) {
    if (!operand || !*operand) {
        MsgFormShow(e->session, say ? say : MsgShow, missing);
        return -1;
    }
    std::string text = operand;
    int length = static_cast<int>(text.size());
    if (DataLineTextForFile(e, &text[0], &length) != 0) return -1;
    text.resize(static_cast<size_t>(length));
    return EditLineInsertAfterCursor(e, text.c_str(), "DATA", LINE_DATA);
}
