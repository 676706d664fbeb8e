// One reading of a dialog definition file into the shared record, for either dialect: the file
// found along ZPATH.DIALOGS, its lines walked, the dialect's steps building the objects, and the
// checks at the end.
#pragma once
#include <cstddef>

#include "dialogs/dialogcheck.h"
#include "dialogs/dialogdef.h"

struct DialogReadForm;

// One reading: the definition being built and what the dialect's steps keep beside it.
struct DialogReading {
    SessionContext* s;
    const DialogReadForm* form;
    DialogDef* def;   // made at the DIALOG line, its name the one asked for, upper-cased
    DialogObj* obj;   // the object open, or null
    int fieldNumber;  // the input fields numbered so far, where the dialect numbers them
    const char* name; // the dialog as its refusals name it
    int state;        // where the walk of the lines stands
};

// A dialect's reading. Its lines are walked alike: a DIALOG item and its header properties up to
// '}', then OBJ items, each with its properties up to its '}'; blanks and '{' between items are
// skipped and "//" ends a line. The form names the keywords, words the refusals, and gives the
// steps (each 0, or nonzero after its refusal), the checks at the end and how the file is found.
struct DialogReadForm {
    const DialogKeyword* headerKeys;
    const DialogKeyword* objectKeys;
    const char* expectObject;  // a line that is no object: %s the dialog name, then the line
    int quoteWholeLine;        // the DIALOG and OBJECT refusals quote the line as read (else from its first item)
    void (*say)(SessionContext* s, const char* msgId, const char* format, ...);  // the message display
    int (*header)(DialogReading& r, int code, const char* value);
    int (*property)(DialogReading& r, int code, const char* value);
    int (*objectClose)(DialogReading& r);
    const DialogCheckRow* checks;
    const char* noDialog;  // a file without a DIALOG line: %s the dialog, then an empty text (null: nothing said)
    size_t nameMax;  // a longer name is not found
    void (*sayNotFound)(SessionContext* s, const char* msgId, const char* text);
    int crEnds;      // a carriage return ends a line as a line feed does
    size_t titleSize;  // the bytes a TITLE keeps, its end included (0: the record's whole field)
};

// The header keywords' codes: TITLE, and COMMIT_MACRO where the dialect has it.
enum { DLGHDR_TITLE = 1, DLGHDR_COMMIT_MACRO };
// The header step both dialects take: TITLE cut to the form's titleSize, COMMIT_MACRO cut to its
// field; 0.
int DialogHeaderSet(DialogReading& r, int code, const char* value);

// An object's LABEL made an object of its own as the object is closed: a STATIC of its text
// appended to objects where the object stands (on the row its ROW's &-value gives too), and the
// object moved right of it; a check box keeps its place, 3 cells wide, with its label on its right.
// 0, or 1 after the refusal of a label beside an object whose COL or WIDTH is read when the dialog
// is shown (said by say, naming the label; the label left with the object).
int DialogLabelSplit(SessionContext* s, void (*say)(SessionContext* s, const char* msgId, const char* format, ...),
                     const char* dialogName, DialogObj* o, DList* objects);

// Reads the definition of the dialog name: the definition (its objects in the order they were
// closed), or null after the messages, with what was built freed.
DialogDef* DialogDefReadAs(SessionContext* s, const DialogReadForm& form, const char* name);
