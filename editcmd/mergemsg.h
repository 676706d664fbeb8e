// MERGEMSG: the messages a compiler wrote for the edited source, merged into it as NOTE lines
// directly above the lines they name, in the file(line) form of Microsoft compilers or the
// fixed-column listing form.
#pragma once

struct EditRecord;

// MERGEMSG with its tail (the message file, after &-variable substitution; null when none).
void EditMergeMsgCmd(EditRecord* e, const char* tail);
