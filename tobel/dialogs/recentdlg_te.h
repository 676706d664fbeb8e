// TobelEdition's Recent dialog: the recent-file history (32 slots, VynFileHistory.txt) listed by
// file name, each file opened again, handed to a file service or taken out by line command.
#pragma once

struct FileRowsForm;
struct ListVerb;
struct SessionContext;

// The rows of this edition's lists of files (core/filerows.h): a name longer than 64 characters
// cut to 61 and "...", two blanks before "In: ", by name compared as _stricmp does and a name met
// again directly after its first row, the list shown from its top.
extern const FileRowsForm kFileRowsFormTe;
// The line commands of the lists of files (dialogs/recentdlg.h): B, E, I, P, V and S (by
// ZRECENTMODE) hand the row's file to the file services, X takes it out.
extern const ListVerb kFileRowVerbsTe[];

// DIALOG RECENT: the history read anew into ZMRULIST rows, in history order (newest first) or
// by file name when ZRECENT.SORTBYNAME is "TRUE"; each row the name padded to the longest one,
// two blanks, "In: " and the directory with its backslash. An empty history says so and shows
// nothing.
void DlgRecentOpenTe(SessionContext* s);
// ENTER on RECENT: the first row with a line command decides: B, E, I, P, V (S by ZRECENTMODE)
// go back and hand its file to the file services; X takes it out of the history (the file is
// written) and shows the list again.
void DlgRecentCommitTe(SessionContext* s);
