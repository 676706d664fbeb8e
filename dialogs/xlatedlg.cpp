// The translate table dialogs: XLATETBLEDIT lists the codes of table ZXLATETBLEDIT (1 to 4) with
// their translations; XLATECODE, opened only while a table is being edited, changes one code, in
// memory at once and in the user's table file.
#include "dialogs/xlatedlg.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

// What each editable table converts, and what its list and code fields show.
struct XlateEditTable {
    const char* title;
    const char* charsetIn;
    const char* charsetOut;
    int firstCode;          // the first code listed
    const char* codeRange;  // the range of the output code
};

const XlateEditTable kTables[XLATE_EDIT_TABLES] = {
    {"EBCDIC to ASCII-ISO8859", "EBCDIC", "ASCII-ISO8859", 64, "32,255"},
    {"ASCII-ISO8859 to EBCDIC", "ASCII-ISO8859", "EBCDIC", 32, "64,255"},
    {"EBCDIC to ASCII-IBMPC", "EBCDIC", "ASCII-IBMPC", 64, "32,255"},
    {"ASCII-IBMPC to EBCDIC", "ASCII-IBMPC", "EBCDIC", 32, "64,255"},
};

const char kArrow[] = "-->";

// The table being edited (ZXLATETBLEDIT), or null when the number is not that of an editable table.
const XlateEditTable* EditTable(SessionContext* s, int* n) {
    *n = (int)VarGetInt(s, "ZXLATETBLEDIT");
    return *n >= 1 && *n <= XLATE_EDIT_TABLES ? &kTables[*n - 1] : nullptr;
}

// A code or translation typed in a field: blanks around one to three decimal digits, 0 to 255.
// -1 for anything else.
int CodeValue(const char* text) {
    while (*text == ' ') text++;
    int value = 0, digits = 0;
    for (; *text >= '0' && *text <= '9'; text++, digits++) value = value * 10 + (*text - '0');
    while (*text == ' ') text++;
    if (*text || digits == 0 || digits > 3 || value > 255) return -1;
    return value;
}

// "x" and two hexadecimal digits.
void HexField(SessionContext* s, const char* var, int value) {
    char hex[3], text[4];
    XlateByteToHex((uint8_t)value, hex);
    snprintf(text, sizeof text, "x%s", hex);
    VarPut(s, var, text);
}

void DecField(SessionContext* s, const char* var, int value) {
    char text[8];
    snprintf(text, sizeof text, "%03d", value);
    VarPut(s, var, text);
}

// Shows the list again after a refusal: a passing task on top, popped, re-activates it.
void ListAgain(SessionContext* s, const char* message) {
    MsgShow(s, "", message);
    TaskNew(s, "dialog", "dummy");
    TaskPop(s);
}

}  // namespace

int XlateEditOpen(SessionContext* s) {
    for (DListNode* n = s->taskList.head; n; n = n->next)
        if (reinterpret_cast<TaskNode*>(n)->kind == TASK_EDIT) return 1;
    return 0;
}

int XlateCodeFieldsFromRow(SessionContext* s, const char* row) {
    const char* arrow = strstr(row, kArrow);
    int code = (int)strtol(row, nullptr, 10);
    int out = arrow ? (int)strtol(arrow + strlen(kArrow), nullptr, 10) : -1;
    if (!arrow || code < 0 || code > 255 || out < 0 || out > 255) return -1;
    DecField(s, "XlateCode.CodeIn", code);
    HexField(s, "XlateCode.CodeInHex", code);
    DecField(s, "XlateCode.CodeOut", out);
    HexField(s, "XlateCode.CodeOutHex", out);
    return 0;
}

void DlgXlateTblEditOpen(SessionContext* s) {
    int n;
    const XlateEditTable* t = EditTable(s, &n);
    if (!t) {
        MsgShowF(s, "", "Unknown Translate Table:  %d", n);
        return;
    }
    char title[96];
    snprintf(title, sizeof title, "Translate Table for %s", t->title);
    VarPut(s, "ZXLATETBLEDIT.TITLE", title);
    uint8_t* table = XlateTblGet(n);
    // A table that cannot be loaded holds no translations; listing it and writing it back would
    // replace the user's file with nonsense, so it is not edited (the loader has said why).
    if (!XlateTblLoaded(n) && XlateTblLoad(s, table, n) != 0) {
        MsgShowF(s, "", "Unable to Edit Translate Table:  %d", n);
        return;
    }
    std::vector<std::string> rows;
    for (int code = t->firstCode; code < XLATE_TABLE_SIZE; code++) {
        char codeHex[3], outHex[3], row[64];
        XlateByteToHex((uint8_t)code, codeHex);
        XlateByteToHex(table[code], outHex);
        snprintf(row, sizeof row, "%03d %s %03d  (x%s %s x%s)", code, kArrow, table[code], codeHex, kArrow, outHex);
        rows.push_back(row);
    }
    assert(static_cast<int>(rows.size()) == XLATE_TABLE_SIZE - t->firstCode);
    ListRowsPut(s, "XlateTblEdit.LIST", rows);
    VarPut(s, "XlateTblEdit.LIST.Top", "0");
    VarPut(s, "XlateTblEdit.LIST.REPLY.0", "0");
    VarPut(s, "XlateTblEdit.Popup.Reply", "");
    DialogOpen(s, "XlateTblEdit", DlgXlateTblEditCommit);
}

int XlateVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    if (XlateEditOpen(s)) {
        f.dialect->say(s, "", "Not allowed to alter translate tables when Edit is active.");
        return LIST_STOP;
    }
    if (XlateCodeFieldsFromRow(s, row.text.c_str()) != 0) {
        const MsgForm& bad = *static_cast<const MsgForm*>(f.context);
        DialectSayF(*f.dialect, s, bad.id, bad.text, row.text.c_str());
        return LIST_STOP;
    }
    CallPcmdExecute(s, "DIALOG XLATECODE");
    return LIST_NEXT;
}

void DlgXlateTblEditCommit(SessionContext* s) {
    static const char kSelect[] = "You must select an entry before applying verb.";
    static const ListVerb kVerbs[] = {{'E', XlateVerbEdit, kSelect, DLG_AGAIN_PANEL}, {}};
    static const MsgForm kBadRow = {"", kSelect};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "XLATETBLEDIT", .verbs = kVerbs,
        .stopWay = DLG_AGAIN_PANEL, .context = &kBadRow};
    // Whatever the verb, the one row selected goes to XLATECODE.
    DialogAnswer a = DialogAnswerOfReplies(s, "XlateTblEdit", "XlateTblEdit.LIST");
    if (a.rows.size() > 1) return ListAgain(s, "Only allowed to select one entry.");
    a.verb = "E";
    for (DialogAnswerRow& row : a.rows) row.lcmd = a.verb;
    ListWalk(s, a, kForm);
}

void DlgXlateCodeOpen(SessionContext* s) {
    int n;
    if (const XlateEditTable* t = EditTable(s, &n)) {
        VarPut(s, "XlateCode.CharsetIn", t->charsetIn);
        VarPut(s, "XlateCode.CharsetOut", t->charsetOut);
        VarPut(s, "XlateCode.CodeRange", t->codeRange);
    }
    DialogOpen(s, "XlateCode", DlgXlateCodeCommit);
}

void DlgXlateCodeCommit(SessionContext* s) {
    int n;
    const XlateEditTable* t = EditTable(s, &n);
    uint8_t* table = t ? XlateTblGet(n) : nullptr;
    if (!table || !XlateTblLoaded(n)) {
        MsgShowF(s, "", "Unknown Translate Table:  %d", n);
        TaskPop(s);
        return;
    }
    const int code = CodeValue(VarGet(s, "XlateCode.CodeIn"));
    if (code < 0) {
        MsgShowF(s, "", "Code must be a number from 0 to 255:  %s", VarGet(s, "XlateCode.CodeIn"));
        TaskPop(s);
        return;
    }
    const int out = CodeValue(VarGet(s, "XlateCode.CodeOut"));
    if (out < 0) {
        // Nothing is written; the dialog comes back with what was typed.
        MsgShowF(s, "", "Translation must be a number from 0 to 255:  %s", VarGet(s, "XlateCode.CodeOut"));
        TaskFreeTop(s);
        UiCommandPost(s, "DIALOG XLATECODE");
        return;
    }

    char name[32], path[VYN_PATH_MAX];
    snprintf(name, sizeof name, "VynXlateTbl%d.txt", n);
    if (PathJoin(path, sizeof path, s->userOptionsDir, name) != 0) {
        MsgShowF(s, "", "Unable to open for write:\n\n%s", name);
        TaskPop(s);
        return;
    }
    // The changed table is written first; the table in use changes only once its file is complete.
    uint8_t changed[XLATE_TABLE_SIZE];
    memcpy(changed, table, sizeof changed);
    changed[code] = (uint8_t)out;
    int rc = XlateTblFileWrite(s, changed, path);
    if (rc == -1) MsgShowF(s, "", "Unable to open for write:\n\n%s", path);
    else if (rc != 0) MsgShowF(s, "", "Unable to write:\n\n%s", path);
    else {
        table[code] = (uint8_t)out;
        MsgShowF(s, "", "Translate Table updated:\n\n%s", path);
    }
    TaskPop(s);
}

// ---------------------------------------------------------------------------------------------
// The code dialog of the translate tables, opened only while one of the tables is being edited.

void XlateCodeOpenInEditing(SessionContext* s, const DialogDialect& d) {
    const long n = VarGetInt(s, "ZXLATETBLEDIT");
    if (n < 1 || n > XLATE_EDIT_TABLES) {
        DialectSayF(d, s, "", "No translate table is being edited: open one with XLATETBLEDIT 1 to %d and choose a code.",
                    XLATE_EDIT_TABLES);
        return;
    }
    DlgXlateCodeOpen(s);
}
