// COPY X | NX: copies of the hidden or of the shown data lines of the whole file on the clipboard.
#pragma once

struct EditRecord;

// word is "X" or "NX". 0 when the lines reached the clipboard or none qualified, -1 after a message.
int EditCopyExclCmd(EditRecord* e, const char* word);
