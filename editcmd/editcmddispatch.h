// The Edit switch: the commands of EditCmdTable on the edit of the head task.
#pragma once
#include <cstdint>

struct EditRecord;
struct SessionContext;

// Runs an Edit command (a code of EditCmdTable, PCMD_EDIT_FIRST to PCMD_EDIT_LAST) on the edit of
// the head task. An edition whose own table names the command in its own codes enters it with
// the code EditCmdTable gives the command's word.
void EditCmdDispatch(SessionContext* s, const char* verb, const char* params, uint32_t code);

// SAVE of the edit (tail: its operands, null when none; SAVE takes none). EDIT_SAVED when the file
// holds the edit's text (saved now, or not modified since it was); EDIT_SAVE_FAILED when it does not
// (the message said why); EDIT_SAVE_ENDED when the edit was ended to write its encrypted file, which
// is opened again as a new edit: the record is gone.
enum { EDIT_SAVED, EDIT_SAVE_FAILED, EDIT_SAVE_ENDED };
int EditSaveCmd(EditRecord* e, const char* tail);
