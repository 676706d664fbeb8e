// The file profile dialogs: the FPType list and its operations, FPNew, and the property sheet of
// one profile (rows by record format, each changed value stored and checked, the file written).
#include "dialogs/fileprofdlg.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "dialogs/propsheet.h"
#include "edit/clrspec.h"
#include "edit/editrec.h"
#include "edit/profile.h"

namespace {

// Variable holding the profile directories, separated by semicolons. Existence checks and
// FPTypePathFileDelete search along it; RowDirectory takes its first entry when the list shows no
// markers.
const char kPathVar[] = "ZPATH.FILEPROFILES";

// The list again, once the current command has ended.
// The leading decimal number of a value; saturates instead of wrapping.
long LeadingNumber(const char* v) {
    long long n = 0;
    while (isdigit(static_cast<unsigned char>(*v))) {
        // Digits stop being added once n reaches INT_MAX, so n stays below about ten times that
        // and cannot overflow a long long. "80" gives 80, "12abc" gives 12, an empty text or "-5"
        // gives 0, and "99999999999" gives INT_MAX.
        if (n < INT_MAX) n = n * 10 + (*v - '0');
        v++;
    }
    return n > INT_MAX ? INT_MAX : static_cast<long>(n);
}

// Nonzero when a profile of this name lies somewhere along the path; the place where it was found
// is dropped.
int ProfileFileExists(SessionContext* s, const char* name) {
    char found[PATH_SEARCH_OUT];
    return StoredObjFind(s, kPathVar, "VynFileProf", name, found);
}

}  // namespace

// Frees the profile the session holds for editing, if there is one. Clearing the pointer matters
// as much as the free: FileProfileEditBegin refuses to start while it is set, and a second call
// here must find nothing left to free.
void FileProfileEditEnd(SessionContext* s) {
    if (s->fpEditProfile) FileProfFree(s->fpEditProfile);
    s->fpEditProfile = nullptr;
}

// ---------------------------------------------------------------------------------------------
// FPType and FPNew

void DlgFPTypeOpen(SessionContext* s) {
    // Opening the list ends any edit still pending, so that choosing E on a row is not refused.
    // This is also why FPNewAnswer must not let the list open again before its sheet is up.
    FileProfileEditEnd(s);
    VarPut(s, "FPType.List.Select", "1");
    FileProfListBuild(s);
    VarPut(s, "FPType.List.Top", "0");
    VarPut(s, "FPType.List.Reply.0", "0");
    VarPut(s, "FPType.Popup.Reply", "");
    DialogOpen(s, "FPType", DlgFPTypeCommit);
}

// The cast is unchecked: a ListForm that uses the FPType verbs must carry an FPTypeListWords as
// its context, as kForm below does.
static const FPTypeListWords& WordsOf(const ListForm& f) { return *static_cast<const FPTypeListWords*>(f.context); }

// A list row's profile name, cut to the length of one.
static std::string RowProfile(const DialogAnswerRow& row) {
    char name[PROF_NAME_MAX + 1];
    StrCopyField(name, row.text.c_str());
    return name;
}

int FPTypeVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    CopyObjDialogPost(s, "Copy File Profile", RowProfile(row).c_str());
    return LIST_NEXT;
}

// A profile an edit uses is not changed: said (%s the name), and the list is done. 1 when refused.
static bool InUseRefused(SessionContext* s, const ListForm& f, const std::string& name, const char* id,
                         const char* format) {
    if (!FileProfUsedByEdit(s, name.c_str())) return false;
    DialectSayF(*f.dialect, s, id, format, name.c_str());
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    return true;
}

// Refuses a profile in use before anything is removed, then leaves the removal to the list's own
// remove function. That function returns the path of a file it could not delete, or an empty text
// when there is nothing to report.
int FPTypeVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const std::string name = RowProfile(row);
    if (InUseRefused(s, f, name, WordsOf(f).inUseDeleteId, "File Profile '%s' is in use, can not be deleted."))
        return LIST_DONE;
    const std::string stays = WordsOf(f).remove(s, row, name.c_str());
    if (!stays.empty()) DialectSayF(*f.dialect, s, WordsOf(f).undeletedId, "Unable to delete '%s'", stays.c_str());
    return LIST_STOP;
}

int FPTypeVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const std::string name = RowProfile(row);
    // A list whose inUseViewId is null shows no notice here; the sheet itself then tells the user,
    // through the viewOnly text set in FileProfileSheetBegin. Either way the edit goes ahead.
    if (WordsOf(f).inUseViewId && FileProfUsedByEdit(s, name.c_str()))
        DialectSayF(*f.dialect, s, WordsOf(f).inUseViewId,
                    "File Profile '%s' is in use, you can view it but you can not modify it.", name.c_str());
    FileProfileEditBegin(s, name.c_str());
    return LIST_NEXT;
}

int FPTypeVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const std::string name = RowProfile(row);
    // The check comes before the rename dialog is posted, so the user is not asked for a new name
    // that could not be used.
    if (InUseRefused(s, f, name, WordsOf(f).inUseRenameId, "File Profile '%s' is in use, can not be renamed."))
        return LIST_DONE;
    RenameObjDialogPost(s, "Rename File Profile", name.c_str());
    return LIST_NEXT;
}

std::string FPTypePathFileDelete(SessionContext* s, const DialogAnswerRow&, const char* name) {
    char found[PATH_SEARCH_OUT];
    // The file is deleted only after the search has filled in its path. A profile that is not
    // found counts as done, like one that was deleted; the path comes back only when the file
    // exists and the delete failed.
    if (!StoredObjFind(s, kPathVar, "VynFileProf", name, found) || DeleteFileA(found)) return "";
    return found;
}

// The directory whose profiles row n lists: the one of the last marker row above it, or the only
// directory of ZPATH.FILEPROFILES when the list has no markers.
static std::string RowDirectory(SessionContext* s, int n) {
    int location = 0;
    // Counts the marker rows, which begin with '<', above row n. With markers in rows 1 and 5, row
    // 7 gives 2 and so reads FPType.Path2, while row 3 gives 1. With no markers the count stays 0
    // and ZPATH.FILEPROFILES is used.
    for (int i = 1; i < n; i++)
        if (DialogListEntryOf(s, "FPType.List", i)[0] == '<') location++;
    std::string dir = location ? VarGet(s, ("FPType.Path" + std::to_string(location)).c_str()) : VarGet(s, kPathVar);
    // Without a semicolon find returns npos, and substr then keeps the whole text, so a path of
    // one directory works too.
    if (!location) dir = dir.substr(0, dir.find(';'));
    // The caller puts the file name directly behind the result, so a missing backslash is added.
    // An empty directory stays empty, which the caller tests for.
    if (!dir.empty() && dir.back() != '\\') dir += '\\';
    return dir;
}

// Deletes the profile in the directory its row belongs to, not the first one found along the path,
// so a profile of the same name under another marker is left alone. As with FPTypePathFileDelete,
// a missing file gives an empty text and a failed delete gives the path.
std::string FPTypeRowFileDelete(SessionContext* s, const DialogAnswerRow& row, const char* name) {
    char file[VYN_PATH_MAX];
    StoredObjFileName("VynFileProf", name, file, sizeof file);
    const std::string dir = RowDirectory(s, row.n);
    const std::string path = dir + file;
    // An empty directory must be caught first: the bare file name would otherwise be looked up in
    // the current directory. FileDelete returns 0 when it succeeded.
    if (dir.empty() || !FileExists(path.c_str()) || FileDelete(s, path.c_str()) == 0) return "";
    return path;
}

static int VerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    // Clears the type typed in an earlier FPNEW dialog, so the new one starts with an empty field.
    VarPut(s, "FPNew.Type", "");
    UiCommandPost(s, "DIALOG FPNEW");
    return LIST_DONE;
}

void DlgFPTypeCommit(SessionContext* s) {
    static const char kSelect[] = "Must select file type before requesting operation.";
    // The table ends with an empty entry, so new verbs go before it. N has no selection message
    // because it works without a row; the other verbs act on the profile of the row.
    static const ListVerb kVerbs[] = {
        {'N', VerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {'C', FPTypeVerbCopy, kSelect, DLG_AGAIN_POSTED},
        {'D', FPTypeVerbDelete, kSelect, DLG_AGAIN_POSTED},
        {'E', FPTypeVerbEdit, kSelect, DLG_AGAIN_POSTED},
        {'R', FPTypeVerbRename, kSelect, DLG_AGAIN_POSTED},
        {},
    };
    // A profile in use is shown for viewing only: its sheet says so.
    static const FPTypeListWords kWords = {"", nullptr, "", "", FPTypePathFileDelete};
    // The form keeps pointers to kVerbs and kWords, so all three are static and outlive the call.
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "FPTYPE", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .marker = {"", "Not allowed to select path marker <...>"}, .markerAfterVerb = 1,
        .stopWay = DLG_AGAIN_POSTED, .firstRowOnly = 1, .context = &kWords};
    ListWalk(s, DialogAnswerOfReplies(s, "FPType", "FPType.List"), kForm);
}

void DlgFPNewCommit(SessionContext* s) { FPNewAnswer(s, kDialectShared); }

// Checks the answers of the FPNEW dialog, creates and writes the profile, then opens its sheet.
// While checking, refusal is null for an accepted type, an empty text when a message has already
// been shown, and otherwise the text to say. A refusal shows the dialog again and creates nothing.
void FPNewAnswer(SessionContext* s, const DialogDialect& d) {
    std::string type = VarGet(s, "FPNew.Type");
    // An empty variable gives the null character here, which is neither F nor R, so the profile
    // then keeps the record format that FileProfRead gave it.
    const char recfm = AsciiUpper(VarGet(s, "FPNew.Recfm")[0]);
    const char* refusal = nullptr;
    char message[400];
    if (type.empty()) {
        refusal = "Specify file type for new file profile";
    } else if (FileNameElemCheck(s, type.c_str())) {
        refusal = "";  // the check showed its message
    } else if (type.size() > (size_t)PROF_NAME_MAX) {
        snprintf(message, sizeof message, "File type too long, at most %d characters:  %s", PROF_NAME_MAX, type.c_str());
        refusal = message;
    } else {
        // Folded to upper case before the comparison, so that "auto" is refused like "AUTO", and
        // the profile is checked, stored and opened under one spelling.
        type = StrUpperCopy(type.c_str());
        if (type == "AUTO") {
            refusal = "Not allowed to create File Profile for file type:  AUTO";
        } else if (ProfileFileExists(s, type.c_str())) {
            // Creating over an existing profile would reset it without a word.
            snprintf(message, sizeof message, "File Profile '%s' already exists, use Edit to change it.", type.c_str());
            refusal = message;
        }
    }
    if (refusal) {
        if (*refusal) d.say(s, "", refusal);
        DialogShowAgain(s, d, DLG_AGAIN_POSTED, "FPNEW");
        return;
    }
    FileProfile* p = FileProfRead(s, type.c_str());
    // Set explicitly, so that the write below goes by the new type whatever name the read left in
    // the structure.
    StrCopyField(p->profileName, type.c_str());
    if (recfm == 'F') {
        p->Recfm = 'F';
        p->MaxRecLen = 80;
        p->TabsIn = p->TabsOut = 0;
    } else if (recfm == 'R') {
        p->Recfm = 'R';
        p->MaxRecLen = 4096;
        p->boundsLeft = 1;
        p->boundsRight = 4096;
        p->TabsIn = p->TabsOut = 0;
        p->RDPAddToReclen = 0;
        StrCopyField(p->RDPReclenByteOrder, "Intel");
        StrCopyField(p->RDPStaticBefore, "NONE");
        StrCopyField(p->RDPStaticAfter, "NONE");
    }
    // The right bound is cut first because the left one is then compared with it. For a fixed
    // profile of length 80, bounds of 100 and 255 become 100 and 80, and then 1 and 80.
    if (p->boundsRight > p->MaxRecLen) p->boundsRight = p->MaxRecLen;
    if (p->boundsLeft > p->boundsRight) p->boundsLeft = 1;
    // FileProfileEditBegin reads the profile again by its name, so the values set above reach the
    // sheet through this write. A failed write is reported, and the sheet is still opened.
    if (FileProfWrite(s, p, 0) != 0) DialectSayF(d, s, "", "File Profile '%s' could not be written.", type.c_str());
    FileProfFree(p);
    // The sheet comes next, over the list beneath, which is not shown again meanwhile (showing it
    // would forget the profile taken into editing).
    DialogShowAgain(s, d, DLG_AGAIN_DROP, "FPNEW");
    FileProfileEditBegin(s, type.c_str());
}

// Reads the profile into the session and posts the dialog command for its record format. The
// session holds one profile in editing at a time, so a second request is refused until
// FileProfileEditEnd has run. On success the session owns the profile.
void FileProfileEditBegin(SessionContext* s, const char* name) {
    if (s->fpEditProfile) {
        MsgShowF(s, "", "File profile '%s' is currently being edited, can not continue.", s->fpEditProfile->profileName);
        // From the Edit command PROFILE the edit itself is on top: it stays.
        TaskNode* top = TaskTop(s);
        if (top && top->kind == TASK_DIALOG) TaskPop(s);
        return;
    }
    s->fpEditProfile = FileProfRead(s, name);
    char command[32];
    const char f = s->fpEditProfile->Recfm;
    // A profile with Recfm F gives "DIALOG FPRECFMF" and one with R gives "DIALOG FPRECFMR"; any
    // other value opens the V sheet.
    snprintf(command, sizeof command, "DIALOG FPRECFM%c", f == 'F' || f == 'R' ? f : 'V');
    PostedCommandSend(s, command);  // a copy: the text here is gone when the post is taken
}

// ---------------------------------------------------------------------------------------------
// The sheet's rows

namespace {

// One property row of the sheets. A row's name ties three places together: kRows, RowValue, which
// supplies the text shown, and PropertyStore, which takes a changed value back. A new editable row
// needs an entry in all of them.
struct SheetRow {
    const char* name;
    const char* spec;    // "number,1,%d" takes 128000, "number,0,%d" the maximum record length
    int position[3];     // in the sheet of F, V and R; 0 where the format has no such row
};

// In each column the positions must run from 1 without a gap, because FileProfileSheetBuild stops
// at the first number it cannot find. Inserting a row therefore means renumbering the later rows
// of that column: F now runs to 26, V to 37 and R to 30. The "output" rows have no branch in
// PropertyStore, which would return -1 for them.
const SheetRow kRows[] = {
    {"FileType", "output", {1, 1, 1}},
    {"RecordFormat", "output", {2, 2, 2}},
    {"AnnotationWidth", "number,0,80", {3, 3, 3}},
    {"RecordLength", "number,1,%d", {4, 0, 0}},
    {"MaxRecordLength", "number,8,%d", {0, 4, 4}},
    {"LongRecordOption", "choice,AutoIncrease,Fold,IgnoreExcessBlanks,Notify", {0, 5, 0}},
    {"MaxRecordOption", "choice,Fold,Notify", {0, 6, 0}},
    {"TrailingBlanksOption", "choice,StripBlanksOnWrite,PadBlanksOnWrite,LeaveBlanksAsIs", {0, 7, 0}},
    {"AsciiRecordTerminator", "choice,CR+LF,LF,CR", {0, 8, 0}},
    {"EbcdicRecordTerminator", "choice,ASCII_LF,ASCII_CRLF,EBCDIC_LF,EBCDIC_NL", {0, 9, 0}},
    {"RDPAddToReclen", "number,0,8", {0, 0, 5}},
    {"RDPReclenByteOrder", "choice,Intel,IBM", {0, 0, 6}},
    {"RDPStaticBefore", "string", {0, 0, 7}},
    {"RDPStaticAfter", "string", {0, 0, 8}},
    {"Bounds", "output", {5, 10, 9}},
    {"CharsetFile", "choice,ASCII-ISO8859,ASCII-IBMPC,EBCDIC", {6, 11, 10}},
    {"CharsetDisplay", "choice,ASCII-ISO8859,ASCII-IBMPC", {7, 12, 11}},
    {"Caps", "choice,AUTO,ON,OFF", {8, 13, 12}},
    {"ColorBrowse", "string", {9, 14, 13}},
    {"ColorEdit", "string", {10, 15, 14}},
    {"ColorView", "string", {11, 16, 15}},
    {"LanguageTemplate", "string", {12, 17, 16}},
    {"Imacro", "string", {13, 18, 17}},
    {"Xmacro", "string", {14, 19, 18}},
    {"NumberType", "choice,COBOL,STANDARD,COB+STD,OTHER,NONE", {15, 20, 19}},
    {"NumberAuto", "choice,FULL,INCR,NONE", {16, 21, 20}},
    {"NumberStart", "number,0,1000", {17, 22, 21}},
    {"NumberIncrement", "number,0,10000", {18, 23, 22}},
    {"NumberStepdownIncrement", "number,0,1000", {19, 24, 23}},
    {"NumberColumnStart", "number,0,%d", {20, 25, 24}},
    {"NumberColumnEnd", "number,0,%d", {21, 26, 25}},
    {"PromptAfterKeystrokes", "number,0,999999", {22, 27, 26}},
    {"TabsExpandOnRead", "number,0,8", {0, 28, 0}},
    {"TabsInsertOnWrite", "number,0,8", {0, 29, 0}},
    {"TabKeyStopsAt", "string", {23, 30, 27}},
    {"Backup", "BOOL", {24, 31, 28}},
    {"HexView", "BOOL", {25, 32, 29}},
    {"Lock", "BOOL", {26, 33, 30}},
    {"EndOfFileCharRead", "BOOL", {0, 34, 0}},
    {"EndOfFileCharWrite", "BOOL", {0, 35, 0}},
    {"ReadEORStrict", "BOOL", {0, 36, 0}},
    {"NewFileUTF16", "BOOL", {0, 37, 0}},
};

// The order of the words is the order of the NUMTYPE_ values: PropertyStore stores the index of
// the word, and RowValue uses the stored value as the index. The same holds for kNumberAutos with
// NUMAUTO_ and for kCaps with CAPS_.
const char* const kNumberTypes[] = {"NONE", "COBOL", "STANDARD", "COB+STD", "HEXOFFSET", "OTHER"};
const char* const kNumberAutos[] = {"NONE", "FULL", "INCR"};
const char* const kCaps[] = {"OFF", "ON", "AUTO"};

const char* BoolText(uint32_t on) { return on ? "TRUE" : "FALSE"; }

// The text a row shows for the profile's field.
std::string RowValue(const FileProfile* p, const char* name) {
    const std::string n = name;
    if (n == "FileType") return p->profileName;
    if (n == "RecordFormat") return p->Recfm == 'F' ? "FIXED" : p->Recfm == 'R' ? "RDP" : "VARIABLE";
    if (n == "AnnotationWidth") return std::to_string(p->AnnotationWidth);
    if (n == "RecordLength" || n == "MaxRecordLength") return std::to_string(p->MaxRecLen);
    if (n == "LongRecordOption") return p->LongRecordOption;
    if (n == "MaxRecordOption") return p->MaxRecordOption;
    if (n == "TrailingBlanksOption") return p->TrailingBlanksOption;
    if (n == "AsciiRecordTerminator") return p->AsciiRecordTerminator;
    if (n == "EbcdicRecordTerminator") return p->EbcdicRecordTerminator;
    if (n == "RDPAddToReclen") return std::to_string(p->RDPAddToReclen);
    if (n == "RDPReclenByteOrder") return p->RDPReclenByteOrder;
    if (n == "RDPStaticBefore") return p->RDPStaticBefore;
    if (n == "RDPStaticAfter") return p->RDPStaticAfter;
    if (n == "Bounds") return std::to_string(p->boundsLeft) + "," + std::to_string(p->boundsRight);
    if (n == "CharsetFile")
        return CharsetName(p->CharsetFile);
    // Any value other than CHARSET_IBMPC is shown as ISO8859.
    if (n == "CharsetDisplay") return p->CharsetDisplay == CHARSET_IBMPC ? "ASCII-IBMPC" : "ASCII-ISO8859";
    // A mode above CAPS_AUTO shows as OFF instead of reading past the end of the table; the two
    // numbering lists below fall back to NONE in the same way.
    if (n == "Caps") return kCaps[p->CapsMode <= CAPS_AUTO ? p->CapsMode : 0];
    if (n == "ColorBrowse") return p->ColorBrowse;
    if (n == "ColorEdit") return p->ColorEdit;
    if (n == "ColorView") return p->ColorView;
    if (n == "LanguageTemplate") return p->Template;
    if (n == "Imacro") return p->Imacro;
    if (n == "Xmacro") return p->Xmacro;
    if (n == "NumberType") return kNumberTypes[p->NumberType <= NUMTYPE_OTHER ? p->NumberType : 0];
    if (n == "NumberAuto") return kNumberAutos[p->NumberAuto <= NUMAUTO_INCR ? p->NumberAuto : 0];
    if (n == "NumberStart") return std::to_string(p->NumberStart);
    if (n == "NumberIncrement") return std::to_string(p->NumberIncrement);
    if (n == "NumberStepdownIncrement") return std::to_string(p->NumberStepdownIncrement);
    if (n == "NumberColumnStart") return std::to_string(p->NumberColStart);
    if (n == "NumberColumnEnd") return std::to_string(p->NumberColEnd);
    if (n == "PromptAfterKeystrokes") return std::to_string(p->PromptKeystrokeLimit);
    if (n == "TabsExpandOnRead") return std::to_string(p->TabsIn);
    if (n == "TabsInsertOnWrite") return std::to_string(p->TabsOut);
    if (n == "TabKeyStopsAt") return p->TabKeyStopsAt;
    if (n == "Backup") return BoolText(p->BOOLbackup);
    if (n == "HexView") return BoolText(p->BOOLhexview);
    if (n == "Lock") return BoolText(p->BOOLlock);
    if (n == "EndOfFileCharRead") return BoolText(p->BOOLeofread);
    if (n == "EndOfFileCharWrite") return BoolText(p->BOOLeofwrite);
    if (n == "ReadEORStrict") return BoolText(p->BOOLreadeorstrict);
    if (n == "NewFileUTF16") return BoolText(p->BOOLnewfileUTF16);
    // Reached when a row of kRows has no branch above. The negated text is false, so a debug build
    // stops here; with NDEBUG the row shows an empty value.
    assert(!"row without a value");
    return "";
}

void SheetOpen(SessionContext* s, char letter) {
    // A null sheet means there is nothing to run: no profile is being edited, or the build failed
    // and has already cleaned up.
    if (PropSheet* sheet = FileProfileSheetBegin(s, letter, "FILEPROFILE"))
        FileProfileSheetApply(s, sheet, s->fpEditProfile);
}

}  // namespace

// Makes the sheet for the profile the session is editing and fills in its rows without running it.
// Returns null when no profile is being edited. When the build fails, both the sheet and the
// session's profile are freed, so the caller has nothing to release and another edit can begin.
PropSheet* FileProfileSheetBegin(SessionContext* s, char letter, const char* sheetName) {
    FileProfile* p = s->fpEditProfile;
    if (!p) return nullptr;
    char title[128];
    snprintf(title, sizeof title, "File Profile %s", p->profileName);
    PropSheet* sheet = PropSheetBegin(s, title, sheetName);
    sheet->context = p;  // the profile stays the session's profile in editing
    // The profile of an open edit is shown as it is: the edit was read with it.
    if (FileProfUsedByEdit(s, p->profileName))
        snprintf(sheet->viewOnly, sizeof sheet->viewOnly,
                 "File Profile '%s' is in use, you can view it but you can not modify it.", p->profileName);
    if (FileProfileSheetBuild(s, sheet, p, letter) == 0) return sheet;
    PropSheetFree(s, sheet);
    FileProfileEditEnd(s);
    return nullptr;
}

void DlgFPRecfmFOpen(SessionContext* s) { SheetOpen(s, 'F'); }
void DlgFPRecfmROpen(SessionContext* s) { SheetOpen(s, 'R'); }
void DlgFPRecfmVOpen(SessionContext* s) { SheetOpen(s, 'V'); }

// Adds the rows of one record format in the order of their positions, each with its value rule and
// current text. A row that cannot be added does not stop the loop; the result is then -1 and the
// caller throws the sheet away.
int FileProfileSheetBuild(SessionContext* s, PropSheet* sheet, FileProfile* p, char letter) {
    const int column = letter == 'F' ? 0 : letter == 'V' ? 1 : 2;
    int rc = 0;
    // The loop has no limit of its own: it ends at the first position that no row of the column
    // holds.
    for (int position = 1;; position++) {
        const SheetRow* row = nullptr;
        for (const SheetRow& r : kRows)
            if (r.position[column] == position) row = &r;
        if (!row) break;
        char spec[96];
        // HEXOFFSET is offered for fixed records only. A rule of "number,0,%d" takes the profile's
        // own length, so a length of 80 gives "number,0,80"; this must be tested before the
        // general %d case, which fills in the largest length a profile may have. The limit is the
        // length at the time of building, and FileProfileNumberingCheck compares the columns again
        // when they are stored.
        if (!strcmp(row->name, "NumberType") && letter == 'F')
            snprintf(spec, sizeof spec, "choice,COBOL,STANDARD,COB+STD,HEXOFFSET,OTHER,NONE");
        else if (strstr(row->spec, "number,0,%d"))
            snprintf(spec, sizeof spec, "number,0,%d", (int)p->MaxRecLen);
        else if (strstr(row->spec, "%d"))
            snprintf(spec, sizeof spec, row->spec, PROF_MAXRECLEN_MAX);
        else
            snprintf(spec, sizeof spec, "%s", row->spec);
        if (PropertyAdd(s, sheet, row->name, spec, RowValue(p, row->name).c_str()) != 0) rc = -1;
    }
    // An edition may add rows of its own; without such a function this step is skipped.
    if (Edition().profileSheetRowsAdd && Edition().profileSheetRowsAdd(s, p) != 0) rc = -1;
    return rc;
}

namespace {
void ConsistencyRest(SessionContext* s, FileProfile* p);
}

void FileProfileSheetApply(SessionContext* s, PropSheet* sheet, FileProfile* p) {
    // Cleared before the sheet runs, so that ConsistencyRest checks the numbering only if a
    // numbering value is stored from here on.
    s->fpNumberingChanged = 0;
    sheet->context = p;
    // Must be set before PropSheetRun, as FileProfileSheetDone is what stores the values and
    // releases the profile and the sheet.
    sheet->done = FileProfileSheetDone;
    PropSheetRun(s, sheet);
}

// Stores the changed rows one after another and stops at the first one refused. The file is
// written once at the end, and only if something was stored and nothing stopped the loop. Whatever
// the outcome, the profile and the sheet are gone afterwards.
void FileProfileSheetDone(SessionContext* s, PropSheet* sheet) {
    FileProfile* p = static_cast<FileProfile*>(sheet->context);
    const int inUse = FileProfUsedByEdit(s, p->profileName);
    int stored = 0, stopped = 0;
    for (PropSheetItem* item = sheet->head; item && !stopped; item = item->next) {
        if (!item->changed) continue;
        if (inUse) {
            MsgShowF(s, "", "File Profile '%s' can not be modified while in use.", p->profileName);
            stopped = 1;
            break;
        }
        // FileProfilePropertySet takes name and value as one text, for example "Backup=TRUE".
        std::string text = std::string(item->name) + "=" + item->value;
        if (FileProfilePropertySet(s, p, text.c_str()) != 0) stopped = 1;
        else stored = 1;
    }
    if (stored && !stopped) {
        // A numbering value refused above has made the type NONE: its fields are cleared now.
        ConsistencyRest(s, p);
        if (FileProfWrite(s, p, 0) != 0) MsgShowF(s, "", "File Profile '%s' could not be written.", p->profileName);
    }
    // If the session still owns this profile, its pointer must be cleared along with the free;
    // otherwise the profile is freed directly. This comes last because the messages above use its
    // name.
    if (s->fpEditProfile == p) FileProfileEditEnd(s);
    else FileProfFree(p);
    PropSheetFree(s, sheet);
    // The sheet's task; a sheet that could not be shown left none, and the task below stays.
    if (DialogTaskOnTop(s, "propsheet")) TaskPop(s);
}

// ---------------------------------------------------------------------------------------------
// Storing one property

int HexStringCheck(SessionContext* s, const char* text) {
    const size_t n = strlen(text);
    if (n % 2) {
        MsgShowF(s, "", "Hex string '%s' has a syntax error.\n\nError:  hex digits must be specified in pairs.", text);
        return 0;
    }
    for (const char* c = text; *c; c++) {
        if (!isxdigit(static_cast<unsigned char>(*c))) {
            MsgShowF(s, "", "Hex string '%s' has a syntax error.\n\nError:  hex digits must be in set 0..9, A..F", text);
            return 0;
        }
    }
    return 1;
}

namespace {

// Puts the edit bounds around the number field. COB+STD always leaves 7 to 72. A field at 1 to 6
// in records of 80 gives 7 to 80, and so starts right after it. A field at 73 to 80 touches the
// end of the record and gives 1 to 72. A field in the middle, say 10 to 15, leaves the part to its
// right, 16 to 80.
void BoundsAfterNumbering(FileProfile* p) {
    if (p->NumberType == NUMTYPE_COBSTD) {
        p->boundsLeft = 7;
        p->boundsRight = 72;
    } else if (p->NumberColStart == 1 || p->NumberColEnd != p->MaxRecLen) {
        p->boundsLeft = p->NumberColEnd + 1;
        p->boundsRight = p->MaxRecLen;
    } else {
        p->boundsLeft = 1;
        p->boundsRight = p->NumberColStart - 1;
    }
}

// Rule 1 of the consistency pass: the tab stop list. The error, or null.
const char* TabStopsError(const FileProfile* p) {
    const char* t = p->TabKeyStopsAt;
    // An empty list, or one that begins with 0, has no stops to check.
    if (!t[0] || t[0] == '0') return nullptr;
    long previous = 0;
    while (*t) {
        if (isdigit(static_cast<unsigned char>(*t))) {
            long n = LeadingNumber(t);
            // LeadingNumber saturates, so a stop with very many digits is still found to be too
            // large here instead of wrapping to a small number. With a length of 80, "5,10,A4" is
            // accepted, "8,100" is beyond the length and "10,5" is not ascending.
            if (n > p->MaxRecLen) return "TAB stop beyond MaxRecLen";
            if (n <= previous) return "TAB stops must be in ascending order";
            previous = n;
            while (isdigit(static_cast<unsigned char>(*t))) t++;
            while (*t == ',') t++;
            while (*t == ' ') t++;
        } else if (*t == 'A' || *t == 'a') {
            t++;
            // After the letter there must be a number of at least 2, so both "A" and "A1" are
            // refused. Since the repeat goes on from the last stop, nothing may follow it.
            if (!isdigit(static_cast<unsigned char>(*t)) || LeadingNumber(t) <= 1)
                return "'An' repeat interval must be greater than 1";
            while (isdigit(static_cast<unsigned char>(*t))) t++;
            if (*t) return "'An' must be last element";
            return nullptr;
        } else {
            return nullptr;
        }
    }
    return nullptr;
}

// Rules 2 to 6 of the consistency pass.
void ConsistencyRest(SessionContext* s, FileProfile* p) {
    // The first letter is enough, as PadBlanksOnWrite is the only choice of this row that begins
    // with P.
    if (p->TrailingBlanksOption[0] == 'P' && p->MaxRecLen > 1000) {
        StrCopyField(p->TrailingBlanksOption, "StripBlanksOnWrite");
        MsgShow(s, "", "Field 'TrailingBlanksOption' value 'PadBlanksOnWrite' not valid when record length exceeds 1000.");
    }
    // Runs before the bounds are adjusted, since it may set new bounds and a new Offset that the
    // steps below must still bring into range. The flag is not cleared here, so later values of
    // the same sheet are checked against the numbering as well.
    if (s->fpNumberingChanged) FileProfileNumberingCheck(s, p);
    if (p->boundsLeft == 0) p->boundsLeft = 1;
    // Text may not begin inside the columns that Offset skips: with an Offset of 6, a left bound
    // of 1 becomes 7. The left bound is limited to the record length before the right one is
    // raised to it, so both end up within the record. A right bound of 0 stands for the full
    // length.
    if (p->boundsLeft <= p->Offset) p->boundsLeft = p->Offset + 1;
    if (p->boundsLeft > p->MaxRecLen) p->boundsLeft = p->MaxRecLen;
    if (p->boundsRight == 0) p->boundsRight = p->MaxRecLen;
    if (p->boundsRight < p->boundsLeft) p->boundsRight = p->boundsLeft;
    if (p->boundsRight > p->MaxRecLen) p->boundsRight = p->MaxRecLen;
    if (p->BOOLeofwrite && !p->BOOLeofread) {
        p->BOOLeofread = 1;
        MsgShow(s, "", "EOFCharWrite is TRUE, EOFCharRead automatically set to TRUE.");
    }
    // With an increment of 100, a stepdown of 100 or more is reset to 0, while 10 is kept. An
    // increment of 0 is left out of the comparison.
    if (p->NumberIncrement >= 1 && p->NumberStepdownIncrement >= p->NumberIncrement) {
        MsgShow(s, "", "NumberStepdownIncrement must be less than NumberIncrement, set to 0 (AUTO).");
        p->NumberStepdownIncrement = 0;
    }
}

// A text value into a fixed field: refused with a message when longer than the field, never cut.
template <size_t N> void TextStore(SessionContext* s, const FileProfile* p, char (&field)[N], const char* name,
                                   const char* value) {
    // N is the size of the array and includes the ending null, so a field of 9 bytes takes 8
    // characters. The old value stays when the new one is refused; PropertyStore returns 0 even
    // so, and the remaining rows are still stored.
    if (strlen(value) >= N) {
        MsgShowF(s, "", "File Profile '%s': value of %s is longer than %d characters, not stored:\n\n%s",
                 p->profileName, name, (int)N - 1, value);
        return;
    }
    StrCopyField(field, value);
}

// Position of the word, compared exactly and with regard to case, or -1. Callers leave the field
// as it was on -1.
int ChoiceIndex(const char* value, const char* const* words, int count) {
    for (int i = 0; i < count; i++)
        if (!strcmp(value, words[i])) return i;
    return -1;
}

// Stores one named value; 0 when the name is a property, -1 when it names none.
int PropertyStore(SessionContext* s, FileProfile* p, const std::string& n, const char* v) {
    struct BoolField {
        const char* name;
        uint32_t FileProfile::*field;
    };
    static const BoolField kBools[] = {
        {"Backup", &FileProfile::BOOLbackup},           {"HexView", &FileProfile::BOOLhexview},
        {"Lock", &FileProfile::BOOLlock},               {"EndOfFileCharRead", &FileProfile::BOOLeofread},
        {"EndOfFileCharWrite", &FileProfile::BOOLeofwrite}, {"ReadEORStrict", &FileProfile::BOOLreadeorstrict},
        {"NewFileUTF16", &FileProfile::BOOLnewfileUTF16}, {"Ruler", &FileProfile::BOOLruler},
    };
    for (const BoolField& b : kBools) {
        if (n == b.name) {
            // Exactly "TRUE" turns the flag on; any other text, "true" included, turns it off.
            p->*b.field = strcmp(v, "TRUE") == 0;
            return 0;
        }
    }
    const char* name = n.c_str();
    if (n == "AsciiRecordTerminator") TextStore(s, p, p->AsciiRecordTerminator, name, v);
    else if (n == "EbcdicRecordTerminator") TextStore(s, p, p->EbcdicRecordTerminator, name, v);
    else if (n == "LongRecordOption") TextStore(s, p, p->LongRecordOption, name, v);
    else if (n == "MaxRecordOption") TextStore(s, p, p->MaxRecordOption, name, v);
    else if (n == "TrailingBlanksOption") TextStore(s, p, p->TrailingBlanksOption, name, v);
    else if (n == "RDPReclenByteOrder") TextStore(s, p, p->RDPReclenByteOrder, name, v);
    else if (n == "Imacro") TextStore(s, p, p->Imacro, name, v);
    else if (n == "Xmacro") TextStore(s, p, p->Xmacro, name, v);
    else if (n == "TabKeyStopsAt") TextStore(s, p, p->TabKeyStopsAt, name, v);
    else if (n == "LanguageTemplate") {
        std::string upper = StrUpperCopy(v);
        TextStore(s, p, p->Template, name, upper.c_str());
    } else if (n == "ColorBrowse" || n == "ColorEdit" || n == "ColorView") {
        std::string upper = StrUpperCopy(v);
        char* field = n == "ColorBrowse" ? p->ColorBrowse : n == "ColorEdit" ? p->ColorEdit : p->ColorView;
        ClrSpec** spec = n == "ColorBrowse" ? &p->clrBrowse : n == "ColorEdit" ? &p->clrEdit : &p->clrView;
        // The length is checked by hand because field is a plain pointer here, and TextStore needs
        // the array itself to know its size.
        if (upper.size() >= sizeof p->ColorEdit) {
            MsgShowF(s, "", "File Profile '%s': value of %s is longer than %d characters, not stored:\n\n%s",
                     p->profileName, name, (int)sizeof p->ColorEdit - 1, v);
        } else if (upper != field) {
            // The text and the parsed spec must stay in step, so the old spec is freed and a new
            // one read whenever the text changes. An empty text leaves the spec null, and an
            // unchanged text keeps the spec as it is.
            StrCopyField(field, sizeof p->ColorEdit, upper.c_str());
            if (*spec) ClrSpecFree(*spec);
            *spec = upper.empty() ? nullptr : ClrSpecRead(s, upper.c_str());
        }
    } else if (n == "Caps") {
        int i = ChoiceIndex(v, kCaps, 3);
        if (i >= 0) p->CapsMode = i;
    } else if (n == "CharsetFile") {
        static const char* const sets[] = {"ASCII-ISO8859", "ASCII-IBMPC", "EBCDIC"};
        int i = ChoiceIndex(v, sets, 3);
        // Stored values begin at 1, while ChoiceIndex counts from 0: "ASCII-ISO8859" is stored as
        // 1 and "EBCDIC" as 3. CharsetDisplay below is stored the same way.
        if (i >= 0) p->CharsetFile = i + 1;
    } else if (n == "CharsetDisplay") {
        static const char* const sets[] = {"ASCII-ISO8859", "ASCII-IBMPC"};
        int i = ChoiceIndex(v, sets, 2);
        if (i >= 0) p->CharsetDisplay = i + 1;
    } else if (n == "NumberAuto") {
        int i = ChoiceIndex(v, kNumberAutos, 3);
        if (i >= 0) p->NumberAuto = i;
        s->fpNumberingChanged = 1;
    } else if (n == "NumberType") {
        s->fpNumberingChanged = 1;
        int i = ChoiceIndex(v, kNumberTypes, 6);
        // A type brings its usual columns, and the two that contain STANDARD also set the record
        // length to 80. HEXOFFSET, OTHER and an unknown word change no columns. Choosing a type
        // overwrites columns stored before it; in kRows the type stands ahead of the column rows,
        // so columns entered with it can still replace these values.
        switch (i) {
        case NUMTYPE_NONE: p->NumberColStart = p->NumberColEnd = 0; p->Offset = 0; break;
        case NUMTYPE_COBOL: p->NumberColStart = 1; p->NumberColEnd = 6; p->Offset = 6; break;
        case NUMTYPE_STANDARD: p->NumberColStart = 73; p->NumberColEnd = 80; p->MaxRecLen = 80; p->Offset = 0; break;
        case NUMTYPE_COBSTD: p->NumberColStart = 1; p->NumberColEnd = 6; p->MaxRecLen = 80; p->Offset = 6; break;
        default: break;
        }
        if (i >= 0) p->NumberType = i;
    } else if (n == "NumberStart" || n == "NumberIncrement" || n == "NumberStepdownIncrement" ||
               n == "NumberColumnStart" || n == "NumberColumnEnd") {
        // Picks the member to set, so that one assignment below serves the five numeric numbering
        // fields.
        int32_t FileProfile::*field = n == "NumberStart"               ? &FileProfile::NumberStart
                                      : n == "NumberIncrement"         ? &FileProfile::NumberIncrement
                                      : n == "NumberStepdownIncrement" ? &FileProfile::NumberStepdownIncrement
                                      : n == "NumberColumnStart"       ? &FileProfile::NumberColStart
                                                                       : &FileProfile::NumberColEnd;
        p->*field = LeadingNumber(v);
        s->fpNumberingChanged = 1;
    } else if (n == "AnnotationWidth") {
        p->AnnotationWidth = p->annotationWidthRequested = LeadingNumber(v);
    } else if (n == "PromptAfterKeystrokes") {
        p->PromptKeystrokeLimit = LeadingNumber(v);
    } else if (n == "RDPAddToReclen") {
        p->RDPAddToReclen = LeadingNumber(v);
    } else if (n == "TabsExpandOnRead") {
        p->TabsIn = LeadingNumber(v);
    } else if (n == "TabsInsertOnWrite") {
        p->TabsOut = LeadingNumber(v);
    } else if (n == "RecordLength") {
        // A right bound beyond a shortened record is brought back by ConsistencyRest.
        p->MaxRecLen = LeadingNumber(v);
    } else if (n == "MaxRecordLength") {
        long length = LeadingNumber(v);
        // A right bound at the end of the record moves with the length: going from 80 to 200 turns
        // a bound of 80 into 200, while a bound of 72 stays. The test needs the old length, so it
        // comes before the assignment.
        if (p->boundsRight == p->MaxRecLen) p->boundsRight = length;
        p->MaxRecLen = length;
    } else if (n == "RDPStaticBefore" || n == "RDPStaticAfter") {
        char* field = n == "RDPStaticBefore" ? p->RDPStaticBefore : p->RDPStaticAfter;
        // No text means no static bytes and is stored as NONE. Otherwise the value must be NONE in
        // any case, or pairs of hex digits; if HexStringCheck refuses it, the old value stays.
        if (!v[0]) StrCopyField(field, sizeof p->RDPStaticBefore, "NONE");
        else if (!_stricmp(v, "NONE") || HexStringCheck(s, v)) {
            if (n == "RDPStaticBefore") TextStore(s, p, p->RDPStaticBefore, name, v);
            else TextStore(s, p, p->RDPStaticAfter, name, v);
        }
    } else {
        return -1;
    }
    return 0;
}

}  // namespace

// Takes "Name=Value", stores it and then brings the whole profile back into agreement, since one
// value can make others invalid. The text is split at the first equals sign, so the value may
// contain more of them. Returns -1 for a text without one or for an unknown name, otherwise 0,
// even when the value was refused with a message.
int FileProfilePropertySet(SessionContext* s, FileProfile* p, const char* text) {
    const char* equals = strchr(text, '=');
    if (!equals) return -1;
    // A profile that is saved after each change is checked for use here, at every change; for the
    // others FileProfileSheetDone makes this check before it stores anything.
    if (p->saveEach && FileProfUsedByEdit(s, p->profileName)) {
        MsgShowF(s, "", "File Profile '%s' can not be modified while in use.", p->profileName);
        return 0;
    }
    std::string name(text, equals - text);
    std::string value(equals + 1);
    if (value.size() > 255) value.resize(255);
    int rc = PropertyStore(s, p, name, value.c_str());
    // Checked after every property, not just the tab stops, because a shorter record length can
    // put an existing stop beyond the end.
    if (const char* error = TabStopsError(p))
        MsgShowF(s, "", "File Profile:  %s\nField:  TabKeyStopsAt\nError:  %s", p->profileName, error);
    ConsistencyRest(s, p);
    if (p->saveEach && rc == 0 && FileProfWrite(s, p, 0) != 0)
        MsgShowF(s, "", "File Profile '%s' could not be written.", p->profileName);
    return rc;
}

// Completes and checks the numbering fields as a group. Returns 0 when they hold, or 1 after a
// message, in which case numbering is switched off altogether. In both cases the bounds are set
// anew to suit the result.
int FileProfileNumberingCheck(SessionContext* s, FileProfile* p) {
    int rc = 0;
    if (p->NumberType != NUMTYPE_NONE && p->NumberType != NUMTYPE_HEXOFFSET) {
        // Zeros are filled in before the checks, the increment first because the start is taken
        // from it: both at 0 become an increment of 100 and a start of 100.
        if (p->NumberIncrement == 0) p->NumberIncrement = 100;
        if (p->NumberStart == 0) p->NumberStart = p->NumberIncrement;
        // Only numbers at the left edge push the text to the right: columns 1 to 6 give an Offset
        // of 6, columns 73 to 80 give 0.
        p->Offset = p->NumberColStart == 1 ? p->NumberColEnd : 0;
        char message[96];
        const char* refusal = nullptr;
        // Both columns belong to the field, hence the 1 added: 73 to 80 is 8 wide, the widest
        // allowed, and 1 to 6 is 6 wide. The first test that fails below decides the message.
        const int width = p->NumberColEnd - p->NumberColStart + 1;
        if (p->NumberStart < 1) refusal = "Line number start must be 1 or greater.";
        else if (p->NumberIncrement < 1 || p->NumberIncrement > 10000) {
            snprintf(message, sizeof message, "Line number increment must be between 1 and %d.", 10000);
            refusal = message;
        } else if (p->NumberColStart < 1) refusal = "Line number column start must be 1 or greater.";
        else if (p->NumberColEnd < 4) refusal = "Line number column end must be 4 or greater.";
        else if (p->NumberColStart >= p->MaxRecLen) refusal = "Line number column start equal or greater than max record length.";
        else if (p->NumberColEnd > p->MaxRecLen) refusal = "Line number column end equal or greater than max record length.";
        else if (width < 4 || width > 8) refusal = "Line number field width must be between 4 and 8.";
        if (refusal) {
            MsgShow(s, "", refusal);
            // With the type set to NONE the block below runs as well and clears the fields that
            // were refused.
            p->NumberType = NUMTYPE_NONE;
            rc = 1;
        }
    }
    // Neither type keeps number columns in the record, so a start, increment or column left from
    // another type is cleared and the bounds cover the whole record.
    if (p->NumberType == NUMTYPE_NONE || p->NumberType == NUMTYPE_HEXOFFSET) {
        p->NumberAuto = NUMAUTO_NONE;
        p->NumberStart = p->NumberIncrement = p->NumberColStart = p->NumberColEnd = 0;
        p->Offset = 0;
        p->boundsLeft = 1;
        p->boundsRight = p->MaxRecLen;
        return rc;
    }
    BoundsAfterNumbering(p);
    return rc;
}

// A profile a sheet holds, freed with the sheet.
static void ProfileFree(void* p) { FileProfFree(static_cast<FileProfile*>(p)); }

// The profile sheet's apply step: the value set in the profile the sheet holds, which writes it.
static int ProfileRowApply(SessionContext* s, PropSheet* sheet, const char* text) {
    return FileProfilePropertySet(s, static_cast<FileProfile*>(sheet->context), text);
}

// Prepares a sheet that writes the profile after each change instead of once at the end, and
// returns it for the caller to run. Returns null, with nothing left to free, when no profile is
// being edited or the sheet could not be built.
PropSheet* FileProfileSheetSaving(SessionContext* s, const DialogDialect& d, char letter, const char* sheetName) {
    if (!s->fpEditProfile) {
        d.say(s, "", "No file profile is being edited: choose one to edit in the list of file profiles (DIALOG FPTYPE) first.");
        return nullptr;
    }
    PropSheet* sheet = FileProfileSheetBegin(s, letter, sheetName);
    if (!sheet) return nullptr;
    FileProfile* p = s->fpEditProfile;
    // Ownership passes from the session to the sheet, whose contextFree now releases the profile.
    // Without this FileProfileEditEnd could free it while the sheet still uses it. It must follow
    // FileProfileSheetBegin, which finds the profile through this pointer.
    s->fpEditProfile = nullptr;
    p->saveEach = 1;
    sheet->contextFree = ProfileFree;
    sheet->apply = ProfileRowApply;
    return sheet;
}
