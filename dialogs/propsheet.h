// Property sheets: a list of named, typed properties that the user edits one at a time in a small
// editor dialog chosen by the property's type; the option dialogs apply the changed ones.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct SessionContext;

// Property types.
enum { PS_NUMBER = 1, PS_STRING = 2, PS_CHOICE = 3, PS_OUTPUT = 4, PS_BOOL = 5 };

const int PS_NAME_MAX = 31;
const int PS_VALUE_MAX = 95;
const int PS_CHOICE_MAX = 47;   // characters of one choice
const int PS_CHOICES_MAX = 32;  // choices of one property

struct PropSheetItem {
    PropSheetItem* next;
    int32_t type;         // PS_*
    int32_t choiceCount;  // choices stored
    int32_t min, max;     // range of a NUMBER
    uint32_t changed;     // set when the user confirmed a new value
    char name[PS_NAME_MAX + 1];
    char value[PS_VALUE_MAX + 1];
    char choices[PS_CHOICES_MAX][PS_CHOICE_MAX + 1];
};

struct PropSheet {
    PropSheetItem* head;  // in the order added
    PropSheetItem* tail;
    char name[16];
    char title[128];      // the caller's title
    // The owner's step when the user ends the sheet (the changed flags tell what to apply, all
    // cleared after a cancel); null: nothing more. It frees the sheet (PropSheetFree) when done.
    void (*done)(SessionContext* s, PropSheet* sheet);
    void* context;                   // the owner's record the step works on
    void (*contextFree)(void* p);    // frees context with the sheet (null: the owner keeps it)
    PropSheetItem* editing;          // the property whose editor is shown
    uint32_t editorPending;          // the editor's answer comes later and shows the sheet again
    char viewOnly[160];              // not empty: the values are only shown, and this is what a
                                     // request to edit one says instead of opening its editor
    // The owner's step applying one confirmed value ("name=value") at once, as its editor is
    // committed: 0, or -1 after its message; null: the value waits for the done step.
    int (*apply)(SessionContext* s, PropSheet* sheet, const char* text);
};

// A new empty sheet, which becomes the session's current one; a sheet that is current still is
// freed first.
PropSheet* PropSheetBegin(SessionContext* s, const char* title, const char* name);
// Adds a property: spec is string, output, bool, "number,min,max" or "choice,a,b,..." (the words
// without regard to case). 0, or -1 after a message (nothing added).
int PropertyAdd(SessionContext* s, PropSheet* sheet, const char* name, const char* spec, const char* value);
// Shows the sheet (the session's current one) until the user ends it, then runs its done step;
// the changed flags then tell what to apply (all cleared when the user cancels). The sheet's
// dialog task is left for the done step (or the caller) to pop.
void PropSheetRun(SessionContext* s, PropSheet* sheet);
// The answer of the sheet's dialog: OK ends it, Edit opens the property's editor, after which the
// sheet is shown again; a cancel ends it with nothing changed.
int PropSheetAnswer(SessionContext* s, const char* name, int result);
// The answer of a property's editor (psnumber, psstring, pschoice, psbool): the value read back
// stored unless refused, its task freed.
int PropSheetEditorAnswer(SessionContext* s, const char* name, int result);
// The numbers (from 1, in list order) of the changed properties, each followed by a blank.
void PropSheetChanged(const PropSheet* sheet, char* out, size_t size);
// Releases the sheet and clears the session's current one.
void PropSheetFree(SessionContext* s, PropSheet* sheet);

// One showing of the sheet's list: its variables set (step 1 of each round of PropSheetRun).
void PropSheetListSet(SessionContext* s, const PropSheet* sheet);
// The sheet's list as a screen shows it: its title in ZPROPSHEETTITLE (then " (view only)" for a
// view-only sheet, else editHint) and its rows in <list>.List under the heading <list>.Header.
void PropSheetListPut(SessionContext* s, const PropSheet* sheet, const char* list, const char* editHint);
// The list rows of the sheet, one per property in order ("name   value", the names padded to one
// width; a boolean ON or OFF, an empty string NONE) in <listVar>.1 .. and their count in
// <listVar>.0, the heading above them in headerVar.
void PropSheetRowsSet(SessionContext* s, const PropSheet* sheet, const char* headerVar, const char* listVar);
// The sheet's property of that name (compared exactly), or null.
PropSheetItem* PropSheetItemFind(PropSheet* sheet, const char* name);

// What a new value of a property is, checked in this order: longer than PS_VALUE_MAX, and for a
// number empty, not all digits, below the minimum, above the maximum.
enum { PSCHECK_OK, PSCHECK_TOO_LONG, PSCHECK_EMPTY, PSCHECK_NOT_INTEGER, PSCHECK_BELOW_MIN, PSCHECK_ABOVE_MAX };
int PropValueCheck(const PropSheetItem* item, const char* value);
// A choice property's choices joined by commas.
std::string PropChoicesText(const PropSheetItem* item);
// An editor's variables from the property, which becomes the sheet's property being edited:
// <prefix>.Name, <prefix>.Value and, for a choice, <prefix>.Choices.
void PropEditorVarsSet(SessionContext* s, PropSheetItem* item, const char* prefix);
// The sheet's commit: 1 when the sheet is finished (OK), 0 when it is shown again (after the
// editor it opened, when that one answers later).
int PropSheetCommit(SessionContext* s, PropSheet* sheet);
// The editor of a property's type: its definition, the prefix of its variables, and whether the
// value read back is checked (PropValueCheck).
struct PropEditor {
    const char* definition;
    const char* prefix;
    bool checked;
};
// The editor of the type, or null for a type that has none (an output is read-only).
const PropEditor* PropEditorOf(int type);
// Shows the editor of the property's type on it (called by the commit); a number's range in
// PsNumber.MinMax.
void DlgPsEditorOpen(SessionContext* s, PropSheetItem* item);
// The choice a value names in any case, in the choice's own spelling; the value itself when it
// names none of the property's choices (or the property has none).
const char* PropChoiceSpelled(const PropSheetItem* item, const char* value);
