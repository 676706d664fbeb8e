// The answer of a list whose line commands are typed beside its rows, as a dialog laid out in text
// cells collects them: the command typed beside row n is kept in ZLISTLCMD.<n> until the walk takes
// it, and the answer record is made from those variables.
#pragma once
#include <string>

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
