// A line command beside a row of a help member list (dialogs/listwalk.h): the member shown, and
// the list of ZHELP.SELECTOR shown again over it.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// Any line command: the row's member of the list's help file shown, then the list again.
// LIST_DONE.
int HelpMemberVerbShow(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
