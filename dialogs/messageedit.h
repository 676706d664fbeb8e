// The MessageEdit dialog: how a message of an id is shown.
#pragma once

struct SessionContext;

// Applies the dialog's answer (MessageEdit.MsgID, MessageEdit.MsgAction) as a display rule and
// ends the dialog's task.
void DlgMessageEditCommit(SessionContext* s);
