// TAGFIND's launch and DATALINE as TobelEdition has them; the work itself is the shared
// TAGFIND and DATALINE code's.
#include "tobel/edit/edforms_te.h"

#include "core/msg.h"
#include "core/ui.h"
#include "edit/lineset.h"
#include "editcmd/tagfind.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

int TagfindLaunchTe(SessionContext* s, const char* arguments) {
    PanelStackPush(s, "task", "tagfind");
    const int rc = TagSourceStart(s, arguments, UI_WAIT_NONE);
    if (rc != 0) MsgShowTe(s, "TAGFIND70", "unable launch process for browse/edit of source file.");
    PanelBack(s);
    return rc;
}

int DatalineCmdTe(EditRecord* e, const char* operand) {
    static const MsgForm kMissing = {"TASK45", "DATALINE reqires one parameter:  P1 = line text"};
    return EditDataLineAfterCmd(e, operand, kMissing, MsgShowTe);
}
