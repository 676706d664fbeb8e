// VYNSERVICE: the selectors that let a macro drive the editor, and the QUERY and SET selectors on
// the top task. Every refusal here is a message and the macro goes on; only a call without
// arguments stops it.
#include "macro/service.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/datetime.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/history.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/lineprim.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editstate.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/selection.h"
#include "edit/undo.h"
#include "macro/macrorun.h"
#include "macro/macrovar.h"
#include "filelist/flist.h"

// The longest answer in characters, without the closing zero; VynServiceRoute adds one for it.
static const size_t kMax = 1023;
// Given as the answer itself, not shown as a message, so a macro can compare against it.
// LINE_LABEL also gives it when the line number is missing or names no data line.
static const char* kNoTask = "NO TASK ACTIVE";

static std::string Cut(const std::string& text) { return text.size() > kMax ? text.substr(0, kMax) : text; }

// The line shown on the cursor row, else the line on the first row.
static LineRecord* CursorLine(EditRecord* e) {
    // Rows count from 1 and the frame from 0, so row 5 is frame[4]. The result can still be null
    // when the first row holds no line, and callers must test for that.
    if (e->cursorRow >= 1 && e->cursorRow <= EDIT_FRAME_ROWS && e->frame[e->cursorRow - 1])
        return e->frame[e->cursorRow - 1];
    return e->frame[0];
}

// Turns the call's arguments into texts, sends them through VynServiceRoute and copies the answer
// into the shared result buffer. The selector is upper-cased here, because VynServiceCallIn
// compares it case by case with upper-case names.
const char* VynService(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    int n = RtArgCount(call);
    if (n == 0) {
        RtError(r, call, "RUNTIME: one parm required: P1=service-selector, P2=optional, P3=optional");
        return nullptr;
    }
    // The limit of (size_t)-1 switches off the usual cut at 1023, so a long command line or value
    // arrives whole and an overlong selector is refused for its length instead of being shortened.
    std::string selector = RtText(r, frame, call, 0, (size_t)-1);
    if (r->errorCode || selector.empty()) return nullptr;
    std::string p2, p3;
    if (n > 1) p2 = RtText(r, frame, call, 1, (size_t)-1);
    if (n > 2) p3 = RtText(r, frame, call, 2, (size_t)-1);
    // Evaluating an argument can record an error, and the service must not act on texts that are
    // incomplete because of it.
    if (r->errorCode) return nullptr;
    // An argument that was not given goes on as null and one that is empty as "". VPUT depends on
    // the difference: it refuses the first and stores the second.
    std::string answer = VynServiceRoute(r->root->session, StrUpperCopy(selector.c_str()).c_str(),
                                         n > 1 ? p2.c_str() : nullptr, n > 2 ? p3.c_str() : nullptr);
    return RtAnswer(answer);
}

static bool Empty(const char* p) { return !p || !*p; }

// A macro may fill the key variables (VPUT) but never reads them or makes them persistent, and no
// key stays in them after a dialog.
static bool KeyVariable(const char* name) { return VarHoldsKey(name) != 0; }

static void KeyVarsClear(SessionContext* s) {
    // The variable is written only when it holds something, so names that are already empty cause
    // no VarPut.
    for (const char* k : g_varKeyNames)
        if (*VarGet(s, k)) VarPut(s, k, "");
}

std::string VynServiceRoute(SessionContext* s, const char* selector, const char* p2, const char* p3) {
    // Without a hook in g_ui the service runs directly. With one, the hook gets the call and a
    // buffer of 1024 bytes to fill.
    if (!g_ui.serviceCall) return VynServiceCall(s, selector, p2, p3);
    // Starts out empty, so a hook that writes nothing gives the answer "".
    char result[kMax + 1] = "";
    g_ui.serviceCall(s, selector, result, sizeof result, p2, p3);
    return result;
}

// The answer of a dialog a macro showed: no key stays in the key variables, and the dialog's task
// goes after an OK or a cancel.
static int MacroDialogAnswer(SessionContext* s, const char*, int result) {
    // Done before the result is looked at, so the key variables are emptied for every way a dialog
    // can end.
    KeyVarsClear(s);
    if (result == DLGRUN_OK || result == DLGRUN_CANCEL) {
        TaskNode* t = TaskTop(s);
        // The top task is popped only if it is a dialog, so another task that has come to the top
        // stays.
        if (t && t->kind == TASK_DIALOG) TaskPop(s);
    }
    return 0;
}

// The words and limits of the service as macros see it. The hooks own, dialogShow and
// commandAllowed are not set here; VynServiceCallIn tests each before using it, so a form may
// leave them out.
const VynServiceForm kVynServiceForm = {
    .message = MsgShow,
    .tooLong = {"", "'%.31s', selector too long"},
    .unsupported = {"", "'%s', is not supported."},
    .cmdMissing = {"", "CMD, requres one parameter"},
    .dialogMissing = {"", "DIALOG requires one parameter"},
    .vgetMissing = {"", "VGET requires one parameter"},
    .vputMissing = {"", "VPUT requires two parameters"},
    .vdeleteMissing = {"", "VDELETE requires one parameter"},
    .vpersistMissing = {"", "VPERSIST requires one parameter"},
    .macroSelector = 1,
    .sleepMissing = {"", "SLEEP requires one parameter"},
    .sleepTooShort = {"", "SLEEP duration must be greater than 0 milliseconds."},
    .sleepTooLong = {"", "SLEEP duration greater than 15000 milliseconds not allowed."},
    .sleepLeast = 1,
    .sleepMost = 15000,
};

// A refusal in the form's words and display; %s in its text takes the selector.
static std::string Refused(SessionContext* s, const VynServiceForm& f, const MsgForm& m, const char* selector = nullptr) {
    MsgFormShow(s, f.message, m, selector);
    return "";
}

std::string VynServiceCall(SessionContext* s, const char* selector, const char* p2, const char* p3) {
    return VynServiceCallIn(s, selector, p2, p3, kVynServiceForm);
}

// Tries the selectors one after another and leaves at the first match; a name that matches none
// falls through to the unsupported message. The form supplies the wording, the sleep limits and
// the optional hooks, so another caller can reuse the same selectors with its own rules.
std::string VynServiceCallIn(SessionContext* s, const char* selector, const char* p2, const char* p3,
                             const VynServiceForm& f) {
    // Comes before the form's own hook, which therefore never gets a selector of more than 31
    // characters.
    if (strlen(selector) > 31) return Refused(s, f, f.tooLong, selector);
    std::string sel = selector;
    if (f.own) {
        std::string answer;
        // A hook that returns nonzero has dealt with the selector, so a form can replace a
        // built-in one as well as add to them. On zero the answer is dropped and the search goes
        // on.
        if (f.own(s, selector, p2, p3, &answer)) return answer;
    }
    if (sel == "CMD") {
        std::string line = p2 ? p2 : "";
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // A parameter of nothing but blanks has been stripped to an empty line and counts as
        // missing. Leading blanks of a real command stay.
        if (line.empty()) return Refused(s, f, f.cmdMissing);
        // Recorded before the command runs, and also when commandAllowed then turns it down.
        if (VarIsTrue(s, "ZRECORDMACCMDS")) PcmdHistoryRecord(s, line.c_str());
        if (!f.commandAllowed || f.commandAllowed(s)) CallPcmdExecute(s, line.c_str());
        return "";
    }
    if (sel == "DIALOG") {
        if (Empty(p2)) return Refused(s, f, f.dialogMissing);
        // A form that shows dialogs itself gets the name and the answer is empty; DialogOpenWith
        // is then not used.
        if (f.dialogShow) {
            f.dialogShow(s, p2);
            return "";
        }
        // A dialog shown for an answer to come ends the service with no answer: the macro goes
        // on, and the answer is handled when it comes.
        switch (DialogOpenWith(s, p2, MacroDialogAnswer)) {
        case DLGRUN_SHOWN: return "";
        case DLGRUN_OK: return "OK";
        case DLGRUN_CANCEL: return "CANCEL";
        case DLGRUN_FAILED: return "ERROR";
        default: return "HELP";
        }
    }
    // Compares the given name with the initial macro for ISIMACRO and with the profile's Xmacro
    // for ISXMACRO, ignoring case. Without an edit on top or without a name the answer is FALSE.
    if (sel == "ISIMACRO" || sel == "ISXMACRO") {
        EditRecord* e = EditOfTopTask(s);
        if (Empty(p2) || !e) return "FALSE";
        bool initial = sel == "ISIMACRO";
        std::string name = VarGet(s, initial ? "ZFLIST.OPTION.IMACRO" : "ZFLIST.OPTION.XMACRO");
        // The session variable comes first, and the profile's macro counts only while that
        // variable is empty.
        if (name.empty() && e->profile) name = initial ? e->profile->Imacro : e->profile->Xmacro;
        return _stricmp(name.c_str(), p2) == 0 ? "TRUE" : "FALSE";
    }
    // With macroSelector off, MACRO runs on to the unsupported message like an unknown name. An
    // empty command is dropped without a message.
    if (sel == "MACRO" && f.macroSelector) {
        if (!Empty(p2)) PostedCommandSend(s, p2);  // a copy of its own: the macro's texts end first
        return "";
    }
    if (sel == "QUERY") return VynServiceQuery(s, p2, p3);
    if (sel == "SET") {
        VynServiceSet(s, p2, p3);
        return "";
    }
    if (sel == "SLEEP") {
        if (Empty(p2)) return Refused(s, f, f.sleepMissing);
        // A text that does not begin with a number gives 0, which under kVynServiceForm is refused
        // as too short. There 1 and 15000 are still accepted, 15001 is not.
        long ms = strtol(p2, nullptr, 10);
        if (ms > f.sleepMost) return Refused(s, f, f.sleepTooLong);
        if (ms < f.sleepLeast && f.sleepTooShort.text) return Refused(s, f, f.sleepTooShort);
        // Only a form without a too-short text gets here with a value under its least, and that
        // value is raised to the least. Sleep holds up the calling thread for the whole time.
        Sleep((DWORD)(ms < f.sleepLeast ? f.sleepLeast : ms));
        return "";
    }
    if (sel == "VGET") {
        if (Empty(p2)) return Refused(s, f, f.vgetMissing);
        // The 13 characters of the prefix are matched exactly, upper case included. Whatever
        // stands before the first digit is skipped, so "ZPCMDHISTORY.E12" reads entry 12, stored
        // at commandHistory[11].
        if (strncmp(p2, "ZPCMDHISTORY.", 13) == 0) {
            const char* d = p2 + 13;
            while (*d && !isdigit((unsigned char)*d)) d++;
            long k = isdigit((unsigned char)*d) ? strtol(d, nullptr, 10) : 0;
            // A name without digits leaves k at 0 and ends here with an empty answer, as do
            // numbers past VYN_HISTORY_ENTRIES and unused entries.
            if (k < 1 || k > VYN_HISTORY_ENTRIES || !s->commandHistory[k - 1]) return "";
            return Cut(s->commandHistory[k - 1]);
        }
        // Tested before VarGet, so the value of a key variable never gets into an answer.
        if (KeyVariable(p2)) {
            MsgShowF(s, "", "VGET, '%.64s' holds an encryption key: it is not given to macros.", p2);
            return "";
        }
        return Cut(VarGet(s, p2));
    }
    if (sel == "VPUT") {
        // Only a value that was not given is refused; an empty one is stored, which lets a macro
        // blank a variable.
        if (Empty(p2) || !p3) return Refused(s, f, f.vputMissing);
        VarPut(s, p2, p3);
        return "";
    }
    if (sel == "VDELETE") {
        if (Empty(p2)) return Refused(s, f, f.vdeleteMissing);
        VarDelete(s, p2);
        return "";
    }
    if (sel == "VPERSIST") {
        if (Empty(p2)) return Refused(s, f, f.vpersistMissing);
        if (KeyVariable(p2)) {
            MsgShowF(s, "", "VPERSIST, '%.64s' holds an encryption key: it is never saved.", p2);
        } else {
            // The variable is created first if need be, so that there is something to mark as
            // persistent.
            VarFindOrCreate(s, p2);
            VarSetPersistent(s, p2, 1);
        }
        return "";
    }
    return Refused(s, f, f.unsupported, selector);
}

// ---------------------------------------------------------------------------------------------
// QUERY

// The n-th data line (from 1) of the line list, or null.
static LineRecord* DataLine(EditRecord* e, long n) {
    if (n < 1) return nullptr;
    for (LineRecord* l = reinterpret_cast<LineRecord*>(e->lines.head); l; l = l->next)
        if (l->type == LINE_DATA && --n == 0) return l;
    return nullptr;
}

// The cursor line's length without trailing blanks of the file.
static int TrimmedLength(EditRecord* e, LineRecord* l) {
    // The blank depends on the file, so it is asked for here instead of being taken as ' '. A line
    // "AB" followed by two such blanks gives 2, and a null line gives 0.
    uint8_t pad = EditPadChar(e);
    int n = l ? l->textLength : 0;
    while (n > 0 && l->Text()[n - 1] == pad) n--;
    return n;
}

static std::string LineData(SessionContext* s, EditRecord* e, bool translate) {
    LineRecord* l = CursorLine(e);
    int n = TrimmedLength(e, l);
    // Also covers a null line, whose length is 0, so the line is not touched below without being
    // there.
    if (n == 0) return "";
    if (n > (int)kMax) {
        n = (int)kMax;
        // The macro still gets the first 1023 characters; the message only tells that the rest is
        // cut off.
        MsgShowF(s, "", "VYNservice: max length allowed for QUERY result is %d characters", (int)kMax);
    }
    std::string out(reinterpret_cast<const char*>(l->Text()), (size_t)n);
    if (translate && e->profile && FileProfIsEbcdic(e->profile)) {
        // The translation works in place on the copy, and the line in the edit keeps its bytes.
        // VynServiceSetLine uses XlateBuf2 and XlateBuf4 for the way back.
        uint8_t* p = reinterpret_cast<uint8_t*>(&out[0]);
        if (e->profile->CharsetDisplay == CHARSET_ISO8859) XlateBuf1(s, p, p, n);
        if (e->profile->CharsetDisplay == CHARSET_IBMPC) XlateBuf3(s, p, p, n);
    }
    return out;
}

// The selectors, in the order they are searched.
static const char* const kQuery[] = {
    "BOUNDS_LEFT", "BOUNDS_RIGHT", "CAPS", "CHARSET", "CHARSET_FILE", "CHARSET_DISPLAY", "COL_NUMBER", "COLS",
    "CONTEXT", "CURSOR_ROW", "DATE", "EDITION", "ENVVAR", "FILEMODIFIED", "FILESPEC", "FIND_STRING_COUNT",
    "FIND_LINE_COUNT", "FONT_FACE", "FONT_SIZE", "HEX_CODE", "IN_ROOT_DIRECTORY", "LAST_LINE_NUMBER",
    "LAST_COL_NUMBER", "LINE_DATA", "LINE_DATA_RAW", "LINE_COUNT", "LINE_LABEL", "LINE_LENGTH", "LINE_NUMBER",
    "LINE_NUMBER_TOP", "ROWS", "SELECT_MODE", "SELECT_START_LINE", "SELECT_START_COL", "SELECT_END_LINE",
    "SELECT_END_COL", "VYN_INSTALL_DIR", "TASK_COUNT", "XSTATUS",
};

// Checks the selector against kQuery first, then gives the answers that can do without an edit,
// and past the test of e those that need one. A new selector needs its name in kQuery and a branch
// on the right side of that test.
std::string VynServiceQuery(SessionContext* s, const char* selector, const char* argument) {
    if (Empty(selector)) {
        MsgShow(s, "", "VYNService, QUERY, requires selector.");
        return "";
    }
    std::string sel = StrUpperCopy(selector);
    bool known = false;
    for (const char* name : kQuery) known = known || sel == name;
    // Found out before any task is looked at, so a misspelled name brings this message and not NO
    // TASK ACTIVE.
    if (!known) {
        MsgShowF(s, "", "VYNService, QUERY, '%.900s', is not supported.", selector);
        return "";
    }
    EditRecord* e = EditOfTopTask(s);
    TaskNode* top = TaskTop(s);
    long number = argument ? strtol(argument, nullptr, 10) : 0;
    auto num = [](long v) { return std::to_string(v); };

    // Answers that do not need an edit.
    if (sel == "CONTEXT") {
        if (!top) return "IDLE";
        if (top->kind == TASK_FLIST) return "FILELIST";
        if (top->kind == TASK_DIALOG) return "DIALOG";
        if (!top->edit) return "IDLE";
        return top->edit->mode == 'B' ? "BROWSE" : top->edit->mode == 'V' ? "VIEW" : "EDIT";
    }
    if (sel == "DATE") {
        std::string date = DateTimeNowText();  // "yyyy mm dd hh mm ss": the seconds dropped
        // Drops the last blank and the two digits after it, so "2024 05 06 07 08 09" becomes "2024
        // 05 06 07 08".
        return date.size() > 3 ? date.substr(0, date.size() - 3) : date;
    }
    if (sel == "EDITION") return Edition().editionWord;
    if (sel == "ENVVAR") {
        if (Empty(argument)) {
            MsgShow(s, "", "VYNservice, QUERY, ENVVAR, requires var name.");
            return "";
        }
        const char* v = getenv(argument);
        return Cut(v ? v : "");
    }
    if (sel == "FONT_FACE" || sel == "FONT_SIZE") {
        std::string font = VarGet(s, "ZFONT.EDIT");
        size_t comma = font.find(',');
        // For "Courier,12" the face is "Courier" and the size "12". Without a comma the face is
        // the whole text and the size is empty.
        if (sel == "FONT_FACE") return Cut(font.substr(0, comma));
        return comma == std::string::npos ? "" : Cut(font.substr(comma + 1));
    }
    if (sel == "VYN_INSTALL_DIR") return Cut(s->installDir);
    if (sel == "TASK_COUNT") {
        long n = 0;
        // The comparison adds 1 for an edit task and 0 for others such as dialogs and file lists.
        for (TaskNode* t = top; t; t = reinterpret_cast<TaskNode*>(t->link.next)) n += t->kind == TASK_EDIT;
        return num(n);
    }
    if (sel == "CHARSET" || sel == "CHARSET_FILE")
        return CharsetName(e && e->profile ? e->profile->CharsetFile : (uint32_t)CHARSET_ISO8859);
    if (sel == "CHARSET_DISPLAY") return CharsetName(e && e->profile ? e->profile->CharsetDisplay : (uint32_t)CHARSET_ISO8859);
    if (sel == "FILEMODIFIED") return e && e->modified ? "TRUE" : "FALSE";
    if (sel == "XSTATUS") {
        LineRecord* l = e ? DataLine(e, number) : nullptr;
        // A line that does not exist, or no edit at all, gives the same FALSE as a visible line.
        return l && !l->visible ? "TRUE" : "FALSE";
    }
    if (sel == "HEX_CODE") {
        LineRecord* l = e && e->cursorRow >= 1 ? CursorLine(e) : nullptr;
        if (!l || number < 1 || number > l->textLength) return "??";
        // Room for two digits and the closing zero. The byte is shown as the file holds it,
        // without translation.
        char hex[3];
        snprintf(hex, sizeof hex, "%02X", l->Text()[number - 1]);
        return hex;
    }
    if (sel == "IN_ROOT_DIRECTORY") {
        if (!top || top->kind != TASK_FLIST || !top->flist) return "FALSE";
        const char* path = top->flist->path;
        return path && *path && strcmp(path, s->installDir) == 0 ? "TRUE" : "FALSE";
    }
    // Stands before the test for an edit, so the missing number is reported even when no edit is
    // on top.
    if (sel == "LINE_LABEL" && Empty(argument)) {
        MsgShow(s, "", "VYNservice, QUERY, LINE_LABEL, requires line number.");
        return kNoTask;
    }
    if (!e) return kNoTask;

    // Answers about the top edit.
    if (sel == "BOUNDS_LEFT" || sel == "BOUNDS_RIGHT") {
        // These bounds are the answer for an edit without a profile.
        int left = 1, right = 255;
        if (e->profile) EditBounds(e, &left, &right);
        return num(sel == "BOUNDS_LEFT" ? left : right);
    }
    if (sel == "COL_NUMBER") {
        // The prefix area is taken off and the sideways scroll added: cursor column 10 with a
        // prefix of 8 and an offset of 20 is data column 22. A cursor inside the prefix gives 0.
        int col = e->cursorCol - e->prefixWidth + e->horizOffset;
        return num(e->cursorCol <= e->prefixWidth ? 0 : col);
    }
    if (sel == "CURSOR_ROW") return num(e->cursorRow);
    if (sel == "COLS") {
        char range[16];
        CallStatusColRange(e, range);
        return range;
    }
    // The place the Home key saved is given once: reading it clears it.
    if (sel == "LAST_LINE_NUMBER") {
        const long n = e->rememberedRecord;
        e->rememberedRecord = 0;
        return num(n);
    }
    if (sel == "LAST_COL_NUMBER") {
        const long n = e->rememberedCol;
        e->rememberedCol = 0;
        return num(n);
    }
    if (sel == "ROWS") return num(s->textRows);
    if (sel == "CAPS") return e->profile && e->profile->capsInEffect ? "TRUE" : "FALSE";
    if (sel == "FILESPEC") return Cut(e->fullName);
    if (sel == "FIND_STRING_COUNT") return num(e->hitCount);
    if (sel == "FIND_LINE_COUNT") return num(e->hitLines);
    if (sel == "LINE_DATA") return LineData(s, e, true);
    if (sel == "LINE_DATA_RAW") return LineData(s, e, false);
    if (sel == "LINE_LABEL") {
        LineRecord* l = DataLine(e, number);
        if (!l) return kNoTask;
        std::string label = l->Label();
        // Only the part before the first blank is given; a label without a blank is given whole.
        return label.substr(0, label.find(' '));
    }
    if (sel == "LINE_LENGTH") return num(TrimmedLength(e, CursorLine(e)));
    if (sel == "LINE_NUMBER") {
        LineRecord* l = CursorLine(e);
        return num(l ? LineNumberOf(e, l) : 0);
    }
    if (sel == "LINE_NUMBER_TOP") return num(e->frame[0] ? LineNumberOf(e, e->frame[0]) : 0);
    if (sel == "LINE_COUNT") {
        // The rest of the file has to be in the line list before counting, or the answer would
        // cover only the lines loaded so far.
        FileLoadAll(e);
        long n = 0;
        for (LineRecord* l = reinterpret_cast<LineRecord*>(e->lines.head); l; l = l->next) n += l->type == LINE_DATA;
        return num(n);
    }
    if (sel.compare(0, 7, "SELECT_") == 0) {
        LineRecord *first = nullptr, *last = nullptr;
        int c1 = 0, c2 = 0;
        // Without an active selection both lines stay null, which gives "NONE" for the mode and
        // "0" for the lines and columns.
        if (e->selectionActive) SelectionBounds(e, &first, &last, &c1, &c2);
        bool none = !first || !last;
        if (sel == "SELECT_MODE")
            return none ? "NONE" : e->selMode == 1 ? "RECTANGLE" : e->selMode == 2 ? "STREAM" : "WHOLELINE";
        if (none) return "0";
        if (sel == "SELECT_START_LINE") return num(LineNumberOf(e, first));
        if (sel == "SELECT_END_LINE") return num(LineNumberOf(e, last));
        if (sel == "SELECT_START_COL") return num(c1);
        // c2 is the column after the last one selected: c1 = 3 and c2 = 7 answer 3 and 6.
        return num(c2 - 1);
    }
    // Reached only by a name that is in kQuery but has no branch above.
    MsgShowF(s, "", "VYNService, QUERY, '%s', is not available yet.", sel.c_str());
    return "";
}

// ---------------------------------------------------------------------------------------------
// SET

void VynServiceSetLine(SessionContext* s, const char* text, int translate) {
    EditRecord* e = EditOfTopTask(s);
    if (!e) {
        MsgShow(s, "", "VYNSERVICE, SET, LINE_DATA, can not set line contents when no task active.");
        return;
    }
    LineRecord* l = CursorLine(e);
    if (!l || l->type != LINE_DATA) {
        MsgShow(s, "", "VYNSERVICE, SET, LINE_DATA, can not set contents of non-data line.");
        return;
    }
    // A file opened for browsing is never changed; Edit and View keep to the record length and
    // the undo journal like typed changes do.
    if (e->mode == 'B') {
        MsgShow(s, "", "VYNSERVICE, SET, LINE_DATA, can not change a file opened in Browse.");
        return;
    }
    int n = (int)strlen(text);
    int max = EditMaxRecLen(e);
    if (n > max) {
        MsgShowF(s, "", "VYNSERVICE, SET, LINE_DATA, the text is longer than the maximum record length %d.", max);
        return;
    }
    // The line must have room for n bytes before the copy, and a failure ends the call with the
    // text as it was.
    if (LineIncreaseLength(e, l, n) != 0) return;
    // Logged before the copy, while the line still holds its old text.
    if (UndoJournalling(e)) UndoLogChange(e, l);
    memcpy(l->Text(), text, (size_t)n);
    if (translate && e->profile && FileProfIsEbcdic(e->profile)) {
        if (e->profile->CharsetDisplay == CHARSET_ISO8859) XlateBuf2(s, l->Text(), l->Text(), n);
        if (e->profile->CharsetDisplay == CHARSET_IBMPC) XlateBuf4(s, l->Text(), l->Text(), n);
    }
    // Set to the new length in either direction, so a shorter text also shortens the line.
    // LineColorize comes afterwards and sees the final text and length.
    l->textLength = n;
    l->changed = 1;
    LineColorize(e, l);
    e->modified = 1;
    e->repaintAll = 1;
}

void VynServiceSet(SessionContext* s, const char* selector, const char* value) {
    if (Empty(selector)) {
        MsgShow(s, "", "VYNservice, SET, requires selector");
        return;
    }
    std::string sel = StrUpperCopy(selector);
    // An empty value is refused for all selectors, so SET LINE_DATA cannot be used to empty a
    // line.
    if (Empty(value)) {
        MsgShowF(s, "", "VYNservice, SET, '%.900s', requires value", selector);
        return;
    }
    if (sel == "TITLE") {
        CallMainTitleUpdate(s, value);
        return;
    }
    if (sel == "LINE_DATA" || sel == "LINE_DATA_RAW") {
        VynServiceSetLine(s, value, sel == "LINE_DATA");
        return;
    }
    EditRecord* e = EditOfTopTask(s);
    if (sel == "COL_NUMBER") {
        if (!e) return;
        // There is no fallback to the first row here as in CursorLine: the column is set only when
        // the cursor row itself shows a line.
        if (e->cursorRow < 1 || e->cursorRow > EDIT_FRAME_ROWS || !e->frame[e->cursorRow - 1]) {
            MsgShow(s, "", "VYNSERVICE, SET, COL_NUMBER, must be on data line when setting data column.");
            return;
        }
        long n = strtol(value, nullptr, 10);
        // A value that is not a number also reads as 0 and is refused in the same way.
        if (n == 0) {
            MsgShow(s, "", "VYNSERVICE, SET, COL_NUMBER, can not set data column to 0");
            return;
        }
        if (n < 0) n = 1;  // a negative column is taken as the first
        // The limit also bounds the number of cursor steps made below.
        if (n > EditMaxRecLen(e)) n = EditMaxRecLen(e);
        if (e->horizOffset) {
            e->horizOffset = 0;
            e->repaintAll = 1;
        }
        e->cursorCol = 1;
        // From column 1, with a prefix of 8 and n = 5, twelve steps lead to column 13, which the
        // COL_NUMBER query gives back as 13 - 8 = 5.
        for (long i = 0; i < e->prefixWidth - 1 + n; i++) CursorRight(e, 0);
        e->cursorMoved = 1;
        return;
    }
    if (sel == "CURSOR_ROW") {
        if (!e) return;
        if (e->focusPlace != 3) UiFocus(s, e, UI_FOCUS_EDITAREA);
        long n = strtol(value, nullptr, 10);
        if (n == 0) {
            MsgShow(s, "", "VYNSERVICE, SET, CURSOR_ROW, can not set cursor row to 0");
            return;
        }
        if (n < 0) n = 1;  // a negative row is taken as the first
        // Rows beyond the text area end on its last row instead of being refused.
        if (n > s->textRows) n = s->textRows;
        EditCursorRowSet(e, (int)n);
        e->cursorMoved = 1;
        return;
    }
    MsgShowF(s, "", "VYNservice, SET, '%.900s' not supported.", selector);
}

// ---------------------------------------------------------------------------------------------
// The queue of one macro command line, kept with the session's macros.

void MacroQueueSelector(SessionContext* s, const char* parameter, const MacroQueueForm& f) {
    if (!parameter || !*parameter) return MsgFormShow(s, f.message, f.missing);
    const char* name = parameter;
    while (*name == ' ') name++;
    // Only the first word is measured, after leading blanks, and may have up to 31 characters. The
    // parameter is then stored from its start, with those blanks and its arguments.
    if (strcspn(name, " ") >= 32) return MsgFormShow(s, f.message, f.tooLong);
    StrCopyField(MacroRootGet(s)->queued, parameter);
}

// Points into the session's own field, so the text changes with the next queueing or run.
const char* MacroQueued(SessionContext* s) { return MacroRootGet(s)->queued; }

int MacroQueueRun(SessionContext* s) {
    MacroRoot* root = MacroRootGet(s);
    if (!root->queued[0]) return 0;
    char command[sizeof root->queued];
    StrCopyField(command, root->queued);
    // Emptied before the command runs, from a local copy. A command that queues another one thus
    // keeps it for the next call, and the same line is not run twice.
    root->queued[0] = '\0';
    CallPcmdExecute(s, command);
    return 1;
}
