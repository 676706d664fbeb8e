// TobelEdition's help panels: the table of contents with its FIND and RFIND, and ENTER on the
// contents and on a help member list (line commands beside the rows). The help documents, member
// lists and the viewer are the shared help (shell/help.h).
#pragma once

struct SessionContext;

// The open step of DIALOG HELPTOC: the titles into HelpTOC.List.<n> and the dialog shown from the
// first title, or from HelpTOC.List.Top when a find has just placed it.
void HelpTocShowTe(SessionContext* s);
// ENTER on the contents: the title beside which S was typed is shown (a member list for the macro
// language titles); any other line command is refused. The contents are shown again.
void HelpTocSelectTe(SessionContext* s);
// The open step of DIALOG TOCFIND: the search position back to the first title, the dialog shown.
void HelpTocFindOpen(SessionContext* s);
// FIND (the commit of TOCFIND, TocFind.Find) and RFIND (HELPTOCRFIND, repeat 1) in the titles:
// a title that holds the text (any case) is shown as the first row of the contents.
void HelpTocFind(SessionContext* s, int repeat = 0);
// ENTER on a help member list: the member of the first row with a line command is shown (its line
// command cleared), then the list again.
void HelpMemberListSelect(SessionContext* s);
