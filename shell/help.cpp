// HELP: command help by context, dialog help, member lists, the table of contents, and the viewer
// that shows a help text.
#include "shell/help.h"

#include <cassert>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <windows.h>
#include <string>
#include <utility>
#include <vector>

#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/listrows.h"
#include "core/calls.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "dialogs/propsheet.h"
#include "shell/dispatch.h"

// Answers HELP: HelpCmdTocOf trims the operand and picks context help, a fixed page, a member
// list, the contents or a search by name. Pages are members of text files under ZPATH.HELP;
// HelpMemberCopy lifts one into a work file, and HelpFileShow passes a file to Notepad or to a new
// instance of the program. List dialogs are answered later through callbacks, so what these need
// is put into variables such as ZLASTMEMBERLIST before the dialog opens. After a choice, a posted
// HELP DIALOG command brings the list back.
const char kHelpNotepad[] = "C:\\Windows\\System32\\notepad.exe";
static const char kSupportMail[] = "support@vyn-editor.example";
static const char kMakerWeb[] = "https://vyn-editor.example";

// Whether Notepad was there when HELP last ran.
static int g_notepadFound;

// ---------------------------------------------------------------------------------------------
// Paths.

// ZPATH.HELP, a backslash when needed, and the file.
static void DirFile(SessionContext* s, const char* dirVar, const char* file, char* out, size_t size) {
    char dir[VYN_PATH_MAX];
    StrCopyField(dir, VarGet(s, dirVar));
    // An empty directory gets no backslash, since "\file" would mean the root of the drive; the
    // bare name is then taken from the current directory.
    if (dir[0]) PathAddBackslash(dir);
    snprintf(out, size, "%s%s", dir, file);
}

static void HelpFilePath(SessionContext* s, const char* topic, char* out, size_t size) {
    char file[VYN_PATH_MAX];
    OptFileName("VynHelp", topic, file, sizeof file);
    DirFile(s, "ZPATH.HELP", file, out, size);
}

// ---------------------------------------------------------------------------------------------
// The viewer.

void HelpNotepadRun(SessionContext* s, const char* path) {
    char line[VYN_PATH_MAX * 2 + 8];
    // The path is quoted: a help directory with blanks in it must reach Notepad as one file name.
    snprintf(line, sizeof line, "%s \"%s\"", kHelpNotepad, path);
    // A result of 0 means the process started; the message shows the whole command line that
    // failed.
    if (UiProcessStart(s, line, nullptr, UI_WAIT_READY, nullptr) != 0)
        MsgShowF(s, "", "Unable to create new process for HELP:\n%s", line);
}

void HelpInstanceRun(SessionContext* s, const char* arguments) {
    // The new instance starts with this one's persistent variables as they are now.
    PersistentVarsWrite(s);
    char line[VYN_PATH_MAX * 2 + 16];
    // Only the program's path is quoted here. Callers quote file names inside the arguments
    // themselves, as HelpFileShow does.
    snprintf(line, sizeof line, "\"%s\" %s", s->programFile, arguments);
    if (UiProcessStart(s, line, nullptr, UI_WAIT_READY, nullptr) == 0) return;
    // An edition with its own message for this failure replaces the shared one, which shows the
    // command line.
    if (const MsgForm* said = Edition().helpInstanceFailed)
        MsgShow(s, said->id, said->text);
    else
        MsgShowF(s, "", "Unable to create new process for HELP:\n%s", line);
}

void HelpFileShow(SessionContext* s, const char* path) {
    // Both conditions must hold. The flag is 0 until a HELP command has run, so before that the
    // page goes to a new instance whatever the variable says.
    if (g_notepadFound && VarIsTrue(s, "ZHELPUSENOTEPAD")) {
        HelpNotepadRun(s, path);
        return;
    }
    char arguments[VYN_PATH_MAX + 8];
    snprintf(arguments, sizeof arguments, "/B \"%s\"", path);
    HelpInstanceRun(s, arguments);
}

// ---------------------------------------------------------------------------------------------
// Members of a help file.

// The member name of a member line ("" when the line is none): after leading blanks,
// <member name= and either a quoted name or a name up to '>' or the line end.
static void MemberLineName(const char* line, char* out, size_t size) {
    // Emptied first, so that a line that is no member line leaves an empty name, which callers
    // take as the sign of it.
    out[0] = '\0';
    while (*line == ' ' || *line == '\t') line++;
    static const char kStart[] = "<member name=";
    // Compares the 13 characters of the start in any case.
    if (_strnicmp(line, kStart, sizeof kStart - 1) != 0) return;
    const char* p = line + sizeof kStart - 1;
    size_t n;
    // A quoted name ends at the next quote and may hold a '>'; an unquoted one ends at the '>'.
    // Both <member name="A, AK"> and <member name=A, AK> give "A, AK".
    if (*p == '"') {
        p++;
        n = strcspn(p, "\"");
    } else {
        n = strcspn(p, ">");
    }
    // A name too long for the buffer is cut, leaving room for the terminator.
    if (n >= size) n = size - 1;
    memcpy(out, p, n);
    out[n] = '\0';
}

// Whatever follows the nine characters of the end mark on the line is ignored.
static int IsMemberEnd(const char* line) {
    while (*line == ' ' || *line == '\t') line++;
    return _strnicmp(line, "</member>", 9) == 0;
}

static const char kRule[] =
    "    ----------------------------------------------------------------------\n";

// Reads the help file in two states: while out is null it looks for the member, afterwards it
// copies lines until the end mark. It returns 0 when at least one line was copied, and -1 when a
// file cannot be opened, the member is not there or it is empty. workPath may be filled even when
// the result is -1.
int HelpMemberCopy(SessionContext* s, const char* helpFile, const char* member, char* workPath, int size) {
    if (TempFilePath(s, "VynTempHelp.txt", workPath, static_cast<size_t>(size)) != 0) return -1;
    FILE* in = fopen(helpFile, "r");
    if (!in) return -1;
    char wanted[64];
    // The wanted name and the names read are both cut to 63 characters and upper-cased, so longer
    // names are told apart by their first 63 characters.
    StrCopyField(wanted, member);
    StrUpper(wanted);
    // fgets takes up to 257 characters at a time, so a longer line is handled as several lines,
    // each piece indented anew.
    char line[258];
    FILE* out = nullptr;
    int copied = 0;
    while (fgets(line, sizeof line, in)) {
        line[strcspn(line, "\r\n")] = '\0';
        if (!out) {
            char name[64];
            MemberLineName(line, name, sizeof name);
            if (!name[0] || strcmp(StrUpper(name), wanted) != 0) continue;
            // Opened only once the member is found, so a search without result leaves the work
            // file's former text alone.
            out = fopen(workPath, "w");
            if (!out) break;
            // An edition's own wording of a page ("<title>/<edition>") is headed by the title.
            fprintf(out, "%s    %.*s\n%s", kRule, static_cast<int>(strcspn(member, "/")), member, kRule);
            continue;
        }
        // A member without an end mark is copied up to the end of the file and then lacks the
        // closing "End of Subject".
        if (IsMemberEnd(line)) {
            fprintf(out, "%s    End of Subject\n%s", kRule, kRule);
            break;
        }
        fprintf(out, "    %s\n", line);
        copied++;
    }
    fclose(in);
    if (out) fclose(out);
    // An empty member counts as not found, which lets HelpTocEntryShow fall back from an edition's
    // page to the common one.
    return copied > 0 ? 0 : -1;
}

void HelpMemberExtract(SessionContext* s, const char* helpFile, const char* member) {
    // The separator row of the File List line commands can be chosen like any other row but has no
    // page.
    if (strcmp(member, "=======") == 0) {
        MsgShow(s, "", "Operation not allowed on list separator line.");
        return;
    }
    char work[VYN_PATH_MAX];
    if (HelpMemberCopy(s, helpFile, member, work, sizeof work) != 0) {
        MsgShowF(s, "", "HELP not found for:\n\n%s", member);
        return;
    }
    HelpFileShow(s, work);
}

void HelpTopicShow(SessionContext* s, const char* topic, const char* member) {
    char path[VYN_PATH_MAX];
    HelpFilePath(s, topic, path, sizeof path);
    HelpMemberExtract(s, path, member);
}

void HelpNamedFileShow(SessionContext* s, const char* prefix, const char* name) {
    char topic[VYN_PATH_MAX], path[VYN_PATH_MAX];
    snprintf(topic, sizeof topic, "%s%s", prefix, name);
    // Only the part after the prefix is lower-cased: "Ctags." with "INSTALL" becomes
    // "Ctags.install".
    StrLower(topic + strlen(prefix));
    HelpFilePath(s, topic, path, sizeof path);
    HelpFileShow(s, path);
}

// ---------------------------------------------------------------------------------------------
// Context help of dialogs.

static const struct {
    // Written in upper case, because the name of the shown dialog is upper-cased and compared with
    // strcmp.
    const char* dialog;
    // The part after "Dlg." in the topic. Several dialogs may share one page; a dialog missing
    // from the table uses its own name.
    const char* topic;
} kDialogTopics[] = {
    {"CLRFIELD", "COLORIZE"}, {"CLRLIST", "COLORIZE"},  {"CLRWORD", "COLORIZE"},   {"CLRWORDNEW", "COLORIZE"},
    {"CLRWORDS", "COLORIZE"}, {"COLORLIST", "COLORS"},  {"CONVERT1", "CONVERT"},   {"CONVERT2", "CONVERT"},
    {"CONVERT3", "CONVERT"},  {"CONVERT4", "CONVERT"},  {"DRIVETOURL2", "DRIVETOURL"}, {"FIND", "CHANGE"},
    {"FONT2", "FONT1"},       {"KEYMAP", "KEYS"},       {"KEYSALT", "KEYS"},       {"KEYSCTRL", "KEYS"},
    {"KEYSESC", "KEYS"},      {"KEYVYNALT", "KEYS"},    {"KEYVYNBASE", "KEYS"},    {"KEYVYNCTRL", "KEYS"},
    {"KEYVYNSHIFT", "KEYS"},  {"XLATECODE", "XLATETBLEDIT"}, {"VAREDIT", "VARS"},  {"VARFIND", "VARS"},
};

void HelpContextShow(SessionContext* s) {
    char name[64];
    if (UiDialogShown(s, name, sizeof name)) {
        StrUpper(name);
        char topic[80] = "";
        static const char* const kSheets[] = {"PROPSHEET", "PSBOOL", "PSCHOICE", "PSNUMBER", "PSSTRING"};
        int sheet = 0;
        // Collects the result over all five names; these dialogs have no page of their own by
        // name.
        for (const char* k : kSheets) sheet |= strcmp(name, k) == 0;
        if (sheet) {
            // A property sheet's help is that of the sheet being shown.
            static const struct {
                const char* sheet;
                const char* topic;
            } kSheetTopics[] = {{"FILEPROFILE", "Dlg.fileprof"}, {"PRINTSTYLE", "Dlg.printstyle"},
                                {"EDITOR", "Dlg.editoptions"}};
            // May be null. With no sheet, or one that is not in the table, topic stays empty and
            // the general message below is shown.
            const PropSheet* shown = s->propSheet;
            for (const auto& k : kSheetTopics)
                if (shown && _stricmp(shown->name, k.sheet) == 0) StrCopyField(topic, k.topic);
        } else {
            const char* t = name;
            for (const auto& d : kDialogTopics)
                if (strcmp(d.dialog, name) == 0) {
                    t = d.topic;
                    break;
                }
            // FIND becomes "Dlg.CHANGE" through the table, while a dialog called FONT1 would
            // become "Dlg.FONT1".
            snprintf(topic, sizeof topic, "Dlg.%s", t);
        }
        if (topic[0]) {
            char path[VYN_PATH_MAX];
            HelpFilePath(s, topic, path, sizeof path);
            // Lower-cases the whole path, directory included; Windows finds the file regardless of
            // case.
            StrLower(path);
            // Tested first, so that a dialog without a page ends in the message below and not in a
            // viewer with no file.
            if (FileExists(path)) {
                HelpFileShow(s, path);
                return;
            }
        }
    }
    MsgShow(s, "", Edition().noContextHelp ? Edition().noContextHelp
                                           : "There is no specific help for the current context.\n\nFor general "
                                             "help, click on menu 'Help'.");
}

// ---------------------------------------------------------------------------------------------
// Member lists and the table of contents.

static const char* const kLcmdEdit[] = {
    "Introduction", ".", "(", ")", "((", "))", "<", ">", "<<", ">>", "A, AK", "AN, ANN", "B, BK", "BNDS", "C",
    "CC", "COLS", "D", "DD", "F", "HX", "HXX", "I", "IN", "L", "LC", "LCC", "M", "MM", "MASK", "MD", "MDD",
    "O, OK", "OO, OOK", "R", "RR", "S", "TABS", "TE", "TF", "TJ", "TS", "UC", "UCC", "X", "XX", "Z", "ZZ", nullptr};
// The rows serve as labels and as member names looked up in the topic's help file, so a row has to
// read like its member line there. The null ends the list.
static const char* const kLcmdFlist[] = {"Introduction", "B", "C", "D", "E", "I", "M", "O", "P", "R", "S",
                                         "T", "U", "V", "X", "=======", "CutX", "CopyX", "PasteX", "Restore",
                                         "Shred", nullptr};
static const char* const kCinterp[] = {
    "Introduction", "INCLUDE", "PROGRAM", "COMMENT", "VARIABLE DECLARATION", "VARIABLE TYPE", "CONSTANTS",
    "POINTER", "ARRAYS", "AUTO INITIALIZERS", "VARIABLE VALUES", "ESCAPE SEQUENCES", "END OF STATEMENT",
    "FUNCTION DECLARATION", "FUNCTION BODY", "IF", "WHILE", "SWITCH", "UNARY CONDITIONAL EXPRESSION",
    "CONDITIONAL EXPRESSION", "COMPOUND CONDITIONAL EXPRESSION", "ARITHMETIC EXPRESSION",
    "COMPOUND ARITHMETIC EXPRESSION", "UNARY OPERATORS", "DATA TYPE COERCION", "DIRECT STRING COMPARE",
    "ASSIGN STATEMENT", "RETURN STATEMENT", "FUNCTION CALL", "NON-SUPPORTED FEATURES", "EPILOGUE", nullptr};
// Every built-in function of the macro language but VYNSERVICE (a list of its own), STRINTEGRATE
// and STRTRANSPOSE included, so that each one's page can be chosen.
static const char* const kClib[] = {
    "BEEP", "DATE", "DLLEPREGISTER", "DLLEPCALL", "FILECLOSE", "FILECOPY", "FILEDELETE", "FILEEXIST",
    "FILEISDIR", "FILEOPEN", "FILEPRINT", "FILERECREAD", "FILERECWRITE", "FILERENAME", "FILESTATUS", "GETENV",
    "MSG", "MSGWITHID", "NEGATE", "PUTENV", "RANDINRANGE", "STRCAT", "STRCENTER", "STRCMP", "STRCOMPOSE",
    "STRCPY", "STRDELSUBSTR", "STRFINDLAST", "STRFINDSUBSTR", "STRGENSTR", "STRGETSUBSTR", "STRINSSUBSTR",
    "STRINTEGRATE", "STRISALNUM", "STRISALPHA", "STRISDIGIT", "STRISINSET", "STRISLOWER", "STRISUPPER", "STRLEN", "STRLWR",
    "STRNCMP", "STRNCPY", "STROVLSUBSTR", "STRPARSE", "STRPARSEX", "STRPARSEWORD", "STRREV", "STRSTRIPLEADING",
    "STRSTRIPTRAILING", "STRTRANSPOSE", "STRUPR", "TIME", "TRACE", nullptr};
static const char* const kVynService[] = {"Introduction", "CMD",  "DIALOG", "ISIMACRO", "ISXMACRO", "QUERY", "SET",
                                          "SLEEP",        "VGET", "VPUT",   "VDELETE",  "VPERSIST", nullptr};
// A title is both the row shown and the member looked up in the "general" topic. The 1 marks a
// title that HelpTocTitles leaves out when not asked for the graphical set. Three titles are also
// compared by their text in HelpTocEntryShow, so a change of wording must be made there too.
const HelpTocTitle kHelpToc[] = {{"Introduction", 0},
                                 {"New to Vyn", 0},
                                 {"Find, Change, and Exclude", 0},
                                 {"Invoking Vyn via Command String", 0},
                                 {"Control Files", 0},
                                 {"Keyboard", 0},
                                 {"Command Interface", 0},
                                 {"Graphical User Interface", 1},
                                 {"Process Model", 0},
                                 {"Setting Window Size", 0},
                                 {"Main Window", 0},
                                 {"Edit Window", 0},
                                 {"Dialogs", 0},
                                 {"Common Open Dialog", 0},
                                 {"File List Dialog", 0},
                                 {"Menu Bar", 0},
                                 {"Special Keys", 0},
                                 {"Using the Mouse", 0},
                                 {"Selection", 0},
                                 {"Colorization of Program Source", 0},
                                 {"Fonts", 0},
                                 {"Edit Macros", 0},
                                 {"Dialog Manager", 0},
                                 {"C Interpreter", 0},
                                 {"C Library Functions", 0},
                                 {"VYNservice Calls", 0},
                                 {"Calling External Programs", 0},
                                 {nullptr, 0}};

// HELP DIALOG names of the member lists.
static const struct {
    // The word typed after HELP DIALOG.
    const char* name;
    // The list's own name: it is kept in ZLASTMEMBERLIST and is also the topic whose help file
    // holds the members.
    const char* list;
} kLists[] = {{"QRFEPCMD", "PCMDEDIT"}, {"QRFELCMD", "LCMDEDIT"}, {"QRFFPCMD", "PCMDFLIST"},
              {"QRFFLCMD", "LCMDFLIST"}, {"QRFGPCMD", "PCMDGEN"}, {"CINTERP", "CINTERP"},
              {"CLIB", "CLIB"},         {"VYNSERVICE", "VYNSERVICE"}};

// Fills the rows of a list; 0, or -1 for a name that is no member list.
static int MemberRowsSet(SessionContext* s, const char* listName) {
    std::vector<std::string> listed;
    // Exactly one of table and rows is set by the chain below, and the filling further down
    // depends on which.
    const PcmdTableEntry* table = nullptr;
    const char* title = nullptr;
    const char* const* rows = nullptr;
    // The comparisons are case-sensitive; HelpMemberList upper-cases the name before it calls.
    if (strcmp(listName, "PCMDGEN") == 0) table = GeneralCmdTable, title = "General Primary Commands";
    else if (strcmp(listName, "PCMDEDIT") == 0) table = EditCmdTable, title = "Edit Primary Commands";
    else if (strcmp(listName, "PCMDFLIST") == 0) table = FListCmdTable, title = "File List Primary Commands";
    else if (strcmp(listName, "LCMDEDIT") == 0) rows = kLcmdEdit, title = "Edit Line Commands";
    else if (strcmp(listName, "LCMDFLIST") == 0) rows = kLcmdFlist, title = "File List Line Commands";
    else if (strcmp(listName, "CINTERP") == 0) rows = kCinterp, title = "C Interpreter";
    else if (strcmp(listName, "CLIB") == 0) rows = kClib, title = "C Library Functions";
    else if (strcmp(listName, "VYNSERVICE") == 0) rows = kVynService, title = "VYNservice Calls";
    else return -1;
    if (table) {
        listed = {"Introduction", "&", ";"};
        // The edit commands have two more one-character members that are not words of the table.
        if (table == EditCmdTable) listed.insert(listed.end(), {".", ":"});
        // An entry with an empty word ends the table, and entries not marked as listed are left
        // out of the rows.
        for (const PcmdTableEntry* t = table; t->word[0]; t++)
            if (t->listed) listed.push_back(t->word);
    } else {
        for (const char* const* r = rows; *r; r++) listed.push_back(*r);
    }
    VarPut(s, "ZHELPMLTTITLE", title);
    ListRowsPut(s, "HelpMemberList.List", listed);
    return 0;
}

void HelpMemberList(SessionContext* s, const char* listName) {
    char name[32];
    StrCopyField(name, listName);
    StrUpper(name);
    // Fills the rows before the dialog opens, so that an unknown name ends in a message with no
    // dialog up.
    if (MemberRowsSet(s, name) != 0) {
        MsgShowF(s, "", "HELP not found for:\n\n%s", listName);
        return;
    }
    // Read again by HelpMemberListAnswer once the dialog is answered, when the name held here is
    // long gone.
    VarPut(s, "ZLASTMEMBERLIST", name);
    // HelpMemberVerbShow takes the topic of a chosen row from this variable.
    VarPut(s, "ZHELP.SELECTOR", name);
    VarPut(s, "HelpMemberList.Popup.Reply", "");
    DialogOpenWith(s, "HelpMemberList", HelpMemberListAnswer);
}

int HelpMemberListAnswer(SessionContext* s, const char*, int result) {
    char name[32];
    StrCopyField(name, VarGet(s, "ZLASTMEMBERLIST"));
    if (result == DLGRUN_OK) {
        HelpMemberSelect(s, name);
    } else if (result == DLGRUN_CANCEL || result == DLGRUN_FAILED) {
        // The three lists reached from the table of contents go back to it on cancel; the others
        // just take their dialog off.
        if (HelpListFromContents(name)) {
            // Cleared, so that no later step takes this list for one that should come back.
            VarPut(s, "ZLASTMEMBERLIST", "");
            // The old dialog's task goes before the contents open their own; the name is tested so
            // that no other task is removed.
            if (DialogTaskOnTop(s, "HELPMEMBERLIST")) TaskFreeTop(s);
            HelpTocShow(s);
        } else if (DialogTaskOnTop(s, "HELPMEMBERLIST")) {
            TaskPop(s);
        }
    }
    return 0;
}

void HelpMemberSelect(SessionContext* s, const char* listName) {
    // Reply.0 holds the number of rows chosen and Reply.1 the first of them; further rows are not
    // looked at.
    if (VarGetInt(s, "HelpMemberList.List.Reply.0") >= 1) {
        char member[256];
        StrCopyField(member, VarGet(s, "HelpMemberList.List.Reply.1"));
        HelpTopicShow(s, listName, member);
        // The page comes in front of the list that comes back.
        UiViewerKeepFront(s);
    } else {
        MsgShow(s, "", "Must select one item before applying operation.");
    }
    // Taken off in both cases, chosen or not, since the command posted below opens the dialog
    // afresh.
    if (DialogTaskOnTop(s, "HELPMEMBERLIST")) TaskFreeTop(s);
    // The list comes back once this command is done, until the user cancels it.
    char again[32];
    StrCopyField(again, VarGet(s, "ZLASTMEMBERLIST"));
    for (const auto& l : kLists) {
        // Turns the list's name back into its HELP DIALOG name: "PCMDEDIT" posts "HELP DIALOG
        // QRFEPCMD". An empty variable matches no row, and the list stays away.
        if (strcmp(again, l.list) != 0) continue;
        char command[64];
        snprintf(command, sizeof command, "HELP DIALOG %s", l.name);
        PostedCommandSend(s, command);  // a copy: the text here is gone when the post is taken
        return;
    }
}

void HelpTocShow(SessionContext* s) {
    // The rows must stand before the dialog opens; here the graphical title is among them.
    HelpTocRowsSet(s, true);
    VarPut(s, "HelpTOC.Popup.Reply", "");
    DialogOpenWith(s, "helptoc", HelpTocAnswer);
}

int HelpTocAnswer(SessionContext* s, const char*, int result) {
    // OK goes on to the chosen row. Cancel or failure takes the dialog's task off, provided that
    // it is still the one on top.
    if (result == DLGRUN_OK) HelpTocSelect(s);
    else if ((result == DLGRUN_CANCEL || result == DLGRUN_FAILED) && DialogTaskOnTop(s, "HELPTOC")) TaskPop(s);
    return 0;
}

// Returns -1 for a title that is not in the contents, 1 when a member list was opened in place of
// a page, and 0 when a page was asked for, even if that ended in a "not found" message.
int HelpTocEntryShow(SessionContext* s, const char* entry) {
    int known = 0;
    for (const HelpTocTitle* r = kHelpToc; r->title; r++) known |= _stricmp(r->title, entry) == 0;
    if (!known) return -1;
    // These three titles have a list of members behind them: "C Library Functions" opens CLIB.
    const char* list = _stricmp(entry, "C Interpreter") == 0         ? "CINTERP"
                       : _stricmp(entry, "C Library Functions") == 0 ? "CLIB"
                       : _stricmp(entry, "VYNservice Calls") == 0    ? "VYNSERVICE"
                                                                     : nullptr;
    if (list) {
        HelpMemberList(s, list);
        return 1;
    }
    char path[VYN_PATH_MAX];
    HelpFilePath(s, "general", path, sizeof path);
    // The edition's own wording of the page, where the help has one.
    if (const char* variant = Edition().helpPageVariant) {
        char member[128], work[VYN_PATH_MAX];
        // For the entry "Keyboard" the member looked for is "Keyboard/" and the variant's name;
        // HelpMemberCopy heads the page with the part before the slash.
        snprintf(member, sizeof member, "%s/%s", entry, variant);
        if (HelpMemberCopy(s, path, member, work, sizeof work) == 0) {
            HelpFileShow(s, work);
            return 0;
        }
    }
    // Reached without a variant, or when the help has no page in that wording.
    HelpMemberExtract(s, path, entry);
    return 0;
}

int HelpTocVerbShow(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const int shown = HelpTocEntryShow(s, row.text.c_str());
    if (shown == 0) UiViewerKeepFront(s);  // the page in front of the contents that come back
    if (shown < 0) f.dialect->say(s, static_cast<const char*>(f.context), "TOC entry not found.");
    // A member list has taken the place of the contents, so the walk ends with LIST_DONE; a page
    // or an unknown entry lets it go on.
    return shown == 1 ? LIST_DONE : LIST_NEXT;
}

int HelpTocAnswerWalk(SessionContext* s, const DialogAnswer& a, const ListForm& f) {
    // The contents' task goes before the walk, because a verb may open a member list with a task
    // of its own.
    if (DialogTaskOnTop(s, "HELPTOC")) TaskFreeTop(s);
    // Gives 1 when the contents should come back, and 0 when a member list stands in their place.
    return ListWalk(s, a, f) != LIST_DONE;
}

void HelpTocSelect(SessionContext* s) {
    // The empty entry ends the verbs.
    static const ListVerb kVerbs[] = {{'S', HelpTocVerbShow}, {}};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "HELPTOC", .verbs = kVerbs, .firstRowOnly = 1,
        .context = ""};
    // Whatever the verb, the row chosen is shown.
    DialogAnswer a = DialogAnswerOfReplies(s, "HelpTOC", "HelpTOC.List");
    // Overwrites what was typed beside a row, so that every row has a verb the form knows.
    for (DialogAnswerRow& r : a.rows) r.lcmd = "S";
    // Stays 1 when nothing was chosen, so the contents return after the message.
    int again = 1;
    if (a.rows.empty()) {
        if (DialogTaskOnTop(s, "HELPTOC")) TaskFreeTop(s);
        MsgShow(s, "", "Must select one item before applying operation.");
    } else {
        again = HelpTocAnswerWalk(s, a, kForm);
    }
    // The contents come back, unless a member list took their place.
    if (again) UiCommandPost(s, "HELP DIALOG HELPTOC");
}

// ---------------------------------------------------------------------------------------------
// The HELP command.

static void HelpProblemReport(SessionContext* s) {
    char path[VYN_PATH_MAX];
    static const MsgForm kUnable = {"", "Unable to open temporary work file.\n\n%s"};
    // WorkFileCreate is given the message to show, so a null result just ends the command.
    FILE* f = WorkFileCreate(s, "VynTemp.txt", path, sizeof path, MsgShow, kUnable);
    if (!f) return;
    fprintf(f, "\n  Before reporting a problem, download and test on the latest Build.\n\n");
    fprintf(f, "  Log on to our web site:  %s\n\n", kMakerWeb);
    fprintf(f, "  On home page, see section:\n\n      Download link for latest Build ...'\n\n");
    fprintf(f, "  Use Windows Internet Explorer to download the install file.\n\n");
    fprintf(f, "  Install latest Build and test.\n\n  If your problem persists, follow instructions below.\n\n");
    fprintf(f, "  %s\n\n", std::string(82, '-').c_str());
    fprintf(f, "  Invoke HELP, item ABOUT.  Click on 'CopyToFile' button.\n");
    fprintf(f, "  In Browse on resulting file, invoke primary command:\n\n      SELECT ALL;COPY\n\n");
    fprintf(f, "  Access your internet browser.\n\n  Email us at:  %s\n\n", kSupportMail);
    fprintf(f, "  Set Subject to:  Vyn/TE Zell %s\n\n", "Problem Report");
    fprintf(f, "  In body of email, press CTRL+V to paste in your product info.\n\n");
    fprintf(f, "  Then type in:  %s\n\n  Send us the email.\n\n", "Your problem or question.");
    // Closed before it is shown, because the viewer is another process and would miss text still
    // in the buffer.
    fclose(f);
    HelpFileShow(s, path);
}

// Tests the beginning alone, so a longer word that starts the same way matches too.
static int Starts(const char* text, const char* word) { return strncmp(text, word, strlen(word)) == 0; }

static const char* AfterWord(const char* text, const char* word) {
    // Steps over the word without comparing, so the text must be known to start with it. With no
    // operand the result is an empty text.
    text += strlen(word);
    while (*text == ' ') text++;
    return text;
}

// ---------------------------------------------------------------------------------------------
// Names that are no command: macro functions, macro language topics and keywords.

// The member of the macro lists (functions, service calls, language topics) named by the word,
// with its list; null when none is.
static const char* MacroMemberOf(const char* upper, const char** list) {
    static const struct {
        const char* list;
        const char* const* rows;
    } kMacroLists[] = {{"CLIB", kClib}, {"VYNSERVICE", kVynService}, {"CINTERP", kCinterp}};
    // The lists are searched in this order and the first match wins. "Introduction" is skipped
    // since it names a page in more than one list and is no word of the language.
    for (const auto& l : kMacroLists)
        for (const char* const* r = l.rows; *r; r++)
            if (_stricmp(*r, "Introduction") != 0 && _stricmp(*r, upper) == 0) {
                *list = l.list;
                // Returns the row as the list spells it; it points into a static table and stays
                // valid.
                return *r;
            }
    return nullptr;
}

// The cast matters: isalnum is undefined for a negative char, which a letter beyond ASCII can be.
static int WordChar(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// 1 when the line names the word: as a whole word, without regard to case.
static int LineNames(const char* line, const char* word) {
    const size_t n = strlen(word);
    // Neighbours on both sides must not be word characters, so "find" is met in "Find, Change" but
    // not in "RFIND". Reading p[n] stays inside the line, since n characters have just matched;
    // the word must not be empty.
    for (const char* p = line; *p; p++)
        if (_strnicmp(p, word, n) == 0 && (p == line || !WordChar(p[-1])) && !WordChar(p[n])) return 1;
    return 0;
}

// Counts over all help files together, not for each page.
static const int kNameLinesMax = 40;

// Writes the lines of the help files that name the word, each page's name before its lines;
// returns how many were written (at most kNameLinesMax).
static int HelpLinesNaming(SessionContext* s, const char* word, FILE* out) {
    char pattern[VYN_PATH_MAX];
    DirFile(s, "ZPATH.HELP", "VynHelp.*.txt", pattern, sizeof pattern);
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA(pattern, &fd);
    // No help files at all gives the same 0 as no line found.
    if (find == INVALID_HANDLE_VALUE) return 0;
    int written = 0;
    do {
        char path[VYN_PATH_MAX];
        DirFile(s, "ZPATH.HELP", fd.cFileName, path, sizeof path);
        FILE* in = fopen(path, "r");
        // In a do-while, continue goes to the test at the bottom, so a file that cannot be opened
        // is passed over and the next one is fetched.
        if (!in) continue;
        // The page: the topic of the file name, and the member the line lies in.
        std::string topic(fd.cFileName);
        // Takes off the 8 characters of "VynHelp." and the 4 of ".txt": "VynHelp.general.txt" has
        // 19 characters, and 7 from position 8 give "general".
        if (topic.size() > 12) topic = topic.substr(8, topic.size() - 12);
        char member[64] = "", line[258];
        // Set once the page's name has been written, so that it heads its first line only; a new
        // member sets it back.
        int told = 0;
        int hitIndent = -1;  // the indent of the line written last while lines indented deeper follow
        while (written < kNameLinesMax && fgets(line, sizeof line, in)) {
            line[strcspn(line, "\r\n")] = '\0';
            char name[64];
            MemberLineName(line, name, sizeof name);
            if (name[0] || IsMemberEnd(line)) {
                // At an end mark the name is empty, so lines between members are told under the
                // topic alone.
                StrCopyField(member, name);
                told = 0;
                hitIndent = -1;
                continue;
            }
            const int indent = static_cast<int>(strspn(line, " "));
            // A line indented deeper than the one written last goes on with it (a keyword list's
            // description that runs on).
            const int goesOn = hitIndent >= 0 && line[indent] && indent > hitIndent;
            // A line that neither goes on with the last hit nor names the word ends the run, so
            // deeper lines after it are not taken along.
            if (!goesOn && !LineNames(line, word)) {
                hitIndent = -1;
                continue;
            }
            if (!told) fprintf(out, "\n    %s%s%s:\n", topic.c_str(), member[0] ? ", " : "", member);
            told = 1;
            fprintf(out, goesOn ? "            %s\n" : "        %s\n", line + indent);
            // Stays at the indent of the line that named the word. After a hit at indent 4, lines
            // at 8 and then 6 both go on with it, while a line at 4 has to name the word itself.
            if (!goesOn) hitIndent = indent;
            written++;
        }
        fclose(in);
    } while (written < kNameLinesMax && FindNextFileA(find, &fd));
    FindClose(find);
    return written;
}

// The page of a name that is no command: an option keyword's group, file, variable, values and
// built-in value, and what the help files say of the name (a profile keyword, say). 0 when shown,
// -1 when nothing is known of the name.
static int HelpNamePage(SessionContext* s, const char* asTyped) {
    char work[VYN_PATH_MAX];
    DirFile(s, "ZPATH.TEMP", "VynTempHelp.txt", work, sizeof work);
    // Uses the same work file name as HelpMemberCopy, so one help text replaces the other.
    FILE* out = fopen(work, "w");
    if (!out) return -1;
    fprintf(out, "%s    %s\n%s", kRule, asTyped, kRule);
    OptKeyword row;
    const char* group = nullptr;
    const int option = OptKeywordFind(asTyped, &row, &group);
    if (option) {
        char file[64];
        StoredObjFileName("VynOptions", group, file, sizeof file);
        const char* allowed = row.allowed && row.allowed[0] ? row.allowed : "";
        // A leading '=' is not shown. After it, '@' stands before a description: "=@number" would
        // read "a number", "=A|B" would read "A|B", and nothing at all reads "any text".
        if (*allowed == '=') allowed++;
        const std::string takes = !*allowed ? "any text" : *allowed == '@' ? std::string("a ") + (allowed + 1) : allowed;
        fprintf(out, "    Option keyword of the %s options, a line of %s:\n\n        %s <value>\n\n", group, file,
                row.keyword);
        fprintf(out, "    It sets the variable %s; it takes %s; its built-in value is %s.\n", row.var, takes.c_str(),
                row.def && row.def[0] ? row.def : "empty");
    }
    // Remembered so that the heading written next can be taken back if the help files have no line
    // for the name.
    const long at = ftell(out);
    fprintf(out, "\n    What the help says of it:\n");
    const int lines = HelpLinesNaming(s, asTyped, out);
    // The file is not shortened: the closing rule, written from this place, is longer than the
    // heading and covers it completely.
    if (!lines) fseek(out, at, SEEK_SET);
    fprintf(out, "%s    End of Subject\n%s", kRule, kRule);
    fclose(out);
    // The file has been written by now but is not shown, and the caller goes on to its message.
    if (!option && !lines) return -1;
    HelpFileShow(s, work);
    return 0;
}

// The help of a primary command in the context of the task on top, else of the command of that
// name in another context; with no command of the name, of the macro function, macro topic or
// keyword of that name.
static void HelpPrimaryCommand(SessionContext* s, const char* upper, const char* asTyped) {
    TaskNode* top = TaskTop(s);
    const PcmdTableEntry* own = nullptr;
    const char* ownTopic = nullptr;
    // With a dialog or no task on top, own stays null and the search begins with the general
    // commands.
    if (top && top->kind == TASK_EDIT) own = EditCmdTable, ownTopic = "PCMDEDIT";
    else if (top && top->kind == TASK_FLIST) own = FListCmdTable, ownTopic = "PCMDFLIST";
    // The command of the task on top goes before a general command of the same name, as it is the
    // one meant there.
    if (own && PcmdTableLookup(own, upper) >= 0) {
        HelpTopicShow(s, ownTopic, upper);
        return;
    }
    if (PcmdTableLookup(GeneralCmdTable, upper) >= 0) {
        HelpTopicShow(s, "PCMDGEN", upper);
        return;
    }
    // A command of the other context (FIND asked for in a File List).
    for (const auto& t : {std::make_pair(EditCmdTable, "PCMDEDIT"), std::make_pair(FListCmdTable, "PCMDFLIST")})
        if (t.first != own && PcmdTableLookup(t.first, upper) >= 0) return HelpTopicShow(s, t.second, upper);
    // Not a command: a macro function or topic of the macro language, else a keyword.
    const char* list = nullptr;
    // Uses the member's spelling from the list, not the typed one.
    if (const char* member = MacroMemberOf(upper, &list)) return HelpTopicShow(s, list, member);
    // The typed spelling heads the page; the searches behind it ignore case.
    if (HelpNamePage(s, asTyped) == 0) return;
    MsgShowF(s, "", "Primary command not found for current context:\n%s", asTyped);
}

void HelpCmd(SessionContext* s, const char* operand) { HelpCmdTocOf(s, operand, nullptr); }

void HelpCmdTocOf(SessionContext* s, const char* operand, void (*tocShow)(SessionContext* s)) {
    // Looked up anew at each HELP, and before any page is shown, since HelpFileShow depends on it.
    g_notepadFound = FileExists(kHelpNotepad);
    if (!operand) operand = "";
    while (*operand == ' ') operand++;
    char typed[256], up[256];
    StrCopyField(typed, operand);
    size_t n = strlen(typed);
    while (n > 0 && typed[n - 1] == ' ') typed[--n] = '\0';
    // Two forms are kept: up for comparing, typed for what is shown or used as part of a file
    // name.
    StrCopyField(up, typed);
    StrUpper(up);
    // HELP with no operand, or with blanks alone, asks about what is on the screen.
    if (!up[0]) return HelpContextShow(s);
    // From here on the operand's beginning is tested, and the first match wins. These words
    // therefore go before any command of the same beginning, which a new word added here has to
    // respect.
    if (Starts(up, "ABOUT")) return (void)CallPcmdExecute(s, "DIALOG ABOUT");
    if (Starts(up, "UNINSTALL")) return HelpNamedFileShow(s, "howto", "Uninstall");
    if (Starts(up, "GETLATESTBUILD")) {
        MsgShowF(s, "",
                 "Send us an email at:\n\n        %s\n\nEmail text:\n\n        Please send me a download link for "
                 "latest Build.",
                 kSupportMail);
        return;
    }
    if (Starts(up, "REPORTPROBLEM")) return HelpProblemReport(s);
    if (Starts(up, "SEARCH")) {
        char arguments[] = "/s'dialog helpix'";
        return HelpInstanceRun(s, arguments);
    }
    if (Starts(up, "DIALOG")) {
        const char* name = AfterWord(up, "DIALOG");
        // An edition's own table of contents replaces the shared one only for this name; the
        // member lists are the same for all.
        if (strcmp(name, "HELPTOC") == 0) return (tocShow ? tocShow : HelpTocShow)(s);
        for (const auto& l : kLists)
            if (strcmp(name, l.name) == 0) return HelpMemberList(s, l.list);
        return;  // any other name is no help list
    }
    if (Starts(up, "FAQ")) return HelpNamedFileShow(s, "", "faq");
    if (Starts(up, "LICENSE")) return HelpNamedFileShow(s, "", "license");
    // The rest of the operand names the file; it is lower-cased in HelpNamedFileShow, so its case
    // as typed does not matter.
    if (Starts(up, "CTAGS")) return HelpNamedFileShow(s, "Ctags.", AfterWord(typed, "CTAGS"));
    if (Starts(up, "README")) return HelpNamedFileShow(s, "Readme.", AfterWord(typed, "README"));
    HelpPrimaryCommand(s, up, typed);
}

// The pointers lead to the static table's texts, so they stay valid after the return. Without the
// graphical title, every title after it moves up by one.
std::vector<const char*> HelpTocTitles(bool graphical) {
    std::vector<const char*> titles;
    for (const HelpTocTitle* t = kHelpToc; t->title; t++)
        if (graphical || !t->graphical) titles.push_back(t->title);
    return titles;
}

void HelpTocRowsSet(SessionContext* s, bool graphical) {
    const std::vector<const char*> titles = HelpTocTitles(graphical);
    // The titles are copied into strings, since the rows are passed on as strings.
    ListRowsPut(s, "HelpTOC.List", std::vector<std::string>(titles.begin(), titles.end()));
}

// The names must be the ones HelpTocEntryShow opens, in upper case.
int HelpListFromContents(const char* listName) {
    return !strcmp(listName, "CINTERP") || !strcmp(listName, "CLIB") || !strcmp(listName, "VYNSERVICE");
}

int HelpMemberVerbShow(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    // Held in a string of its own, because HelpMemberList below writes the same variable again.
    const std::string selector = VarGet(s, "ZHELP.SELECTOR");
    HelpTopicShow(s, selector.c_str(), row.text.c_str());
    HelpMemberList(s, selector.c_str());
    // The list has been opened anew, so the walk over the old one's rows must end here.
    return LIST_DONE;
}

// Returns the row from which a repeated FIND goes on, or 0 to start at the top; the caller keeps
// it and passes it back as next. FIND "window" meets "Setting Window Size" at index 8 and returns
// 9, and RFIND then meets "Main Window" at 9 and returns 10.
int HelpTocTitleFind(SessionContext* s, const DialogDialect& d, const std::string& text, int repeat, int next) {
    if (text.empty()) {
        if (repeat) d.say(s, "HELP30", "Table of Contents, RFIND requires previous FIND.");
        else d.say(s, "HELP35", "Table of Contents, FIND command requires string.");
        // Nothing was searched, so the place to go on from is handed back unchanged.
        return next;
    }
    const std::string upper = StrUpperCopy(text.c_str());
    const std::vector<const char*> titles = HelpTocTitles(false);
    int from = repeat ? next : 0;
    // A hit on the last title returns the number of titles, which is past the end, so the next
    // RFIND begins again at the top.
    if (from < 0 || from >= static_cast<int>(titles.size())) from = 0;
    for (int i = from; i < static_cast<int>(titles.size()); i++) {
        if (StrUpperCopy(titles[static_cast<size_t>(i)]).find(upper) == std::string::npos) continue;
        // Scrolls the list so that the title found is the first row shown.
        VarPutInt(s, "HelpTOC.List.Top", i);
        return i + 1;
    }
    if (repeat) d.say(s, "HELP20", "RFIND at end of Table of Contents, press RFIND again to resume search at top.");
    else DialectSayF(d, s, "HELP25", "Table of Contents, string '%s' not found.", upper.c_str());
    // After a miss the next RFIND begins at the top, as its message says.
    return 0;
}
