// The option groups read at start-up: keyword groups through the common option reader, the others
// with their built-in contents.
#include "core/optgroups.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/alias.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"

// Moves option groups between their files and the session: mostly named variables, but also linked
// lists and a few session fields. Five keyword groups are described by tables and share one reader
// and one writer, with hooks where a value needs translating; the other groups loop over their own
// line formats. Where a group has built-in contents, its reader puts them in when the file gives
// none. Writers give up when the file can't be opened and otherwise finish with OptFileWriteClose.
// Reader and writer of a group must agree on its format, since what is written at one time is
// parsed at the next start.
#define OPT_COUNT(t) ((int)(sizeof(t) / sizeof((t)[0])))

// ---- Editor ----

static const OptKeyword kEditor[] = {
    {"NewEdits", "ZEDIT.NEWEDITS", "KeepInCurrentSession", "KeepInCurrentSession|NewSessionFullOverlay|NewSessionCascade|NewSessionSideBySide|NewSessionOverUnder"},
    {"NoMatchOnFileProf", "ZEDIT.NOMATCHONFILEPROF", "SYSTEM", "SYSTEM|PROMPT|CREATE"},
    {"PopupCommands", "ZEDIT.POPUP", "Cut,Copy,Paste,Delete,CopyWord,CopyNonBlank,:I,:TS,:TJ"},
    {"FindPunctuation", "ZEDIT.FIND.PUNCTUATION", "~`!%^&*+-=|;:,.?\"'(){}[]<>/\\"},
    {"ScrollModeHorizontal", "ZEDIT.SCROLL.H.MODE", "PAGE", "PAGE|HALF|CSR|DATA|MAX"},
    {"ScrollModeVertical", "ZEDIT.SCROLL.V.MODE", "PAGE", "PAGE|HALF|CSR|DATA|MAX"},
    {"ScrollSpeedExtendedSelect", "ZEDIT.SCROLL.SPEED", "5", "1..9"},
    {"LineCmdFieldWidthBrowse", "ZEDIT.LCMDCOLS.BROWSE", "0", "0..9"},
    {"LineCmdFieldWidthEdit", "ZEDIT.LCMDCOLS.EDIT", "7", "0..9"},
    {"DefaultColShiftAmount", "ZEDIT.COLSHIFTAMOUNT", "2", "1..9"},
    {"LinePosAfterFind", "ZEDIT.LINEPOSAFTERFIND", "2", "1..8"},
    {"LineLeading", "ZEDIT.LINELEADING", "0", "0..8"},
    {"CursorWidthInsert", "ZEDIT.CURSORWIDTH.INSERT", "Thin", "Thin|Narrow|Medium|Wide"},
    {"CursorWidthOvertype", "ZEDIT.CURSORWIDTH.OVERTYPE", "Wide", "Thin|Narrow|Medium|Wide"},
    {"ArrowKeyMode", "ZEDIT.ARROWKEYMODE", "VYN", "VYN|Windows"},
    {"BackspaceKeyMode", "ZEDIT.BACKSPACEKEYMODE", "Destructive", "Destructive|Intelligent"},
    {"ShowLineNumbers", "ZEDIT.SHOWLINENUM", "TRUE", "TRUE|FALSE"},
    {"ScrollBars", "ZEDIT.SCROLLBARS", "TRUE", "TRUE|FALSE"},
    {"ScrollHWhenCursorAtEdge", "ZEDIT.SCROLL.H.WHENCURSATEDGE", "TRUE", "TRUE|FALSE"},
    {"ScrollVWhenCursorAtEdge", "ZEDIT.SCROLL.V.WHENCURSATEDGE", "TRUE", "TRUE|FALSE"},
    {"ScrollVWhenEnterAtBottom", "ZEDIT.SCROLL.V.WHENENTERATBOT", "TRUE", "TRUE|FALSE"},
    {"LcmdShowModern", "ZEDIT.LCMDSHOWMODERN", "FALSE", "TRUE|FALSE"},
    {"LegacyDataShiftInChange", "ZEDIT.DATASHIFTINCHANGE", "FALSE", "TRUE|FALSE"},
    {"LocateLiteral", "ZEDIT.LOCATELITERAL", "FALSE", "TRUE|FALSE"},
    {"PromptForSaveOnExit", "ZEDIT.PROMPTONEXIT", "TRUE", "TRUE|FALSE"},
    {"PromptOnCancel", "ZEDIT.PROMPTONCANCEL", "TRUE", "TRUE|FALSE"},
    {"DblClickToMacro", "ZEDIT.DBLCLICKMACRO", "TRUE", "TRUE|FALSE"},
    {"UndoEnable", "ZEDIT.UNDO", "TRUE", "TRUE|FALSE"},
    {"FindGlobal", "ZEDIT.FIND.GLOBAL", "TRUE", "TRUE|FALSE"},
    {"FindVerbose", "ZEDIT.FIND.VERBOSE", "TRUE", "TRUE|FALSE"},
    {"CheckFullStop", "ZEDIT.CHECKFULLSTOP", "FALSE", "TRUE|FALSE"},
    {"EditWriteLock", "ZEDIT.WRITELOCK", "TRUE", "TRUE|FALSE"},
    {"EditVirtualLoad", "ZEDIT.VIRTUALLOAD", "TRUE", "TRUE|FALSE"},
    {"ColorCursorLine", "ZEDIT.COLORCURSORLINE", "None", "LCMD|Line|LCMD+Line|None"},
    {"StickyLabels", "ZEDIT.STICKY.LABELS", "FALSE", "TRUE|FALSE"},
};

// A group's shared rows followed by the rows the running edition adds to it.
static std::vector<OptKeyword> RowsWith(const OptKeyword* shared, int count, const OptKeyword* own, int ownCount) {
    // The rows are copied, so the caller owns the vector and row addresses hold only as long as it
    // lives. A null own means the edition adds nothing, and ownCount is then not looked at.
    std::vector<OptKeyword> rows(shared, shared + count);
    if (own) rows.insert(rows.end(), own, own + ownCount);
    return rows;
}

// ---- Flist ----

static const OptKeyword kFlist[] = {
    {"STYLE", "ZFLIST.OPTION.STYLE", "SingleCol"},
    {"FIELD.SIZE", "ZFLIST.OPTION.FIELD.SIZE", "TRUE", "TRUE|FALSE"},
    {"FIELD.DATE", "ZFLIST.OPTION.FIELD.DATE", "TRUE", "TRUE|FALSE"},
    {"FIELD.ATTR", "ZFLIST.OPTION.FIELD.ATTR", "TRUE", "TRUE|FALSE"},
    {"FIELD.ACTION", "ZFLIST.OPTION.FIELD.ACTION", "TRUE", "TRUE|FALSE"},
    {"ATTR.ARCHIVE", "ZFLIST.OPTION.ATTR.ARCHIVE", "Ignore", "Ignore|MustBeOn|MustBeOff"},
    {"ATTR.READONLY", "ZFLIST.OPTION.ATTR.READONLY", "Ignore", "Ignore|MustBeOn|MustBeOff"},
    {"ATTR.SYSTEM", "ZFLIST.OPTION.ATTR.SYSTEM", "Ignore", "Ignore|MustBeOn|MustBeOff"},
    {"ATTR.HIDDEN", "ZFLIST.OPTION.ATTR.HIDDEN", "Ignore", "Ignore|MustBeOn|MustBeOff"},
    {"DIRMASK", "ZFLIST.OPTION.DIRMASK", "*"},
    {"MAXENTRIES", "ZFLIST.OPTION.MAXENTRIES", "30000", "1..1000000"},
    {"MAXNAMELEN", "ZFLIST.OPTION.MAXNAMELEN", "AUTO", "AUTO|1..255"},
    {"MAXRECLEN", "ZFLIST.OPTION.MAXRECLEN", nullptr, "1..99999999"},
    {"MAXPATHHISTORY", "ZFLIST.OPTION.MAXPATHHISTORY", nullptr, "1..100"},
    {"VSCROLL", "ZFLIST.OPTION.VSCROLL", "PAGE", "PAGE|HALF|CSR|DATA|MAX"},
    {"IMACRO", "ZFLIST.OPTION.IMACRO", nullptr},
    {"XMACRO", "ZFLIST.OPTION.XMACRO", nullptr},
    {"AUTOSTART", "ZFLIST.OPTION.AUTOSTART", "FALSE", "TRUE|FALSE"},
    {"KEEPVISIBLE", "ZFLIST.OPTION.KEEPVISIBLE", "FALSE", "TRUE|FALSE"},
    {"CONFIRMDELETE", "ZFLIST.OPTION.CONFIRMDELETE", nullptr, "Confirm individual files|Confirm once for all files|No confirm|TRUE|FALSE"},
    {"REPOSLIST", "ZFLIST.OPTION.REPOSLIST", "TRUE", "TRUE|FALSE"},
    {"STARTROOT", "ZFLIST.OPTION.STARTROOT", "TRUE", "TRUE|FALSE"},
};

// Keeps a second variable in step, since a row names just one: a line MAXPATHHISTORY 25 also puts
// 25 into ZFLIST.PATH.SIZE. The exact compare is enough because row->keyword is the table's
// spelling, not the one typed in the file.
static void OptFlistLine(SessionContext* s, const OptKeyword* row, const char* value) {
    // The path history's size follows MAXPATHHISTORY.
    if (strcmp(row->keyword, "MAXPATHHISTORY") == 0) VarPut(s, "ZFLIST.PATH.SIZE", value);
}

// After a read: the path history's size defaults to 10; an unset CONFIRMDELETE and the old TRUE
// stand for "Confirm individual files", the old FALSE for "No confirm".
static void OptFlistAfterRead(SessionContext* s) {
    // MAXPATHHISTORY has a null default in its row, so the variable can still be empty after the
    // read. Both variables are set here because OptFlistLine copies the size for a line of the
    // file, not for this default.
    if (!*VarGet(s, "ZFLIST.OPTION.MAXPATHHISTORY")) {
        VarPut(s, "ZFLIST.OPTION.MAXPATHHISTORY", "10");
        VarPut(s, "ZFLIST.PATH.SIZE", "10");
    }
    // The two branches are exclusive, so confirm is not looked at again after a VarPut may have
    // replaced the text behind it. A value such as "Confirm once for all files" matches neither
    // and stays as read.
    const char* confirm = VarGet(s, "ZFLIST.OPTION.CONFIRMDELETE");
    if (!*confirm || strcmp(confirm, "TRUE") == 0) VarPut(s, "ZFLIST.OPTION.CONFIRMDELETE", "Confirm individual files");
    else if (strcmp(confirm, "FALSE") == 0) VarPut(s, "ZFLIST.OPTION.CONFIRMDELETE", "No confirm");
}

// ---- General ----

static const OptKeyword kGeneral[] = {
    {"MsgSound", "ZMSGSOUND", "Sound1"},
    {"MouseWheel.Vscroll", "ZMOUSEWHEEL.VSCROLL", "1", "1..100"},
    {"MouseWheel.Hscroll", "ZMOUSEWHEEL.HSCROLL", "1", "-100..100"},
    {"Windows10", "ZWINDOWS10", "FALSE", "TRUE|FALSE"},
    {"WantTaskList", "ZWANTTASKLIST", "TRUE", "TRUE|FALSE"},
    {"RetrievePcmdHistory", "ZRETRIEVEPCMDHISTORY", "FALSE", "TRUE|FALSE"},
    {"RecordMacCmds", "ZRECORDMACCMDS", "FALSE", "TRUE|FALSE"},
    {"RecentSort", "ZRECENTSORT", "FALSE", "TRUE|FALSE"},
    {"HelpUseNotepad", "ZHELPUSENOTEPAD", "TRUE", "TRUE|FALSE"},
    // The key of the encrypted-path registry file, set only for a registry several users share
    // (every reader and writer of it uses the same); unset, each user's registry has its own key.
    {"EncryptPathRegistryKey", "ZENCRYPT.PATHREGKEY", ""},
    {"Date.1", "ZDATE.1", "MM", "YYYY|MM|DD"},
    {"Date.2", "ZDATE.2", "DD", "YYYY|MM|DD"},
    {"Date.3", "ZDATE.3", "YYYY", "YYYY|MM|DD"},
    {"Date.Separator.1", "ZDATE.SEPARATOR.1", "/"},
    {"Date.Separator.2", "ZDATE.SEPARATOR.2", "/"},
    {"Time.Separator.1", "ZTIME.SEPARATOR.1", ":"},
    {"Time.Separator.2", "ZTIME.SEPARATOR.2", ":"},
    {"Time.Suffix", "ZTIME.SUFFIX", "12am/pm", "12am/pm|24"},
    {"TextMonday", "ZTEXT.MONDAY", "Monday"},
    {"TextTuesday", "ZTEXT.TUESDAY", "Tuesday"},
    {"TextWednesday", "ZTEXT.WEDNESDAY", "Wednesday"},
    {"TextThursday", "ZTEXT.THURSDAY", "Thursday"},
    {"TextFriday", "ZTEXT.FRIDAY", "Friday"},
    {"TextSaturday", "ZTEXT.SATURDAY", "Saturday"},
    {"TextSunday", "ZTEXT.SUNDAY", "Sunday"},
};

// ---- Display ----

static const OptKeyword kDisplay[] = {
    {"OffScreen", "ZOFFSCREEN", "AutoRecoverNotify"},
    {"AdjustXpos", "ZADJUSTXPOS", "0"},
    {"AdjustYpos", "ZADJUSTYPOS", "0"},
    {"WTaskBarDirection", "ZWTASKBARDIRECTION", "None", "None|MoveDown|MoveRight"},
    {"WTaskBarAdjust", "ZWTASKBARADJUST", "0", "-4096..4096"},
    {"TaskBarFlistTabStyle", "ZTASKBARFLISTTABSTYLE", "Path"},
    {"HighViz", "ZHIGHVIZ", "FALSE", "TRUE|FALSE"},
    {"MenuEZ", "ZMENU.EZ", "FALSE", "TRUE|FALSE"},
    {"BackBtn", "ZBACKBTN", "FALSE", "TRUE|FALSE"},
    {"3270EnterBtn", "Z3270ENTERBTN", "FALSE", "TRUE|FALSE"},
    {"ScrollBtn", "ZSCROLLBTN", "TRUE", "TRUE|FALSE"},
    {"ShowToolbar", "ZSHOWTOOLBAR", "FALSE", "TRUE|FALSE"},
};

// ---- Misc ----

static const OptKeyword kMisc[] = {
    {"BACKUP", "ZBACKUP", "FILEPROF", "ALWAYS|NEVER|FILEPROF"},
    {"FONTDIALOG", "ZFONT.DIALOG", "Courier,10,Normal,DEFAULT", "@font"},
    {"FONTEDIT", "ZFONT.EDIT", "Courier,10,Normal,DEFAULT", "@font"},
    {"FONTPRINT", "ZFONT.PRINT", "Courier,10,Normal,DEFAULT", "@font"},
    {"PRNSTYLE", "ZPRNSTYLE", "DEFAULT"},
    {"RECENTMODE", "ZRECENTMODE", "Edit", "Edit|View|Browse"},
    {"SIMPLESORTBYNAME", "ZSIMPLE.SORTBYNAME", "FALSE", "TRUE|FALSE"},
    {"FLISTVSCROLL", "ZFLIST.OPTION.VSCROLL", "PAGE", "PAGE|HALF|CSR|DATA|MAX"},
    {"ENTERKEY3270", "ZENTER.KEY.3270", "RightCtrl", "=Enter|NumKeypadEnter|Ctrl+Enter|RightCtrl"},
    {"ENTERKEYCR", "ZENTER.KEY.CR", "Enter", "=Enter|NumKeypadEnter|Ctrl+Enter|RightCtrl"},
    {"PFSHOWGLOBAL", "ZPFSHOW.GLOBAL", "FALSE", "TRUE|FALSE"},
    // MapVal is the mapping-value style of the function-key bar, MapValues that of the function-key
    // lines drawn on a text panel.
    {"PFSHOWSTYLE", "ZPFSHOW.STYLE", "Numbers", "Numbers|Labels|MapVal|MapValues"},
    {"PFSHOWBASE", "ZPFSHOW.BASE", "TRUE", "TRUE|FALSE"},
    {"PFSHOWSHIFT", "ZPFSHOW.SHIFT", "FALSE", "TRUE|FALSE"},
    {"PFSHOWCTRL", "ZPFSHOW.CTRL", "FALSE", "TRUE|FALSE"},
    {"PFSHOWALT", "ZPFSHOW.ALT", "FALSE", "TRUE|FALSE"},
    {"PATHDIALOGS", "ZPATH.DIALOGS", nullptr},
    {"PATHMACROS", "ZPATH.MACROS", nullptr},
    {"PATHTEMPLATES", "ZPATH.TEMPLATES", nullptr},
    {"FINDLASTFINDPARMS", "ZFIND.LAST.FIND.PARMS", nullptr},
    {"FINDLASTCHANGEPARMS", "ZFIND.LAST.CHANGE.PARMS", nullptr},
    {"FINDLASTSTR1", "ZFIND.LAST.STR1", nullptr},
    {"FINDLASTSTR2", "ZFIND.LAST.STR2", nullptr},
};
static void OptMiscLine(SessionContext* s, const OptKeyword* row, const char* value) {
    // NULL stands for an empty last FIND or CHANGE.
    if (strncmp(row->keyword, "FINDLAST", 8) == 0 && strcmp(value, "NULL") == 0) VarPut(s, row->var, "");
}

// After a read: the session's names of the 3270 Enter and the carriage-return keys.
static void OptMiscAfterRead(SessionContext* s) {
    // These are copies taken at the end of a read. Code that changes either variable later has to
    // refresh the session's field itself, as nothing here follows the variable.
    StrCopyField(s->enterKeyName, VarGet(s, "ZENTER.KEY.3270"));
    StrCopyField(s->crKeyName, VarGet(s, "ZENTER.KEY.CR"));
}

// The last FIND and CHANGE are kept only while finds are global; otherwise they are written as
// NULL, which reads back as empty.
static const char* OptMiscValue(SessionContext* s, const OptKeyword* row) {
    // The test reads an option of the Editor group at the moment Misc is written, so what the Misc
    // file holds depends on the Editor options in force by then. The variables themselves are left
    // alone; only the written text becomes NULL.
    if (strncmp(row->keyword, "FINDLAST", 8) == 0 && !VarIsTrue(s, "ZEDIT.FIND.GLOBAL")) return "NULL";
    return VarGet(s, row->var);
}

// ---- The keyword groups, read and written by one reader and one writer ----

// A keyword group: the name it is kept under, its shared rows, the rows the running edition adds
// after them, the hook on each line read, what follows a read and the value a row is written with
// (null: each row's variable).
struct KeywordGroup {
    // Reader and writer both open the group by this name, so changing it leaves existing files of
    // the old name unread.
    const char* name;
    const OptKeyword* rows;
    int count;
    // A pointer to a member of the edition's record rather than to rows. It is resolved against
    // Edition() each time the rows are gathered, so this constant table can be set up without
    // asking which edition runs.
    const OptKeyword* EditionRecord::*own;
    // Belongs to own: the two must name the rows and the count of the same group, or RowsWith
    // copies the wrong number of rows.
    int EditionRecord::*ownCount;
    OptKeywordHook line;
    // Runs once when the reader is done, whether or not a file was found, so it is the place for
    // defaults that depend on what ended up in the variables. Null for a group that needs none.
    void (*afterRead)(SessionContext* s);
    // The text returned is used at once by the writer and not freed, so a hook may return a
    // literal or what VarGet gives.
    const char* (*written)(SessionContext* s, const OptKeyword* row);
};

// Each code is an index into kKeywordGroups, so the two must keep the same order. GROUP_COUNT has
// to stay last, because its value is the number of groups.
enum { GROUP_EDITOR, GROUP_FLIST, GROUP_GENERAL, GROUP_DISPLAY, GROUP_MISC, GROUP_COUNT };

// The null entries are tested before use by KeywordGroupRead and KeywordGroupWrite, apart from the
// line hook, which is handed on to OptKeywordsRead as it is.
static const KeywordGroup kKeywordGroups[] = {
    {"Editor", kEditor, OPT_COUNT(kEditor), &EditionRecord::editorRows, &EditionRecord::editorRowCount,
     nullptr, nullptr, nullptr},
    {"Flist", kFlist, OPT_COUNT(kFlist), &EditionRecord::flistRows, &EditionRecord::flistRowCount, OptFlistLine,
     OptFlistAfterRead, nullptr},
    {"General", kGeneral, OPT_COUNT(kGeneral), &EditionRecord::generalRows, &EditionRecord::generalRowCount,
     nullptr, nullptr, nullptr},
    {"Display", kDisplay, OPT_COUNT(kDisplay), &EditionRecord::displayRows, &EditionRecord::displayRowCount,
     nullptr, nullptr, nullptr},
    {"Misc", kMisc, OPT_COUNT(kMisc), &EditionRecord::miscRows, &EditionRecord::miscRowCount, OptMiscLine,
     OptMiscAfterRead, OptMiscValue},
};
// Catches a group added to one side and forgotten on the other. It compares counts alone: two
// entries in swapped order still compile, and would then be read and written under each other's
// name.
static_assert(OPT_COUNT(kKeywordGroups) == GROUP_COUNT, "one keyword group per code");

// The group's shared rows followed by the running edition's own.
static std::vector<OptKeyword> GroupRows(int group) {
    // Builds a fresh vector on each call, so callers keep it in a local for as long as they use a
    // row. Because the shared rows come first, a search from the front finds a shared row before
    // an edition's row of the same name.
    const KeywordGroup& g = kKeywordGroups[group];
    return RowsWith(g.rows, g.count, Edition().*g.own, Edition().*g.ownCount);
}

// The way in for the five keyword groups: gather the rows, let the common reader match the lines
// against them, then run the group's finishing step.
static void KeywordGroupRead(SessionContext* s, int group) {
    const KeywordGroup& g = kKeywordGroups[group];
    // Held in a local because the line hook gets pointers into this vector while OptKeywordsRead
    // runs.
    const std::vector<OptKeyword> rows = GroupRows(group);
    OptKeywordsRead(s, g.name, rows.data(), static_cast<int>(rows.size()), g.line);
    // Must follow the read: OptFlistAfterRead and OptMiscAfterRead look at variables the read has
    // just filled.
    if (g.afterRead) g.afterRead(s);
}

// Writes the group anew from its rows in table order, the edition's rows last. A row whose
// variable is empty still gets its line, so the file shows every keyword of the group.
static void KeywordGroupWrite(SessionContext* s, int group) {
    const KeywordGroup& g = kKeywordGroups[group];
    const std::vector<OptKeyword> rows = GroupRows(group);
    PathWriteFile w;
    // A failed open ends the write before anything is put out, and there is then nothing to close.
    if (OptFileWriteOpen(s, g.name, &w) != 0) return;
    // The written hook replaces the plain variable lookup for the whole group, so a hook that
    // changes a few rows must itself fall back to VarGet for the others, as OptMiscValue does.
    for (const OptKeyword& row : rows) OptLineWrite(w.stream, row.keyword, g.written ? g.written(s, &row) : VarGet(s, row.var));
    OptFileWriteClose(s, g.name, &w);
}

// The public readers and writers from here to OptMiscWrite pick a group code and nothing more; a
// change in how groups are read or written belongs in the two functions above.
void OptEditorRead(SessionContext* s) { KeywordGroupRead(s, GROUP_EDITOR); }
void OptEditorWrite(SessionContext* s) { KeywordGroupWrite(s, GROUP_EDITOR); }
void OptFlistRead(SessionContext* s) { KeywordGroupRead(s, GROUP_FLIST); }
void OptFlistWrite(SessionContext* s) { KeywordGroupWrite(s, GROUP_FLIST); }
void OptGeneralRead(SessionContext* s) { KeywordGroupRead(s, GROUP_GENERAL); }
void OptGeneralWrite(SessionContext* s) { KeywordGroupWrite(s, GROUP_GENERAL); }
void OptDisplayRead(SessionContext* s) { KeywordGroupRead(s, GROUP_DISPLAY); }
void OptDisplayWrite(SessionContext* s) { KeywordGroupWrite(s, GROUP_DISPLAY); }
// Besides the variables, this read refreshes the session's Enter and carriage-return key names, by
// way of OptMiscAfterRead.
void OptMiscRead(SessionContext* s) { KeywordGroupRead(s, GROUP_MISC); }
void OptMiscWrite(SessionContext* s) { KeywordGroupWrite(s, GROUP_MISC); }

// Looks a default up by variable, not by keyword, and with exact case: ZDATE.1 gives MM, while the
// keyword Date.1 gives null.
const char* OptGeneralDefault(const char* var) {
    // The range-for keeps the temporary vector alive through the loop. What is returned is the
    // pointer held in the row, which for a shared row is a literal of the table, so it stays good
    // after the vector is gone.
    for (const OptKeyword& row : GroupRows(GROUP_GENERAL))
        if (strcmp(row.var, var) == 0) return row.def;
    // No General row has this variable. A caller must test for null before using the result as
    // text.
    return nullptr;
}

// Looks up by keyword and ignores case, unlike OptGeneralDefault: recentmode gives
// "Edit|View|Browse". The text is the same allowed-values pattern the row carries for the reader,
// so a caller can check a value by the reader's own rule.
const char* OptMiscAllowed(const char* keyword) {
    for (const OptKeyword& row : GroupRows(GROUP_MISC))
        if (_stricmp(row.keyword, keyword) == 0) return row.allowed;
    // Reached when no Misc row has the keyword, in the shared table or the edition's.
    return nullptr;
}

// ---- DisplayColors ----

static const OptKeyword kDisplayColors[] = {
    {"BROWSE_TEXT", "ZCOLOR.EDIT.BROWSE", "0,3", "@colors"},
    {"EDIT_TEXT", "ZCOLOR.EDIT.EDIT", "0,3", "@colors"},
    {"VIEW_TEXT", "ZCOLOR.EDIT.VIEW", "0,3", "@colors"},
    {"SELECT_TEXT", "ZCOLOR.EDIT.SELECT", "3,0", "@colors"},
    {"FIND_TEXT", "ZCOLOR.EDIT.FIND", "0,14", "@colors"},
    {"ANNOTATION_TEXT", "ZCOLOR.EDIT.ANNOTATION", "3,0", "@colors"},
    {"LINE_NUMBERS", "ZCOLOR.EDIT.NUMBERS", "3,0", "@colors"},
    {"LINE_COMMANDS", "ZCOLOR.EDIT.LCMDS", "0,11", "@colors"},
    {"LINE_LABELS", "ZCOLOR.EDIT.OTHER", "7,10", "@colors"},
    {"CURSOR_LINE", "ZCOLOR.EDIT.LINE.CURSOR", "0,11", "@colors"},
    {"INSERT_LINE", "ZCOLOR.EDIT.LINE.INSERT", "0,2", "@colors"},
    {"TOFBOF_LINE", "ZCOLOR.EDIT.LINE.TOF", "0,2", "@colors"},
    {"BNDS_LINE", "ZCOLOR.EDIT.LINE.BNDS", "0,2", "@colors"},
    {"COLS_LINE", "ZCOLOR.EDIT.LINE.COLS", "0,2", "@colors"},
    {"EXCLUDE_LINE", "ZCOLOR.EDIT.LINE.EXCLUDE", "0,2", "@colors"},
    {"HEX_LINE", "ZCOLOR.EDIT.LINE.HEX", "0,2", "@colors"},
    {"MASK_LINE", "ZCOLOR.EDIT.LINE.MASK", "0,2", "@colors"},
    {"NOTE_LINE", "ZCOLOR.EDIT.LINE.NOTE", "0,2", "@colors"},
    {"TABS_LINE", "ZCOLOR.EDIT.LINE.TABS", "0,2", "@colors"},
    {"FLIST_SELECT", "ZCOLOR.FLIST.SELECT", "7,0", "@colors"},
    {"FLIST_DIR", "ZCOLOR.FLIST.DIR", "3,10", "@colors"},
    {"FLIST_FILE1", "ZCOLOR.FLIST.FILE1", "0,3", "@colors"},
    {"FLIST_FILE2", "ZCOLOR.FLIST.FILE2", "3,4", "@colors"},
    {"FLIST_FILE3", "ZCOLOR.FLIST.FILE3", "0,6", "@colors"},
    {"FLIST_FILE4", "ZCOLOR.FLIST.FILE4", "0,7", "@colors"},
    {"FLIST_FILE5", "ZCOLOR.FLIST.FILE5", "0,11", "@colors"},
    {"FLIST_FILE6", "ZCOLOR.FLIST.FILE6", "3,12", "@colors"},
    {"FLIST_FILE7", "ZCOLOR.FLIST.FILE7", "3,14", "@colors"},
    {"FLIST_FILE8", "ZCOLOR.FLIST.FILE8", "3,15", "@colors"},
    {"FLIST_EXT_FILE1", "ZCOLOR.FLIST.EXT.FILE1", nullptr},
    {"FLIST_EXT_FILE2", "ZCOLOR.FLIST.EXT.FILE2", nullptr},
    {"FLIST_EXT_FILE3", "ZCOLOR.FLIST.EXT.FILE3", nullptr},
    {"FLIST_EXT_FILE4", "ZCOLOR.FLIST.EXT.FILE4", nullptr},
    {"FLIST_EXT_FILE5", "ZCOLOR.FLIST.EXT.FILE5", nullptr},
    {"FLIST_EXT_FILE6", "ZCOLOR.FLIST.EXT.FILE6", nullptr},
    {"FLIST_EXT_FILE7", "ZCOLOR.FLIST.EXT.FILE7", nullptr},
    {"FLIST_EXT_FILE8", "ZCOLOR.FLIST.EXT.FILE8", nullptr},
    {"TASKBAR_TAB_ACTIVE", "ZCOLOR.TASKBAR.TAB.ACTIVE", "0,6", "@colors"},
    {"TASKBAR_TAB_WAIT", "ZCOLOR.TASKBAR.TAB.WAIT", "0,14", "@colors"},
};
// Display-colour selector of each row above; 0 for the extension classes.
static const int kDisplayColorSelectors[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                             13, 14, 16, 17, 18, 20, 22, 21, 23, 24, 25, 26, 27,
                                             28, 29, 30, 0,  0,  0,  0,  0,  0,  0,  0,  31, 32};
// The two tables are matched by position alone. HEX_LINE, at index 15, has selector 16, and
// FLIST_SELECT and FLIST_DIR have 22 and 21, so selectors can't be worked out from the index. A
// row added in the middle of one table needs its entry at the same place in the other; the check
// sees a missing entry, not a misplaced one.
static_assert(sizeof kDisplayColorSelectors / sizeof *kDisplayColorSelectors ==
                  sizeof kDisplayColors / sizeof *kDisplayColors,
              "one selector per DisplayColors row");

// 1..8 for FLIST_EXT_FILEn, else 0.
static int OptExtClass(const OptKeyword* row) {
    // Fourteen is the length of FLIST_EXT_FILE, which leaves the class digit at index 14.
    // FLIST_FILE3 differs at the seventh character and gives 0.
    if (strncmp(row->keyword, "FLIST_EXT_FILE", 14) != 0) return 0;
    // Takes a single digit: FLIST_EXT_FILE3 gives '3' - '0' = 3. A class of two digits would be
    // read by its first digit.
    return row->keyword[14] - '0';
}

// Sorts the group's rows into two kinds: a list of file extensions for a colour class, or a pair
// of colours to be checked.
static void OptDisplayColorsLine(SessionContext* s, const OptKeyword* row, const char* value) {
    // The class decides, not the selector, because 0 in kDisplayColorSelectors is also the real
    // selector of BROWSE_TEXT.
    int cls = OptExtClass(row);
    // In the other branch the subtraction finds the row's index, which is valid only when row
    // points into kDisplayColors itself. Rows copied into a vector, as the keyword groups use,
    // would break it.
    if (cls) FlistExtColorAdd(s, value, cls);
    else ColorPairCheck(s, kDisplayColorSelectors[row - kDisplayColors], value);
}

void OptDisplayColorsRead(SessionContext* s) {
    // Passes the static table directly and not through RowsWith, because OptDisplayColorsLine
    // needs the addresses of the original rows.
    OptKeywordsRead(s, "DisplayColors", kDisplayColors, OPT_COUNT(kDisplayColors), OptDisplayColorsLine);
}

// Goes by index instead of using KeywordGroupWrite, since the index is needed to find each row's
// selector.
void OptDisplayColorsWrite(SessionContext* s) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, "DisplayColors", &w) != 0) return;
    for (int i = 0; i < OPT_COUNT(kDisplayColors); i++) {
        const OptKeyword* row = &kDisplayColors[i];
        const char* value = VarGet(s, row->var);
        OptLineWrite(w.stream, row->keyword, value);
        // The line has already gone out by now, so this check holds nothing back from the file.
        // Extension rows are skipped because they carry words, not colours, and have no selector
        // of their own.
        if (!OptExtClass(row) && strncmp(row->keyword, "TASKBAR", 7) != 0)
            ColorPairCheck(s, kDisplayColorSelectors[i], value);
    }
    OptFileWriteClose(s, "DisplayColors", &w);
}

// Splits the text at blanks and appends one node per word to the session's list: "cbl cpy" with
// class 2 adds CBL and CPY, both of class 2. Nothing is removed first, so repeated calls add up
// and a word given twice gets two nodes.
void FlistExtColorAdd(SessionContext* s, const char* text, int colorClass) {
    if (!text) return;
    const char* p = text;
    for (;;) {
        while (*p == ' ') p++;
        // Tested after the blanks are skipped, so trailing blanks, or a text of blanks alone, add
        // no empty word.
        if (!*p) break;
        size_t n = strcspn(p, " ");
        FlistExtColor* e = MemNew<FlistExtColor>();
        // Without memory the remaining words are dropped silently; the ones appended before stay
        // in the list.
        if (!e) return;
        e->colorClass = (uint32_t)colorClass;
        size_t keep = n < sizeof e->extension - 1 ? n : sizeof e->extension - 1;  // longer words are cut
        // Upper-cased here so that the list holds one spelling whatever the file used. The loop
        // stores no terminator, so the end of the field rests on how MemNew hands out the node.
        for (size_t i = 0; i < keep; i++) e->extension[i] = AsciiUpper(p[i]);
        SListAppend(&s->extColorList, &e->link);
        // Steps by the full length n and not by keep, so the tail of a cut word isn't taken for
        // another word.
        p += n;
    }
}

// ---- AliasCmds, AliasProfs ----

static const char* const kBuiltinAliases[] = {
    "B BROWSE",    "BOT BOTTOM",   "BND BOUNDS",    "BNDS BOUNDS",   "C CHANGE",    "CAN CANCEL",  "CHG CHANGE",
    "COL RULER",   "COLS RULER",   "CRE CREATE",    "DEL DELETE",    "DOS SYSTEM",  "E EDIT",      "ENTER 3270ENTER",
    "EX EXCLUDE",  "EXC EXCLUDE",  "F FIND",        "L LOCATE",      "LOC LOCATE",  "MD MAKEDIR",  "NUM NUMBER",
    "O OPEN",      "PRI PRINT",    "PR PROFILE",    "PRO PROFILE",   "PROF PROFILE", "REN RENUMBER", "RENUM RENUMBER",
    "REP REPLACE", "REPL REPLACE", "RES RESET",     "S SELECT",      "SAV SAVE",    "TAB TABS",    "TSO SYSTEM",
    "UNN UNNUMBER", "UNNUM UNNUMBER", "USER USERCMD", "V VIEW",      "X EXCLUDE",
};

// Serves both alias groups. The order of the list is the order of the file, and so the order in
// which the aliases are added again at the next read.
static void OptAliasesWrite(SessionContext* s, const char* group, SList* list) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, group, &w) != 0) return;
    for (SListNode* n = list->head; n; n = n->next) {
        // The cast from link to node needs the SListNode to be the first member of AliasNode. The
        // other list walks in these groups rest on the same layout.
        AliasNode* a = reinterpret_cast<AliasNode*>(n);
        // Alias, one blank, command: the same form as the built-in entries such as "B BROWSE", so
        // one parser, AliasAdd, can take both.
        fprintf(w.stream, "%s %s\n", a->alias, a->actual);
    }
    OptFileWriteClose(s, group, &w);
}

// Fills the list from the file or, when there is none, from the built-in aliases. A file that
// exists but is empty counts as a file, so the built-in aliases stay out.
void OptAliasCmdsRead(SessionContext* s, SList* list) {
    OptReader r;
    if (OptReaderOpen(s, "AliasCmds", &r) != 0) {
        for (const char* a : kBuiltinAliases) AliasAdd(s, list, a, 1);
        return;
    }
    // Remembered instead of acted on in the loop, because the file is still open for reading and
    // the lines after the refused one have yet to be added.
    bool refused = false;
    char line[OPT_LINE_MAX + 1];
    while (OptLineRead(&r, line, sizeof line))
        if (AliasAdd(s, list, line, 1) != 0) refused = true;
    // Has to come before the rewrite below, which writes the same group this reader has open.
    OptReaderClose(&r);
    // Refused lines leave the file.
    if (refused) OptAliasCmdsWrite(s, list);
}

void OptAliasCmdsWrite(SessionContext* s, SList* list) { OptAliasesWrite(s, "AliasCmds", list); }

// Differs from the command aliases in two ways: without a file the list stays as it is, and the
// result of AliasAdd is not looked at, so a refused line does not cause a rewrite.
void OptAliasProfsRead(SessionContext* s, SList* list) {
    OptReader r;
    if (OptReaderOpen(s, "AliasProfs", &r) != 0) return;
    char line[OPT_LINE_MAX + 1];
    while (OptLineRead(&r, line, sizeof line)) AliasAdd(s, list, line, 0);
    OptReaderClose(&r);
}

void OptAliasProfsWrite(SessionContext* s, SList* list) { OptAliasesWrite(s, "AliasProfs", list); }

// ---- Filters ----

static const char* const kBuiltinFilters[] = {
    "All Files                 *.*",
    "COBOL Program Source      *.cbl",
    "COBOL Copybook            *.cpy",
    "COBOL All                 *.cbl;*.cpy",
    "C++ and C Program Source  *.cpp;*.c",
    "C++ and C Data Structures *.h",
    "Java Program Source       *.java",
    "HTML Document Source      *.html;*.htm",
    "SGML Document Source      *.sgml",
    "Text Files                *.txt",
};

// Puts each line whole into ZFILTERS.1, ZFILTERS.2 and so on. Description and pattern are not
// separated here; that is left to whoever uses the variable.
void OptFiltersRead(SessionContext* s) {
    char name[32];
    OptReader r;
    if (OptReaderOpen(s, "Filters", &r) != 0) {
        // Filter numbers start at 1 while the table starts at 0, hence i + 1: "All Files" becomes
        // ZFILTERS.1.
        for (int i = 0; i < OPT_COUNT(kBuiltinFilters); i++) {
            snprintf(name, sizeof name, "ZFILTERS.%d", i + 1);
            VarPut(s, name, kBuiltinFilters[i]);
        }
        return;
    }
    char line[OPT_LINE_MAX + 1];
    // The number goes up for every line, empty ones included, so a filter's number is its line
    // number. OptFiltersWrite keeps empty lines for this reason.
    for (int n = 1; OptLineRead(&r, line, sizeof line); n++) {
        snprintf(name, sizeof name, "ZFILTERS.%d", n);
        VarPut(s, name, line);
    }
    OptReaderClose(&r);
}

void OptFiltersWrite(SessionContext* s) {
    // Every filter up to the last one that holds text: an empty filter between them is written as
    // an empty line, so the filters after it are kept and keep their numbers.
    char name[32];
    // With filters 1 and 3 filled and 2 and 4 empty, last ends at 3: three lines are written, the
    // second of them empty, and the empty tail is dropped.
    int last = 0;
    for (int n = 1; n <= OPT_FILTERS_MAX; n++) {
        snprintf(name, sizeof name, "ZFILTERS.%d", n);
        // A variable that doesn't exist ends the search, whereas one that exists but is empty is
        // merely passed over. Testing the text alone would lose that difference.
        if (!VarExists(s, name)) break;
        if (*VarGet(s, name)) last = n;
    }
    PathWriteFile w;
    if (OptFileWriteOpen(s, "Filters", &w) != 0) return;
    for (int n = 1; n <= last; n++) {
        snprintf(name, sizeof name, "ZFILTERS.%d", n);
        const char* value = VarGet(s, name);
        // Cut at the first line break, because a value with a break in it would take two lines and
        // push every later filter up by one number.
        fprintf(w.stream, "%.*s\n", (int)strcspn(value, "\r\n"), value);
    }
    OptFileWriteClose(s, "Filters", &w);
}

// The Filters group as pairs of a file type and its annotation.

// Lines of the group kept as pairs are read up to this many characters.
static const int kFilterPairLineMax = 254;

// The built-in filters as pairs of a file type and its annotation.
static const char* const kBuiltinFilterPairs[][2] = {
    {"*.*", "All Files"},
    {"*.txt", "Text Files"},
    {"*.EXE", "Executable Files"},
    {"*.cpp;*.c", "C++ and C Program Source"},
    {"*.h", "C++ and C Data Structures"},
    {"*.java", "Java Program Source"},
    {"*.html;*.htm", "HTML Document Source"},
    {"*.sgml", "SGML Document Source"},
    {"*.cbl", "COBOL Program Source"},
    {"*.cpy", "COBOL Copybook"},
    {"*.cbl;*.cpy", "COBOL All"},
};

// Stores one filter as two variables that share its number. Neither note nor type may be null,
// since the first character of both is looked at.
void FilterPairPut(SessionContext* s, int n, const char* note, const char* type) {
    for (const auto& [prefix, value] : {std::pair{"ZFILTERS.ANNOTATE.", note}, std::pair{"ZFILTERS.FILETYPE.", type}}) {
        const std::string var = prefix + std::to_string(n);
        // An empty value is put only where there is text to clear. This way clearing filter 7 when
        // it was never set does not create empty variables for it.
        if (*value || *VarGet(s, var.c_str())) VarPut(s, var.c_str(), value);
    }
}

// Reads the group as file type first, annotation after it. OptFiltersRead uses the same group name
// but keeps whole lines that start with the description, so the two layouts must not be mixed in
// one file. The show function handed in is used just for the message about too many filters.
void FilterPairsRead(SessionContext* s, MsgShowFormatted show) {
    OptReader r;
    if (OptReaderOpen(s, "Filters", &r) != 0) {
        for (int i = 0; i < static_cast<int>(sizeof kBuiltinFilterPairs / sizeof kBuiltinFilterPairs[0]); i++)
            FilterPairPut(s, i + 1, kBuiltinFilterPairs[i][1], kBuiltinFilterPairs[i][0]);
        return;
    }
    char line[kFilterPairLineMax + 1];
    int n = 0;
    while (OptLineReadWhole(&r, line, sizeof line)) {
        size_t k;
        // Splits the line without copying: for a line with *.h and its annotation, k is 3 and
        // annotation points at the text behind the blanks.
        const char* annotation = OptLineNameValue(line, &k);
        if (!k && !*annotation) continue;  // an empty line holds no filter
        if (!k) {
            if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, "a filter without a file type", annotation, nullptr);
            continue;
        }
        // Tested after the empty and the refused lines have been passed over, so those neither use
        // up a number nor bring up the message. The last permitted filter is still stored, as n
        // reaches the limit only afterwards.
        if (n == FILTER_PAIRS_MAX) {
            // The writer keeps no more: say so rather than lose them unseen at the next write.
            show(s, "OPTIONS96", "%s, line %d:\nonly %d filters are kept; this line and the ones after it are left out.",
                 r.file, r.number, FILTER_PAIRS_MAX);
            break;
        }
        // A copy is needed because the type is not terminated inside the line, and the calls below
        // want a string of their own.
        const std::string type(line, k);
        if (!*annotation) {
            // A filter without its description would end the list at the next write.
            if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, type.c_str(), annotation, type.c_str());
            // A line holding nothing but *.log is thus stored with *.log as its annotation too.
            // The pointer leads into type, which lives to the end of this pass.
            annotation = type.c_str();
        }
        // The number rises for accepted filters alone, so the stored pairs run 1, 2, 3 without a
        // gap. FilterPairsWrite depends on that.
        FilterPairPut(s, ++n, annotation, type.c_str());
    }
    OptReaderClose(&r);
}

void FilterPairsWrite(SessionContext* s) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, "Filters", &w, "OPTIONS30") != 0) return;
    char typeVar[40], annotationVar[40];
    for (int n = 1; n <= FILTER_PAIRS_MAX; n++) {
        snprintf(typeVar, sizeof typeVar, "ZFILTERS.FILETYPE.%d", n);
        snprintf(annotationVar, sizeof annotationVar, "ZFILTERS.ANNOTATE.%d", n);
        const char* type = VarGet(s, typeVar);
        const char* annotation = VarGet(s, annotationVar);
        // The first pair that lacks either half ends the list. Code that deletes a filter must
        // therefore move the later ones down, or they won't be written.
        if (!*type || !*annotation) break;
        OptLineWrite(w.stream, type, annotation);
    }
    OptFileWriteClose(s, "Filters", &w, "OPTIONS30");
}

// ---- Messages, PathAssociate, RegExt, SaveDeletedTypes ----

void OptMessagesRead(SessionContext* s) {
    // A usable line looks like "MsgID=X1  Action=ShowShortMsg"; it adds a rule for X1. Both words
    // must be spelled in exactly this case. Nothing is cleared first, so the rules are added to
    // those the session already has.
    OptReader r;
    if (OptReaderOpen(s, "Messages", &r) != 0) return;
    char line[OPT_LINE_MAX + 1];
    while (OptLineRead(&r, line, sizeof line)) {
        // MsgID=id, blanks, Action=action; a line that lacks either adds nothing.
        char id[OPT_LINE_MAX + 1] = "";
        const char* p = line;
        if (strncmp(p, "MsgID=", 6) == 0) {
            p += 6;
            // The id ends at the first blank or at the end of the line. It can't outgrow its
            // buffer, because id is as large as line and part of the line is the prefix just
            // skipped.
            size_t n = strcspn(p, " ");
            memcpy(id, p, n);
            id[n] = '\0';
            p += n;
        }
        while (*p == ' ') p++;
        if (strncmp(p, "Action=", 7) != 0) continue;
        p += 7;
        // An empty id or action is passed over silently, like a line without the words; a report
        // is made just for a complete line whose contents are refused.
        if (!id[0] || !*p) continue;
        // An action that is none of the two, or an id or action too long for its field, is
        // reported and left out.
        if (!OptValueAllowed("=ShowPopupMsg|ShowShortMsg", p) || !MsgRuleAdd(s, id, p))
            if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, "MsgID/Action", line, nullptr);
    }
    OptReaderClose(&r);
}

// Goes through the list twice, first for the longest id and then to write, so that the actions
// line up in a column.
void OptMessagesWrite(SessionContext* s) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, "Messages", &w) != 0) return;
    int width = 0;
    for (SListNode* n = s->msgRuleList.head; n; n = n->next) {
        int len = (int)strlen(reinterpret_cast<MsgIdAction*>(n)->msgId);
        if (len > width) width = len;
    }
    for (SListNode* n = s->msgRuleList.head; n; n = n->next) {
        const MsgIdAction* r = reinterpret_cast<MsgIdAction*>(n);
        // The star takes width as the field size: next to an id of seven characters, one of four
        // gets three blanks more. OptMessagesRead skips any number of blanks there, so the padding
        // does no harm to the round trip.
        fprintf(w.stream, "%s=%-*s  %s=%s\n", "MsgID", width, r->msgId, "Action", r->action);
    }
    OptFileWriteClose(s, "Messages", &w);
}

void OptPathAssociateRead(SessionContext* s) {
    OptReader r;
    if (OptReaderOpen(s, "PathAssociate", &r) != 0) return;
    // PATH then PROF make pair n; the keywords are compared as written.
    int n = 1;
    char line[OPT_LINE_MAX + 1], name[48];
    while (OptLineRead(&r, line, sizeof line)) {
        // The length is compared as well as the letters, so that a word such as PATHS, which
        // begins with PATH, is not taken for it.
        size_t k = strcspn(line, " ");
        const char* value = line + k;
        while (*value == ' ') value++;
        if (k == 4 && strncmp(line, "PATH", 4) == 0) {
            // n stays as it is here, so of two PATH lines in a row the second replaces the first.
            snprintf(name, sizeof name, "ZPATH.ASSOCIATE.PATH%d", n);
            VarPut(s, name, value);
        } else if (k == 4 && strncmp(line, "PROF", 4) == 0) {
            // PROF completes the pair and moves on to the next number. The first PATH and PROF
            // both become number 1, the next two number 2.
            snprintf(name, sizeof name, "ZPATH.ASSOCIATE.PROF%d", n++);
            VarPut(s, name, value);
            // Set by PROF and not by PATH, so a file that holds only paths doesn't switch
            // associations on.
            s->pathAssociationSet = 1;
        }
    }
    OptReaderClose(&r);
}

// Writes pairs in the order the reader expects, PATH before PROF, until it meets an incomplete
// one.
void OptPathAssociateWrite(SessionContext* s) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, "PathAssociate", &w) != 0) return;
    char pathVar[48], profVar[48];
    for (int n = 1;; n++) {
        snprintf(pathVar, sizeof pathVar, "ZPATH.ASSOCIATE.PATH%d", n);
        snprintf(profVar, sizeof profVar, "ZPATH.ASSOCIATE.PROF%d", n);
        // The loop has no other end: numbering must be without gaps, and a pair with one half
        // empty hides all pairs after it.
        if (!*VarGet(s, pathVar) || !*VarGet(s, profVar)) break;
        OptLineWrite(w.stream, "PATH", VarGet(s, pathVar));
        OptLineWrite(w.stream, "PROF", VarGet(s, profVar));
    }
    OptFileWriteClose(s, "PathAssociate", &w);
}

// Returns 0 when a file was read and -1 when there was none; ZREGEXT.0 is set to the number of
// entries in both cases.
int OptRegExtRead(SessionContext* s) {
    OptReader r;
    // The stream is opened here through a path variable and handed to the reader even when it is
    // null, which is why r.f is tested instead of a result.
    OptReaderStart(s, FileOpenByPath(s, "ZPATH.FILEPROFILES", "RegExt", "rb"), "RegExt", &r);
    if (!r.f) {
        // With a count of 0, OptRegExtWrite and other loops up to the count find no entries, even
        // if numbered variables are left from before.
        VarPut(s, "ZREGEXT.0", "0");
        return -1;
    }
    // Entries of three non-empty lines; an incomplete last entry is not counted.
    int count = 0, lines = 0;
    char line[400], name[48];
    while (OptLineRead(&r, line, sizeof line)) {
        const char* p = line;
        while (*p == ' ') p++;
        // Blank lines don't count towards the three, so the empty line the writer puts after each
        // entry is harmless.
        if (!*p) continue;
        static const char* const kKeys[] = {"Extension=", "Interpret=", "Execute="};
        static const char* const kVars[] = {"ZREGEXT.EXTENSION", "ZREGEXT.INTERPRET", "ZREGEXT.EXECUTE"};
        for (int k = 0; k < 3; k++) {
            size_t n = strlen(kKeys[k]);
            if (strncmp(p, kKeys[k], n) != 0) continue;
            // Stored under count + 1, the entry being built, while the count itself is raised only
            // when that entry is complete. The three keys may come in any order.
            snprintf(name, sizeof name, "%s.%d", kVars[k], count + 1);
            VarPut(s, name, p + n);
        }
        // Counts non-empty lines, not keys found, so a line with an unknown word takes up one of
        // the three places. Seven such lines give two entries; the seventh is stored under number
        // 3 but lies beyond the count.
        if (++lines == 3) {
            count++;
            lines = 0;
        }
    }
    OptReaderClose(&r);
    VarPutInt(s, "ZREGEXT.0", count);
    return 0;
}

void OptRegExtWrite(SessionContext* s) {
    PathWriteFile w;
    // Uses the same path variable as OptRegExtRead, so the file is written where it will be looked
    // for, and shows its own message when that fails.
    if (PathWriteOpen(s, "ZPATH.FILEPROFILES", "RegExt", &w) != 0) {
        MsgShowF(s, "", "Unable to write option file:\n%s", "RegExt");
        return;
    }
    long count = VarGetInt(s, "ZREGEXT.0");
    char name[48];
    for (long n = 1; n <= count; n++) {
        snprintf(name, sizeof name, "ZREGEXT.EXTENSION.%ld", n);
        // An entry without an extension is left out, and the next read numbers the rest anew: of
        // entries 1, 2 and 3 with 2 empty, the third comes back as number 2.
        if (!*VarGet(s, name)) continue;
        fprintf(w.stream, "Extension=%s\n", VarGet(s, name));
        snprintf(name, sizeof name, "ZREGEXT.INTERPRET.%ld", n);
        // Written even when the variable is empty, and so is Execute, because the reader needs
        // three non-empty lines per entry; "Interpret=" alone is still such a line.
        fprintf(w.stream, "Interpret=%s\n", VarGet(s, name));
        snprintf(name, sizeof name, "ZREGEXT.EXECUTE.%ld", n);
        fprintf(w.stream, "Execute=%s\n\n", VarGet(s, name));
    }
    OptFileWriteClose(s, "RegExt", &w);
}

// Returns 0 when the type was added and -1 when not, with a message for each refusal except a
// failed allocation. The checks come before the allocation, so a refusal leaves nothing to free.
int SaveDeletedTypeAdd(SessionContext* s, const char* type) {
    if (!type || !*type) {
        MsgShow(s, "", "No file type specified, no action taken.");
        return -1;
    }
    // A type the options reader would refuse at the next start is refused now, never cut.
    if (strlen(type) > sizeof(((SaveDeletedType*)nullptr)->type) - 1 || strpbrk(type, " .\\/:*?")) {
        MsgShowF(s, "", "Not a file type (at most 31 characters, no blanks or  . \\ / : * ?):  %s", type);
        return -1;
    }
    // Asked with the type as typed, before it is upper-cased.
    if (SaveDeletedTypeFind(s, type)) {
        MsgShowF(s, "", "Files of type  %s  are already saved.", type);
        return -1;
    }
    SaveDeletedType* t = MemNew<SaveDeletedType>();
    if (!t) return -1;
    StrCopyField(t->type, type);
    // The list holds types in upper case, so "txt" is stored as TXT. The copy above can't cut
    // anything, as the length was checked against this same field.
    StrUpper(t->type);
    SListAppend(&s->saveDeletedTypes, &t->link);
    return 0;
}

// Compares exactly with the stored upper-case text, so the caller must pass the type in upper
// case. Returns 1 when a type was removed and 0 when none matched, which is not the convention of
// SaveDeletedTypeAdd.
int SaveDeletedTypeRemove(SessionContext* s, const char* type) {
    for (SListNode* node = s->saveDeletedTypes.head; node; node = node->next) {
        if (strcmp(reinterpret_cast<SaveDeletedType*>(node)->type, type) != 0) continue;
        // Unlinked first and freed after. The return that follows matters too: going on with the
        // loop would read next from a freed node.
        SListRemove(&s->saveDeletedTypes, node);
        MemFree(node);
        return 1;
    }
    return 0;
}

void OptSaveDeletedTypesRead(SessionContext* s) {
    // Kept apart because a file may hold a flag without types or types without a flag, and the
    // steps after the loop treat these cases differently.
    int types = 0, flagRead = 0;
    OptReader r;
    if (OptReaderOpen(s, "SaveDeletedTypes", &r) == 0) {
        char line[OPT_LINE_MAX + 1];
        while (OptLineRead(&r, line, sizeof line)) {
            if (!line[0]) continue;
            if (strcmp(line, "SaveDeleted=TRUE") == 0 || strcmp(line, "SaveDeleted=FALSE") == 0) {
                // "SaveDeleted=" is 12 characters long, so line + 12 is the TRUE or FALSE behind
                // it. Any other value fails both exact compares and goes on to be judged as a file
                // type.
                VarPut(s, "ZSAVEDELETED", line + 12);
                flagRead = 1;
            } else if (strlen(line) > sizeof(((SaveDeletedType*)nullptr)->type) - 1 || strpbrk(line, " .\\/:*?")) {
                // The same tests SaveDeletedTypeAdd makes, done here first so that a bad line is
                // reported as one of the option file and not as a user's wrong entry.
                if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, "a file type", line, nullptr);
            } else {
                SaveDeletedTypeAdd(s, line);
                types++;
            }
        }
        OptReaderClose(&r);
    }
    // One type from the file is enough to keep the built-in ones out, so a user's shorter list is
    // not filled up again. ZSAVEDELETED is then left as the loop set it, or as it was before.
    if (types) return;
    // A flag read from the file is kept (the writer stores it so, with or without types);
    // without one nothing is kept.
    if (!flagRead) VarPut(s, "ZSAVEDELETED", "FALSE");
    // Without types the built-in types stand ready.
    static const char* const kBuiltinTypes[] = {"ASM", "BAT", "C",  "CBL", "CMD",  "COB", "CPP", "CPY", "FOR",
                                                "GML", "H",   "HTML", "JCL", "PL1", "PLI", "REXX", "TXT", "XML"};
    for (const char* type : kBuiltinTypes) SaveDeletedTypeAdd(s, type);
}

void OptSaveDeletedTypesWrite(SessionContext* s) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, "SaveDeletedTypes", &w) != 0) return;
    // Normalised to one of the two exact lines the reader knows. The flag is written even when no
    // types follow, so that the user's choice outlasts an empty list.
    fprintf(w.stream, "SaveDeleted=%s\n", VarIsTrue(s, "ZSAVEDELETED") ? "TRUE" : "FALSE");
    for (SListNode* n = s->saveDeletedTypes.head; n; n = n->next)
        fprintf(w.stream, "%s\n", reinterpret_cast<SaveDeletedType*>(n)->type);
    OptFileWriteClose(s, "SaveDeletedTypes", &w);
}

// ---- Key maps ----

static const char* const kKeyPunctuation[] = {"APOSTROPHE", "BRACKETLEFT", "BRACKETRIGHT", "COMMA",
                                               "EQUAL",      "HYPHEN",      "PERIOD",       "QUOTESINGLE",
                                               "SEMICOLON",  "SLASH",       "SLASHBACK"};

// Appends to the list and does not clear it, as the other KeyMapNames functions do, so a group can
// string several of them together. Each call adds 26 names.
void KeyMapNamesLetters(const char* prefix, std::vector<std::string>* names) {
    for (char c = 'A'; c <= 'Z'; c++) names->push_back(std::string(prefix) + c);
}

// Adds 47 names for one prefix: 26 letters, 10 digits and 11 punctuation names. Used with ZALT.
// and with ZESC., so both offer the same keys.
void KeyMapNamesAlt(const char* prefix, std::vector<std::string>* names) {
    KeyMapNamesLetters(prefix, names);
    for (char c = '0'; c <= '9'; c++) names->push_back(std::string(prefix) + c);
    for (const char* p : kKeyPunctuation) names->push_back(std::string(prefix) + p);
}

void KeyMapNamesCtrl(std::vector<std::string>* names) {
    KeyMapNamesLetters("ZCTRL.", names);
    names->push_back("ZCTRL.DEL");
    names->push_back("ZCTRL.END");
}

// Adds 96 names, MAP and then LABEL for each of 48 keys, which puts a key's two lines next to each
// other in the file.
void KeyMapNamesPf(std::vector<std::string>* names) {
    char name[32];
    for (int n = 1; n <= 48; n++) {
        // The two-digit form gives ZPF01.MAP, as in kPfKeyDefaults. Without the leading zero the
        // names of keys 1 to 9 would not match their defaults.
        snprintf(name, sizeof name, "ZPF%02d.MAP", n);
        names->push_back(name);
        snprintf(name, sizeof name, "ZPF%02d.LABEL", n);
        names->push_back(name);
    }
}

const OptKeyDefault kPfKeyDefaults[] = {
    {"ZPF01.MAP", "Help"},     {"ZPF02.MAP", "Split V"},  {"ZPF03.MAP", "End"},      {"ZPF04.MAP", "Return"},
    {"ZPF05.MAP", "Rfind"},    {"ZPF06.MAP", "Rchange"},  {"ZPF07.MAP", "Up"},       {"ZPF08.MAP", "Down"},
    {"ZPF09.MAP", "Swap"},     {"ZPF10.MAP", "Left"},     {"ZPF11.MAP", "Right"},    {"ZPF12.MAP", "Retrieve"},
    {"ZPF13.MAP", "Cut"},      {"ZPF14.MAP", "Copy"},     {"ZPF15.MAP", "Paste"},    {"ZPF16.MAP", "Import"},
    {"ZPF17.MAP", "Export"},   {"ZPF18.MAP", "Stoupper"}, {"ZPF19.MAP", "Stolower"}, {"ZPF20.MAP", "Sxclude"},
    {"ZPF21.MAP", "Delete"},   {"ZPF22.MAP", "Left"},     {"ZPF23.MAP", "Right"},    {"ZPF24.MAP", "Retrieve Back"},
    {"ZPF40.MAP", "Exit"},
};
const int kPfKeyDefaultCount = OPT_COUNT(kPfKeyDefaults);

// Ignores case, so a line with zctrl.c in the file is accepted as ZCTRL.C.
static int KeyMapNameIs(const std::vector<std::string>& names, const char* name) {
    for (const std::string& n : names)
        if (_stricmp(n.c_str(), name) == 0) return 1;
    return 0;
}

// Reads any group of key mappings described by an OptKeyMapGroup, then fills in defaults. Unlike
// the readers that return without a file, this one must go on, since the defaults are needed then
// most of all.
void OptKeyMapRead(SessionContext* s, const OptKeyMapGroup& g) {
    OptReader r;
    if (OptReaderOpen(s, g.group, &r) == 0) {
        std::vector<std::string> names;
        g.names(&names);
        // The group sets its own line length; one byte more is for the terminator.
        std::vector<char> line(static_cast<size_t>(g.lineMax) + 1);
        while (OptLineReadWhole(&r, line.data(), line.size())) {
            // The name as written (the pool upper-cases it), the value after the blanks.
            size_t n;
            const char* value = OptLineNameValue(line.data(), &n);
            if (!n) {
                if (*value && OptReaderBadLine(&r))
                    OptValueRefused(s, r.file, "a line without a key name", value, nullptr);
                continue;
            }
            const std::string name(line.data(), n);
            // Only the group's own keys: a line naming any other variable would set it behind the
            // user's back.
            if (!KeyMapNameIs(names, name.c_str())) {
                if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, name.c_str(), value, nullptr);
                continue;
            }
            // Called with the name as the file spells it, and before the variable is put, so a
            // hook can't count on finding the new value there.
            if (g.line) g.line(s, name.c_str());
            VarPut(s, name.c_str(), value);
        }
        OptReaderClose(&r);
    }
    // Runs after the file so that the user's line wins: with ZCTRL.P mapped in the file, PRINT is
    // not put in. If two lists name the same key, the earlier list decides, because the variable
    // is no longer empty for the later one.
    for (const OptKeyDefaults& d : g.defaults)
        for (int i = 0; i < d.count; i++)
            if (!*VarGet(s, d.list[i].var)) VarPut(s, d.list[i].var, d.list[i].value);
}

// Writes the mapped keys in the order the group's names function gives them. A key missing from
// that function is both refused by the reader and left out here.
void OptKeyMapWrite(SessionContext* s, const OptKeyMapGroup& g) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, g.group, &w, g.writeMsgId) != 0) return;
    std::vector<std::string> names;
    g.names(&names);
    for (const std::string& name : names) {
        const char* value = VarGet(s, name.c_str());
        if (!*value) continue;
        // Called on writing too, so that a key mapped since the last read, such as the first ZESC
        // key, takes effect in the session without a restart.
        if (g.line) g.line(s, name.c_str());
        OptLineWrite(w.stream, name.c_str(), value);
    }
    OptFileWriteClose(s, g.group, &w, g.writeMsgId);
}

// ---- Keys ----

const OptKeyDefault kCtrlKeyDefaults[] = {
    {"ZCTRL.C", "COPY"}, {"ZCTRL.P", "PRINT"}, {"ZCTRL.S", "SAVE"},      {"ZCTRL.V", "PASTE"},
    {"ZCTRL.X", "CUT"},  {"ZCTRL.Z", "UNDO"},  {"ZCTRL.DEL", "DELEOL"},
};
const int kCtrlKeyDefaultCount = OPT_COUNT(kCtrlKeyDefaults);

// The Keys group's own: the menus' letters and the file chooser.
static const OptKeyDefault kBuiltinKeys[] = {
    {"ZALT.F", "MENU File"},    {"ZALT.E", "MENU Edit"},       {"ZALT.S", "MENU Search"},
    {"ZALT.U", "MENU Utility"}, {"ZALT.O", "MENU Options"},    {"ZALT.W", "MENU Window"},
    {"ZALT.M", "MENU MyMenu"},  {"ZALT.H", "MENU Help"},       {"ZCTRL.N", "DIALOG FILEOPEN"},
    {"ZCTRL.O", "DIALOG FILEOPEN"},
};

// Every key-map variable of the one Keys group, in the writer's order.
static void KeysGroupNames(std::vector<std::string>* names) {
    // These four calls give 47 + 28 + 47 + 96 = 218 names, and their order is the order of the
    // lines in the file.
    KeyMapNamesAlt("ZALT.", names);
    KeyMapNamesCtrl(names);
    KeyMapNamesAlt("ZESC.", names);
    KeyMapNamesPf(names);
}

// A key typed after ESC is mapped once any ZESC key is.
static void KeysGroupLine(SessionContext* s, const char* name) {
    // Sets the flag and has no path that clears it: once on, it stays on here even if the ZESC
    // keys are emptied later.
    if (strncmp(name, "ZESC", 4) == 0) s->escPrefixOn = 1;
}

// Ties the names, the three default lists and the hook together for OptKeyMapRead and
// OptKeyMapWrite. The lists name different keys, so their order doesn't matter as they stand.
const OptKeyMapGroup kKeysGroup = {
    "Keys", KeysGroupNames,
    {{kBuiltinKeys, OPT_COUNT(kBuiltinKeys)}, {kCtrlKeyDefaults, kCtrlKeyDefaultCount},
     {kPfKeyDefaults, kPfKeyDefaultCount}},
    OPT_LINE_MAX, "", KeysGroupLine};

void OptKeysRead(SessionContext* s) { OptKeyMapRead(s, kKeysGroup); }

void OptKeysWrite(SessionContext* s) { OptKeyMapWrite(s, kKeysGroup); }

// Finds which group a keyword belongs to, ignoring case. On success it returns 1 with a copy of
// the row and the group's name; otherwise it returns 0 and leaves both outputs untouched.
int OptKeywordFind(const char* keyword, OptKeyword* row, const char** group) {
    // Gathered anew on each call, so the running edition's rows are included. The names repeat
    // those the groups are read under and must be changed together with them. DisplayColors takes
    // no edition rows.
    const struct {
        const char* group;
        std::vector<OptKeyword> rows;
    } groups[] = {
        {"Editor", GroupRows(GROUP_EDITOR)},
        {"Flist", GroupRows(GROUP_FLIST)},
        {"General", GroupRows(GROUP_GENERAL)},
        {"Display", GroupRows(GROUP_DISPLAY)},
        {"Misc", GroupRows(GROUP_MISC)},
        {"DisplayColors", RowsWith(kDisplayColors, OPT_COUNT(kDisplayColors), nullptr, 0)},
    };
    // The first match ends the search, so a keyword present in two groups is reported for the one
    // listed earlier.
    for (const auto& g : groups)
        for (const OptKeyword& r : g.rows)
            if (_stricmp(r.keyword, keyword) == 0) {
                *row = r;
                *group = g.group;
                return 1;
            }
    return 0;
}
