// The answers of the dialogs that start a new colorization of program source and that list the
// words of one of its word sets: the new, empty colorization taken into editing, the word set
// chosen and listed, and a word deleted from it (the colorization files and editors are the shared
// ones, dialogs/clrdlg.h).
#pragma once

struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;

// The name typed for a new colorization (ClrTypeNameTake's checks) becomes a new, empty
// colorization in editing, the one edited before forgotten; nothing is written until its editor
// saves. 0; 1 when nothing was typed; -1 after the refusal of a name that is no file name part or
// that of a colorization there is.
int ClrTypeNewTake(SessionContext* s, const char* typed);
// The word set ZWORDSET (1 to 8; empty or 0 is 1) of the colorization in editing becomes the set in
// editing, its words listed into listVar: 0, or -1 after the dialect's message under msgId when no
// colorization is in editing or the set is no number of one.
int ClrWordSetTake(SessionContext* s, const DialogDialect& d, const char* msgId, const char* listVar);
// The word taken out of the set in editing and the colorization written, by either edition's
// word list (nothing when the set holds no such word).
void ClrWordDelete(SessionContext* s, const char* word);
// D beside a word of the list of the set in editing (dialogs/listwalk.h): ClrWordDelete of the
// row; the rows are those listed until the walk has ended.
int ClrVerbWordDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
