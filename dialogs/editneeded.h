// The refusal of a dialog that works on the edit on top when no edit is on top.
#pragma once

struct DialogDialect;
struct EditRecord;
struct SessionContext;

// The edit on top, or null after saying in the dialect's words, under the dialog's message id, that
// no task is active ("No task active, can not launch <name> dialog").
EditRecord* DialogEditNeeded(SessionContext* s, const DialogDialect& d, const char* msgId, const char* name);
