// The Find and Change dialogs: the opener fills the form from the find parameters of the edit at
// the head of the task list; the commit turns the fields into a FIND or CHANGE command line and
// runs it on that edit. Every check of the operands belongs to the command itself.
#include "dialogs/findchange.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "editcmd/findparms.h"

// The form's fields from the edit's FindParms; prefix is "Find." or "Change.".
static void FieldsFill(SessionContext* s, EditRecord* e, const char* prefix, int change) {
    FindParms* fp = FindParmsOf(e);
    auto put = [&](const char* field, const char* value) {
        std::string name = std::string(prefix) + field;
        VarPut(s, name.c_str(), value);
    };
    // The strings of an EBCDIC file are held in the file's code: the form shows them as typed.
    auto shown = [&](const char* text, int hex, int picture) {
        std::string t = text;
        if (!hex && !picture && EditIsEbcdic(e) && !t.empty()) FindTextFromEbcdic(e, &t[0], static_cast<int>(t.size()));
        return t;
    };
    char number[16];
    put("FindStr", shown(fp->Str1, fp->Str1Hex, fp->Str1Picture).c_str());
    if (change) put("ChangeStr", shown(fp->Str2, fp->Str2Hex, fp->Str2Picture).c_str());
    snprintf(number, sizeof number, "%d", (int)fp->ColStart);
    put("ColStart", fp->ColStart ? number : "");
    snprintf(number, sizeof number, "%d", (int)fp->ColEnd);
    put("ColEnd", fp->ColEnd ? number : "");
    put("LblStart", fp->Label1);
    put("LblEnd", fp->Label2);
    put("Mask", fp->LineFilter == FILTER_X ? "ExcludedLines" : fp->LineFilter == FILTER_NX ? "NonExcludedLines" : "AnyLine");
    static const char* const kScope[] = {"FIRST", "LAST", "PREV", "NEXT", "ALL"};
    if (fp->Occurrence >= OCC_FIRST && fp->Occurrence <= OCC_ALL) put("Scope", kScope[fp->Occurrence]);
    switch (fp->Constraint) {
    case CONSTR_NONE: put("Constrain", "NONE"); break;
    case CONSTR_EOL: put("Constrain", "EOL"); break;
    case CONSTR_PREFIX: put("Constrain", "PREFIX"); break;
    case CONSTR_SUFFIX: put("Constrain", "SUFFIX"); break;
    case CONSTR_WORD: put("Constrain", "WORD"); break;
    default: break;  // ANNOTATION, DUPLINES: not offered, the field keeps what it held
    }
    put("Exact", fp->Str1Exact ? "TRUE" : "FALSE");
}

static int IsQuote(char c) { return c == '\'' || c == '"'; }

// A quoted form typed whole: the quote at open is closed by the text's last character, or never
// closed. Text after a closing quote would reach the command line as further operands, or as a
// further command after a ';', so such a text is no quoted form.
static int QuotedWhole(const char* text, size_t open) {
    const char* close = strchr(text + open + 1, text[open]);
    return !close || close[1] == '\0';
}

// Appends a search (search 1) or change string in the form the command parser reads. A string that
// holds both quote kinds cannot be enclosed in either: -1, nothing appended.
static int StringAppend(std::string& out, const char* text, int search, int change, int exact) {
    int single = strchr(text, '\'') != nullptr, dbl = strchr(text, '"') != nullptr;
    char c0 = AsciiUpper(text[0]);
    int typed = IsQuote(text[1]) && (c0 == 'P' || (c0 == 'X' && (change || !search))) && QuotedWhole(text, 1);
    const char* c = (search && exact) ? "C" : "";
    if (typed) {
        out += text;  // a picture or hexadecimal string, as typed
    } else if (IsQuote(text[0]) && QuotedWhole(text, 0)) {
        out += c;
        out += text;  // already quoted, as typed
    } else if (single && dbl) {
        return -1;
    } else {
        char q = single ? '"' : '\'';
        out += c;
        out += q;
        out += text;
        out += q;
    }
    return 0;
}

int FindDlgCommandCompose(SessionContext* s, int change, char* out, size_t size) {
    const char* prefix = change ? "Change." : "Find.";
    auto get = [&](const char* field) {
        std::string name = std::string(prefix) + field;
        return std::string(VarGet(s, name.c_str()));
    };
    std::string cmd = change ? "CHANGE " : "FIND ";
    int exact = get("Exact") == "TRUE";
    std::string findStr = get("FindStr");
    if (change && findStr.empty()) {
        // The change string must never be taken for the search string.
        MsgShow(s, "", "CHANGE needs a Find string: the Find field is empty.");
        return -1;
    }
    if (!findStr.empty() && StringAppend(cmd, findStr.c_str(), 1, change, exact) != 0) {
        MsgShowF(s, "", "The Find string holds both quote kinds (' and \") and cannot be enclosed in quotes:\n\n%s",
                 findStr.c_str());
        return -1;
    }
    if (change) {
        std::string changeStr = get("ChangeStr");
        // An empty Change field changes the hits to nothing.
        if (changeStr.empty()) cmd += "''";
        else if (StringAppend(cmd, changeStr.c_str(), 0, 1, 0) != 0) {
            MsgShowF(s, "", "The Change string holds both quote kinds (' and \") and cannot be enclosed in quotes:\n\n%s",
                     changeStr.c_str());
            return -1;
        }
    }
    for (const char* field : {"ColStart", "ColEnd", "LblStart", "LblEnd"}) {
        std::string v = get(field);
        if (!v.empty()) cmd += " " + v;
    }
    std::string mask = get("Mask");
    if (mask.compare(0, 8, "Excluded") == 0) cmd += " X";
    else if (mask.compare(0, 11, "NonExcluded") == 0) cmd += " NX";
    std::string scope = get("Scope");
    if (!scope.empty()) cmd += " " + scope;
    std::string constrain = get("Constrain");
    if (!constrain.empty() && constrain != "NONE") cmd += " " + constrain;

    size_t limit = change ? CHANGE_DLG_CMD_MAX : FIND_DLG_CMD_MAX;
    if (cmd.size() > limit || cmd.size() >= size) {
        MsgShowF(s, "", "%s command from the dialog is longer than %d characters; shorten its fields.",
                 change ? "CHANGE" : "FIND", (int)limit);
        return -1;
    }
    memcpy(out, cmd.c_str(), cmd.size() + 1);
    return 0;
}

static void Commit(SessionContext* s, int change) {
    char cmd[CHANGE_DLG_CMD_MAX + 1];
    int rc = FindDlgCommandCompose(s, change, cmd, sizeof cmd);
    TaskPop(s);
    if (rc == 0 && EditOfTopTask(s)) CallPcmdExecute(s, cmd);
}

void DlgFindCommit(SessionContext* s) { Commit(s, 0); }
void DlgChangeCommit(SessionContext* s) { Commit(s, 1); }

static void Open(SessionContext* s, int change) {
    EditRecord* e = EditOfTopTask(s);
    if (!e && Edition().findDialogsNeedEdit) {
        DialogEditNeeded(s, kDialectShared, change ? "DLGCHANGE5" : "DLGFIND5", change ? "CHANGE" : "FIND");
        return;
    }
    if (e) FieldsFill(s, e, change ? "Change." : "Find.", change);
    DialogOpen(s, change ? "change" : "find", change ? DlgChangeCommit : DlgFindCommit);
}

void DlgFindOpen(SessionContext* s) { Open(s, 0); }
void DlgChangeOpen(SessionContext* s) { Open(s, 1); }
