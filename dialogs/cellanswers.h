// The answers of a dialog laid out in text cells: the line commands typed beside a list's rows, kept
// in ZLISTLCMD.<n> until the walk takes them, and the answer record made from those variables; a
// word typed that names a button or moves the list; and an INPUT_CHOICE's choices as a list.
#pragma once
#include <string>
#include <vector>

#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

struct DialogObj;
struct SessionContext;

// The variable that keeps the line command typed beside row n of the list shown.
std::string DialogLcmdVar(int n);
// The answer: each row of the list variable (<list>.1 to <list>.<count>, or to rows when given)
// beside which a line command was typed, in order, with the command without its blanks,
// upper-cased and cut to 63 characters; no verb.
DialogAnswer DialogAnswerOfLcmds(SessionContext* s, const char* list, int rows = -1);
// Keeps the line command typed beside row n of the list object, its blanks dropped, for the answer;
// the list takes one at a time (lcmdCount: those kept at this answer), so a second is refused
// through say and every row's command emptied: 0, or -1 after the refusal.
int DialogLcmdKeep(SessionContext* s, void (*say)(SessionContext* s, const char* msgId, const char* text),
                   DialogObj* list, int n, const char* typed);
// The line command beside the answer's row is emptied (as the walk takes it).
void DialogLcmdTake(SessionContext* s, const DialogAnswerRow& row);
// The line commands beside every row of the list variable are emptied.
void DialogLcmdsClear(SessionContext* s, const char* list);

// ---------------------------------------------------------------------------------------------
// What a command typed on a dialog shown in text cells means beside the primary commands: a word
// that names one of its buttons, and how far UP and DOWN move its list.

// The COMMAND of the button whose TEXT is the word typed (any case; a TEXT that begins with a blank
// is named by no word), or null.
const char* DialogButtonCommandOf(const DialogDef* def, const char* typed);

// How far UP or DOWN moves the list.
enum { LISTMOVE_ROWS = 0, LISTMOVE_END, LISTMOVE_BAD };
struct ListMove {
    int kind;          // LISTMOVE_*
    int rows;          // LISTMOVE_ROWS: the rows to move by (none when 0)
    const char* word;  // the parameter past its leading blanks, as a refusal names it
};
// The move by UP (down 0) or DOWN's parameter: a number of rows; none or P a page, H half a page;
// C brings the caret's row to the top (DOWN) or to the bottom (UP), or moves a page when the
// caret is on no row of the list past its first (DOWN) or on none of its rows (UP); M an end;
// any other word is refused. page: the rows the list shows; caret: the caret's row counted from
// the list's first row shown (negative above it).
ListMove ListMoveOf(const char* parameter, int down, int page, int caret);

// ---------------------------------------------------------------------------------------------
// An INPUT_CHOICE's choices as a list, as a dialog laid out in text cells offers them: read from its
// CHOICES text, the n-th of them, and whether a text typed into the field is one of them.

// The choices of a CHOICES text (DialogChoiceNext), quotes removed; an unquoted choice ends at its
// last non-blank.
std::vector<std::string> DialogChoiceList(const char* text);
// The n-th choice (from 1) of an INPUT_CHOICE, quotes removed; "" when there is none (out holds
// size bytes).
const char* DialogChoiceNth(const DialogObj* obj, int n, char* out, int size);
// Whether a text is one of the object's choices, without regard to case.
bool DialogChoiceListed(const DialogObj* obj, const char* text);
