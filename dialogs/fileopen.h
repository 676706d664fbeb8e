// The FILEOPEN dialog: one file name opened in Edit, View or Browse, a bare name taken from the
// folder of what is shown beneath the dialog; its browse button opens the file chosen at once. The
// file chooser that starts from a remembered folder and filter, which its browse button, the
// Favorites' New and a FILEOPEN that is the system's Open dialog use.
#pragma once

#include <string>

struct DialogDialect;
struct SessionContext;

// How an edition's FILEOPEN takes its answer: its messages and how the dialog is shown again, and
// the folder a name without a backslash is taken from ("" for none: such a name is refused).
struct FileOpenForm {
    const DialogDialect* dialect;
    std::string (*dirBeneath)(SessionContext* s);
};
// ENTER on FILEOPEN: FileOpen.Filespec completed by the folder beneath unless it holds a
// backslash, then EDIT, VIEW or BROWSE of it by FileOpen.OpenWith (quoted after the verb). An empty
// name, a bare name with no folder beneath, wildcards, another choice and a name too long for the
// command are refused, and the dialog comes again with what was typed.
void FileOpenAnswer(SessionContext* s, const FileOpenForm& f);
// CODFILEOPEN: FileOpenChosen into FileOpen.Filespec, browsed (CODFileOpen.Browse TRUE) or
// edited at once.
void FileOpenBrowse(SessionContext* s);
// The "File Open" chooser from ZLASTFILEOPENPATH (the installation's folder when that is on drive A:
// or empty) and ZLASTFILEOPENFILTERINDEX; the chosen file goes into nameVar (null: none) and is
// opened by verb (EDIT, VIEW or BROWSE); once it is open the chooser remembers its folder (ZDSNPATH)
// and filter. A cancelled chooser changes nothing.
void FileOpenChosen(SessionContext* s, const char* verb, const char* nameVar);
// DIALOG FILEOPEN where the system's Open dialog is that dialog: the chooser, and the file chosen
// opened in the mode ZFLIST.MODE names, as OPEN does; a mode that is none of them is refused
// before the chooser.
void DlgFileOpenOpen(SessionContext* s);

// The chooser of that title from the folder in dirVar and the filter index in filterVar, both made
// persistent (the installation's folder and the first filter when empty; fresh: the installation's
// folder whatever dirVar held): the file chosen ("" for none), its filter in *filter.
std::string FileChosenRemembered(SessionContext* s, const char* title, const char* dirVar, bool fresh,
                                 const char* filterVar, int* filter);
