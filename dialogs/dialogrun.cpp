// The window-free steps of showing a dialog: run-time values, layout, font choice, the result of
// a run, and the texts and reply variables the dialog procedure reads and writes.
#include <cctype>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/dialogshown.h"

// Takes a dialog from its name to a definition ready to show, then turns what its window reports
// into variables and a run result. DialogPrepare reads the definition, DialogResolve fills in
// values held in variables and bounds them, and DialogLayout multiplies those bounded cells into
// units, so the three keep that order. The definition carries the state of a run: storing a reply
// may set its cancelled flag, a pushed button its help flag, and DialogRunResult reads them at the
// end. The text helpers between cut to the caller's buffer, whose size must be at least 1.
static int IsOneOf(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (strcmp(name, n) == 0) return 1;
    return 0;
}

static int IsPropSheetDialog(const char* name) {
    return IsOneOf(name, {"PROPSHEET", "PSBOOL", "PSCHOICE", "PSNUMBER", "PSSTRING"});
}

// The width of a LIST whose WIDTH is ZFULLWIDTH: its longest row plus 3, within 40..100.
static int ListWidth(SessionContext* s, const DialogObj* o) {
    const int rows = DialogListCountOf(s, o->var);
    if (rows == 0) return 40;
    size_t longest = 0;
    for (int i = 1; i <= rows; i++) {
        const size_t n = DialogListEntryOf(s, o->var, i).size();
        if (n > longest) longest = n;
    }
    // A longest row of 50 gives 53; one of 20 gives 23 and is raised to 40; one of 120 gives 123
    // and is cut to 100.
    long w = (long)longest + 3;
    if (w < 40) w = 40;
    if (w > 100) w = 100;
    return (int)w;
}

static void ColorRefused(SessionContext* s, const char* dialogName, int bad, int32_t bg) {
    const char* why = "FG color must be different than BG color.";
    // Only one reason is told. With the FG bit set, a background above 15 takes the wording; the
    // text about equal colors is left for a fault with neither bit.
    if (bad & DLGCOLOR_FG) why = bg > 15 ? "BG color must be in range 0..15." : "FG color must be in range 0..15.";
    else if (bad & DLGCOLOR_BG) why = "BG color must be in range 0..15.";
    MsgShowF(s, "", "Dialog %s,  %s\n\nDefault color set to BLACK text on WHITE background.", dialogName, why);
}

// A WIDTH of ZFULLWIDTH is a list's widest row, or 80 columns.
static int32_t WidthOf(SessionContext* s, const DialogObj* o) {
    // ZFULLWIDTH is matched as the variable's name, in either case, and its value is not read.
    if (_stricmp(o->widthVar, "ZFULLWIDTH") == 0) return o->type == DLGOBJ_LIST ? ListWidth(s, o) : 80;
    return DialogNumber(VarGet(s, o->widthVar));
}

// The closing 1 has the color read before the name, so a color refusal is shown before one about a
// long name.
static const DialogShownForm kShownShared = {MsgShowF, "Dialog %s: diagnostic name '%s' too long", ColorRefused, WidthOf, 1};

// Gives 0, or -1 at the first cell out of bounds; objects before it are already numbered and
// filled, those after it are untouched.
int DialogResolve(SessionContext* s, DialogDef* def) {
    int id = DLG_FIRST_ID;
    int number = 0;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        o->controlId = id++;
        number++;
        if (o->type == DLGOBJ_LIST) {
            char countName[96];
            snprintf(countName, sizeof countName, "%s.0", o->var);
            // An empty or non-numeric count also reads as 0 here. The message does not stop the
            // dialog from being shown.
            if (strtol(VarGet(s, countName), nullptr, 10) == 0) MsgShow(s, "DLGC100", "List is empty.");
        }
        DialogObjShownRead(s, kShownShared, def->name, o);
        // Values read now cannot go below 0 or beyond the largest the layout holds.
        struct {
            // The array copies the four cells, so it has to be built after DialogObjShownRead has
            // put the variables' values in the object.
            int32_t value;
            const char* what;
        } cells[] = {{o->col, "column"}, {o->row, "row"}, {o->width, "width"}, {o->depth, "depth"}};
        for (const auto& c : cells) {
            // Zero passes. The message counts objects from 1 in list order, which is not the
            // control id.
            if (c.value < 0 || c.value > DLG_CELL_MAX) {
                MsgShowF(s, "", "Dialog %s: OBJECT %d %s invalid, %d", def->name, number, c.what, c.value);
                return -1;
            }
        }
    }
    return 0;
}

// A column is 4 units and a row 14. An object at column 5, row 2, width 10, depth 1 gets x 19, y
// 18, cx 40, cy 11; alone it makes right 58 and bottom 28, so the dialog is 65 by 36.
void DialogLayout(DialogDef* def) {
    int right = 0, bottom = 0;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        int x = 4 * (o->col - 1) + 3;
        int y = 14 * o->row - 10;
        int cx = 4 * o->width;
        int cy = 11 * o->depth;
        // What the object adds to the dialog's height, kept apart from cy, the control's own
        // height.
        int counted = 11 * o->depth;
        switch (o->type) {
        // Only one line counts: at depth 6 the control is 66 high but adds 11, so its depth does
        // not stretch the dialog.
        case DLGOBJ_CHOICE: counted = 11; break;
        case DLGOBJ_LIST:
            cy = 14 * o->depth + 1;
            counted = 14 * o->depth - 3;
            break;
        case DLGOBJ_SEPARATOR:
            cy = counted = 11;
            break;
        default: break;
        }
        // A separator takes its width from the dialog, so it must not help to decide that width.
        if (o->type != DLGOBJ_SEPARATOR && x + cx - 1 > right) right = x + cx - 1;
        if (y + counted - 1 > bottom) bottom = y + counted - 1;
        // These shifts come after the extents are taken, so they move the control without
        // enlarging the dialog.
        if (o->type == DLGOBJ_OUTPUT) y += 2;
        if (o->type == DLGOBJ_STATIC) x += 2, y += 2;
        if (o->type == DLGOBJ_SEPARATOR) x = 0;
        o->x = x;
        o->y = y;
        o->cx = cx;
        o->cy = cy;
    }
    def->width = right + 7;
    def->height = bottom + 8;
    // A second pass, because the dialog's width is known only once every object has been measured.
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->type == DLGOBJ_SEPARATOR) o->cx = def->width;
    }
}

DialogDef* DialogPrepare(SessionContext* s, const char* name) {
    char upper[64];
    StrCopyField(upper, name ? name : "");
    StrUpper(upper);
    DialogState* st = DialogStateGet(s);
    // Dropping the cached definition makes the read below start afresh, without the flags and
    // values of an earlier run.
    DialogDefUncache(s, upper);
    st->current = nullptr;
    DialogDef* def = DialogDefRead(s, upper);
    if (!def) return nullptr;
    // Set before the values are resolved, so it stays set when DialogResolve refuses one and null
    // is returned.
    st->current = def;
    if (DialogResolve(s, def) != 0) return nullptr;
    DialogLayout(def);
    return def;
}

void DialogFontChoose(SessionContext* s, char* face, size_t faceSize, int* size) {
    StrCopyField(face, faceSize, "Courier");
    *size = 10;
    const char* spec = VarGet(s, "ZFONT.DIALOG");
    if (*spec) {
        // Weight and charset are split off only because FontSpecSplit delivers them; they are not
        // used further.
        char weight[32], charset[32];
        FontSpecSplit(spec, face, faceSize, size, weight, sizeof weight, charset, sizeof charset);
    }
    // A face outside these four is taken one size smaller, whether the size came from the variable
    // or the default: 10 becomes 9.
    if (_stricmp(face, "Courier") != 0 && _stricmp(face, "Fixedsys") != 0 && _stricmp(face, "IBM3270") != 0 &&
        _stricmp(face, "Terminal") != 0)
        *size -= 1;
}

// Null when the session has no dialog state, no current definition, or no window recorded in it.
HWND DialogWindowShown(SessionContext* s) {
    DialogState* st = static_cast<DialogState*>(s->dialogState);
    return st && st->current ? st->current->window : nullptr;
}

// The order decides: failure first, then help, then RETURN, and cancelled only when none of these
// holds.
int DialogRunResult(SessionContext* s, DialogDef* def, int failed) {
    char name[32];
    // Copied because the definition is uncached by this name on failure.
    StrCopyField(name, def->name);
    if (failed) {
        MsgShowF(s, "", "DialogBoxIndirect failed for dialog %s", name);
        DialogDefUncache(s, name);
        return DLGRUN_FAILED;
    }
    // The flags are taken out before any command runs, so nothing below reads def again.
    uint32_t cancelled = def->cancelled, help = def->helpRequested, ret = def->returnRequested;
    if (help) {
        if (strcmp(name, "MENUNEW") == 0) return DLGRUN_OK;
        CallPcmdExecute(s, "HELP");
        if (IsPropSheetDialog(name)) TaskFreeTop(s);
        else TaskPop(s);
        return DLGRUN_HELP;
    }
    if (ret) {
        // A property sheet dialog does not get RETURN posted; the user is asked to repeat it.
        if (IsPropSheetDialog(name)) MsgShow(s, "", "Apply RETURN again after this dialog terminates.");
        else PostedCommandSend(s, "RETURN");
        return DLGRUN_RETURN;
    }
    return cancelled ? DLGRUN_CANCEL : DLGRUN_OK;
}

// ---------------------------------------------------------------------------------------------
// Texts.

void DialogCaption(SessionContext* s, const DialogDef* def, char* out, size_t size) {
    out[0] = '\0';
    if (!def->title[0]) return;
    const char* text = def->title;
    // A title starting with '&' names a variable; the caption is then its value, still with the
    // prefix.
    if (text[0] == '&') {
        char var[DLG_TITLE_MAX + 40];
        DialogRefVarName(def->name, text, var, sizeof var);
        text = VarGet(s, var);
    }
    snprintf(out, size, "VYN  %s", text);
}

const char* DialogButtonText(SessionContext* s, const DialogObj* obj) {
    const char* t = obj->text ? obj->text : "";
    // Only &Z names are variables: "&ZNAME" gives the value of ZNAME, while "&Save" comes back
    // with its ampersand. The caller does not own the text returned.
    if (t[0] == '&' && (t[1] == 'Z' || t[1] == 'z')) return VarGet(s, t + 1);
    return t;
}

void DialogStripAmpersand(const char* text, char* out, size_t size) {
    StrCopyField(out, size, text[0] == '&' ? text + 1 : text);
}

// Windows controls take a single '&' as the mark of an access key, so a literal one has to be
// doubled.
void DialogAmpersandDouble(const char* text, char* out, size_t size) {
    size_t o = 0;
    for (const char* p = text; *p && o + 1 < size; p++) {
        if (*p == '&') {
            // A pair is written whole or not at all: "ab&c" into 4 bytes gives "ab".
            if (o + 2 >= size) break;
            out[o++] = '&';
        }
        out[o++] = *p;
    }
    out[o] = '\0';
}

static void ItemCopy(const char* from, size_t n, char* item, size_t size) {
    if (n >= size) n = size - 1;
    memcpy(item, from, n);
    item[n] = '\0';
}

// Gives 1 with the next item, or 0 at the end of the list. Quotes let an item hold commas: "A,
// B",C yields A, B and then C.
int DialogChoiceNext(const char** cursor, char* item, size_t size) {
    const char* p = *cursor;
    while (*p == ',' || *p == ' ') p++;
    if (!*p) {
        *cursor = p;
        return 0;
    }
    if (*p == '"' || *p == '\'') {
        // The closing quote must be the same character as the opening one; without it the item
        // takes the rest of the list.
        const char* end = strchr(p + 1, *p);
        if (!end) end = p + strlen(p);
        ItemCopy(p + 1, (size_t)(end - p - 1), item, size);
        *cursor = *end ? end + 1 : end;
        return 1;
    }
    // An unquoted item runs to the comma and keeps the blanks before it.
    size_t n = strcspn(p, ",");
    ItemCopy(p, n, item, size);
    *cursor = p + n;
    return 1;
}

// Unlike DialogChoiceNext, quotes are ordinary characters here, so a comma inside them still
// splits the item.
int DialogPopupNext(const char** cursor, char* item, size_t size) {
    const char* p = *cursor;
    while (*p == ',' || *p == ' ') p++;
    if (!*p) {
        *cursor = p;
        return 0;
    }
    size_t n = strcspn(p, ",");
    ItemCopy(p, n, item, size);
    *cursor = p + n;
    return 1;
}

// Gives -1 for a list without items, and 0 when nothing matches, so the first item is selected.
int DialogChoiceSelected(const char* choices, const char* value, int* count) {
    int index = 0, selected = -1;
    char item[DLG_REPLY_MAX + 1];
    for (const char* p = choices; DialogChoiceNext(&p, item, sizeof item);) {
        // Empty quoted items take no index, so callers must skip them too when they fill a
        // control.
        if (!item[0]) continue;
        // The last of equal items wins: for "A,B,A" and value "A" the result is 2.
        if (strcmp(item, value) == 0) selected = index;
        index++;
    }
    if (count) *count = index;
    if (index == 0) return -1;
    return selected < 0 ? 0 : selected;
}

int DialogListPageTop(int oldTop, int rowCount, int page, int down) {
    if (page < 1) page = 1;
    if (!down) return oldTop > page ? oldTop - page : 0;
    int top = oldTop + page;
    // The last page stays full: 100 rows, page 20, top 70 gives 80 rather than 90. With 5 rows the
    // result is negative and becomes 0.
    if (rowCount - top < page) top = rowCount - page;
    return top < 0 ? 0 : top;
}

// ---------------------------------------------------------------------------------------------
// Replies.

int DialogFieldFault(const DialogObj* o, const char* text) {
    // Tested before the number check, so an optional number may be left empty.
    if (!text[0]) return o->required ? DLGFIELD_REQUIRED : DLGFIELD_OK;
    if (o->type != DLGOBJ_NUMBER) return DLGFIELD_OK;
    int64_t v = 0;
    if (!DialogDigitsParse(text, &v)) return DLGFIELD_NOT_INTEGER;
    // A range of 0 to 0 counts as none given, so any integer passes.
    const bool ranged = o->rangeMin != 0 || o->rangeMax != 0;
    return ranged && (v < o->rangeMin || v > o->rangeMax) ? DLGFIELD_RANGE : DLGFIELD_OK;
}

// The 0 says the formats take no field text; setting it would need a further %s after the name in
// the integer and range formats.
static const DialogFieldWords kFieldWords = {"Runtime error, field '%s', must be specified",
                                             "Runtime error, field '%s', must be an integer",
                                             "Runtime error, field '%s', must be an integer between %d and %d", 0,
                                             MsgShow};

// Gives 1 to stop the walk over the fields, 0 to go on. A refused text leaves the field's variable
// as it was.
int DialogFieldReplyStore(SessionContext* s, DialogDef* def, DialogObj* obj, const char* text) {
    const int fault = DialogFieldAnswer(s, kFieldWords, obj, text);
    if (fault == DLGFIELD_OK) return 0;
    def->cancelled = 1;
    // After a text that is no number the walk goes on; the dialog is cancelled once it ends.
    return fault == DLGFIELD_NOT_INTEGER ? 0 : 1;
}

// Entries are numbered from 1. Those above count left by an earlier, longer reply are not cleared
// here, so readers must go by the count in Reply.0.
void DialogListReplyStore(SessionContext* s, const DialogObj* obj, const char* const* rows, int count, int top) {
    char name[96];
    snprintf(name, sizeof name, "%s.Reply.0", obj->var);
    VarPutInt(s, name, count);
    for (int i = 0; i < count; i++) {
        snprintf(name, sizeof name, "%s.Reply.%d", obj->var, i + 1);
        VarPut(s, name, rows[i]);
    }
    // One variable serves all lists, so the last list stored decides it.
    VarPutInt(s, "ZLISTTOPINDEX", top);
}

void DialogBtnPushedSet(SessionContext* s, DialogDef* def, const char* windowText, int checkHelp) {
    char text[DLG_REPLY_MAX + 1];
    DialogStripAmpersand(windowText, text, sizeof text);
    char var[64];
    snprintf(var, sizeof var, "%s.BtnPushed", def->name);
    VarPut(s, var, text);
    // The compare is case-sensitive and follows the strip, so "&Help" counts and "HELP" does not.
    if (checkHelp && strcmp(text, "Help") == 0) def->helpRequested = 1;
}

int DialogPfKeyAction(SessionContext* s, const char* value) {
    char up[256];
    StrCopyField(up, value);
    StrUpper(up);
    if (strcmp(up, "CANCEL") == 0 || strcmp(up, "END") == 0) return DLG_PF_CANCEL;
    if (strcmp(up, "HELP") == 0) return DLG_PF_HELP;
    if (strcmp(up, "RETURN") == 0) return DLG_PF_RETURN;
    // Room for the longest command kept, 255 characters, with the words around it.
    char text[320];
    snprintf(text, sizeof text, "Command '%s' has no meaning in dialog.", up);
    UiMessageBox(s, text, "VYN Message", UI_BOX_OK);
    return DLG_PF_NONE;
}

int DialogEnterIsRightCtrl(SessionContext* s) {
    // The session's own key name goes before the variable; with both empty, RightCtrl is assumed
    // and the answer is 1.
    const char* name = s->enterKeyName[0] ? s->enterKeyName : VarGet(s, "ZENTER.KEY.3270");
    if (!*name) name = "RightCtrl";
    return _stricmp(name, "RightCtrl") == 0;
}
