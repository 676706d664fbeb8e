// Sorting a directory list: one key (NAME, EXT, SIZE, DATE, ATTR, ACTION, PATH) and a direction.
#pragma once
#include "core/msg.h"
#include "core/session.h"
#include "filelist/dirlist.h"

// Where the editions' SORT differs: its refusals, the variables that keep the last sort, what no
// direction means, and whether names of one base stay in extension order.
struct DirSortForm {
    int titled;               // the title says "File List Sorting" while it sorts
    int nothingRefused;       // no list (or one whose reading was cancelled) answers -1, else 0
    MsgForm invalid;          // a word that is no field or direction, %s the word
    MsgForm oneField;         // more than one field named
    int oneFieldAfterWords;   // every word is checked before two fields are refused (else at the second)
    const char* directionWords; // the words of a direction, blank-separated (D... descends)
    int directionLetter;      // the direction is kept as its letter A or D (else as typed)
    int directionToggles;     // none given: D after an ascending sort of the same field, else A
                              // (else ASCEND)
    const char* fieldVar;     // the variable of the last field, written "Name" when capitalised
    int fieldCapitalised;     // (else "NAME")
    const char* directionVar; // the variable of the last direction
    int extRuns;              // with ZFLIST.OPTION.EXTSEPARATE, adjacent names of one base (any
                              // case) go in extension order whichever way the names are sorted
    // Shows a message with an id (null: MsgShow); one without an id goes to MsgShow.
    void (*say)(SessionContext* s, const char* id, const char* text);
};
extern const DirSortForm kDirSortShared;

// Parses text ("" = NAME and the form's direction), records it and sorts both chains of list in
// the form. 0 = sorted or nothing to sort; -1 = refused (message shown).
int DirListSortIn(SessionContext* s, DirList* list, const char* text, const DirSortForm& form);
// The same in the shared form.
int DirListSort(SessionContext* s, DirList* list, const char* text);
// Sorts list by the field and direction in the form's variables of the last sort (NAME A when
// neither is set), as the user sorted the File Lists last, in the form: 0, or -1 when they are
// refused (message shown, order kept).
int DirListSortLast(SessionContext* s, DirList* list, const DirSortForm& form);
// Sorts both chains again by the key and direction the list was last sorted by (after entries
// were added); nothing for a list never sorted.
void DirListResort(SessionContext* s, DirList* list);
// Each reorders one chain of DirEntry nodes in place; only the first character of direction counts
// ('D' = descending, anything else ascending).
void DirListSortByName(SessionContext* s, DList* list, const char* direction);
void DirListSortByExt(DList* list, const char* direction);
void DirListSortBySize(DList* list, const char* direction);
void DirListSortByDate(DList* list, const char* direction);
void DirListSortByAttr(DList* list, const char* direction);
void DirListSortByAction(DList* list, const char* direction);
void DirListSortByPath(DList* list, const char* direction);
