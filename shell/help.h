// HELP: command help by context, dialog help, member lists, the table of contents, and the viewer
// (Notepad or a second instance browsing the file) that shows a help text.
#pragma once
#include <string>
#include <vector>

struct SessionContext;

// The HELP primary command with its operand text.
void HelpCmd(SessionContext* s, const char* operand);
// The same, HELP DIALOG HELPTOC showing the edition's own table of contents (null: the shared one).
void HelpCmdTocOf(SessionContext* s, const char* operand, void (*tocShow)(SessionContext* s));
// The help of the dialog on top, or a message that there is none.
void HelpContextShow(SessionContext* s);
// Shows the whole file VynHelp.<prefix><name>.txt (name lower-cased).
void HelpNamedFileShow(SessionContext* s, const char* prefix, const char* name);
// Shows one member of VynHelp.<topic>.txt.
void HelpTopicShow(SessionContext* s, const char* topic, const char* member);
// Copies one member of a help file, framed, into VynTempHelp.txt in ZPATH.TEMP and returns 0;
// -1 when the file, the member or its text is missing or the work file cannot be made.
int HelpMemberCopy(SessionContext* s, const char* helpFile, const char* member, char* workPath, int size);
// HelpMemberCopy, then shows the work file; "HELP not found for:" when nothing was copied.
void HelpMemberExtract(SessionContext* s, const char* helpFile, const char* member);
// Shows a member list (PCMDGEN, PCMDEDIT, PCMDFLIST, LCMDEDIT, LCMDFLIST, CINTERP, CLIB, VYNSERVICE)
// and acts on the chosen row until the list is cancelled. The list's name is kept in
// ZLASTMEMBERLIST and ZHELP.SELECTOR (what showing the list again reads).
void HelpMemberList(SessionContext* s, const char* listName);
// The answer of the member list (its name in ZLASTMEMBERLIST): the member chosen is shown; a cancel
// of a list reached from the contents goes back to the contents.
int HelpMemberListAnswer(SessionContext* s, const char* name, int result);
void HelpMemberSelect(SessionContext* s, const char* listName);
// The titles of the general help's table of contents, in order (ended by a null title); graphical
// marks a title about the native windows of the edition that has them.
struct HelpTocTitle {
    const char* title;
    int graphical;
};
extern const HelpTocTitle kHelpToc[];
// The table of contents of the general help.
void HelpTocShow(SessionContext* s);
void HelpTocSelect(SessionContext* s);
// Shows the help of one title of the contents (any case): the member list of C Interpreter, C
// Library Functions and VYNservice Calls (1), else the title's member of the general help (0);
// -1 for a title the contents do not hold.
int HelpTocEntryShow(SessionContext* s, const char* entry);
// S of the contents (dialogs/listwalk.h): the row's help shown (HelpTocEntryShow); a title the
// contents do not hold is said under the message id the form's context names. LIST_DONE when a
// member list took the contents' place, else LIST_NEXT (the contents are shown again).
struct DialogAnswer;
struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
int HelpTocVerbShow(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// Any line command beside a row of a help member list: the row's member of the list's help file
// (ZHELP.SELECTOR) shown, then the list again. LIST_DONE.
int HelpMemberVerbShow(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// FIND (repeat 0: from the first title) or RFIND (repeat 1: from title next) of text in the
// titles of the contents without those about native windows: a title that holds it (any case)
// becomes the contents' first row (HelpTOC.List.Top). Where an RFIND goes on is returned: after
// the title found, at the first after a find that found none (after its message), or next as it
// was for an empty text (after its message: RFIND needs an earlier FIND, FIND a string).
int HelpTocTitleFind(SessionContext* s, const DialogDialect& d, const std::string& text, int repeat, int next);
// The contents' answer: the contents' own task dropped, then the walk. 1 when the contents are to
// be shown again, 0 when a member list took their place.
int HelpTocAnswerWalk(SessionContext* s, const DialogAnswer& a, const ListForm& f);
// The answer of the contents: HelpTocSelect, or its own task removed.
int HelpTocAnswer(SessionContext* s, const char* name, int result);
// Shows a file: in Notepad when it is there and ZHELPUSENOTEPAD is TRUE, else in a new instance
// in Browse mode.
void HelpFileShow(SessionContext* s, const char* path);
// Start the viewer; "Unable to create new process for HELP:" when it cannot be started.
void HelpNotepadRun(SessionContext* s, const char* path);
// The new instance starts once the persistent variables are written, so that it has this one's.
void HelpInstanceRun(SessionContext* s, const char* arguments);
// The Notepad the help uses.
extern const char kHelpNotepad[];
// The titles of the contents in order; without graphical, those about native windows left out.
std::vector<const char*> HelpTocTitles(bool graphical);
// The titles as the contents' rows HelpTOC.List.1 .., their count in HelpTOC.List.0.
void HelpTocRowsSet(SessionContext* s, bool graphical);
// 1 for the member lists reached from the contents (CINTERP, CLIB, VYNSERVICE), which a cancel
// leaves for the contents again.
int HelpListFromContents(const char* listName);
