// The jump to a numbered option and the legacy options FUNCTION carries out: the key's row found
// and its command run, or the option's File List fields set and its list, menu or dialog opened.
#include "shell/jump.h"

#include <cassert>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "filelist/flistroot.h"

int JumpRun(SessionContext* s, const char* key, const JumpForm& f) {
    assert(f.table && f.message);
    const char* style = VarGet(s, "ZMENUSTYLE");
    if (strcmp(style, "Legacy") != 0) {
        MsgFormShow(s, f.message, {"", "Jumps not allowed with menu style '%s'"}, style);
        return -1;
    }
    // The key is one word: what follows a blank is not part of it.
    char upper[32];
    const char* k = key ? key : "";
    StrCopyFieldN(upper, sizeof upper, k, strcspn(k, " "));
    StrUpper(upper);
    const JumpRow* row = f.table;
    while (row->key[0] && strcmp(row->key, upper) != 0) row++;
    // A key the table lists as not supported is said as one it lacks, but is no refusal.
    const bool listed = row->key[0] != '\0';
    if (!listed || !strcmp(row->command, "not supported")) {
        MsgFormShow(s, f.message, {"", "Jump to '%s' is not supported."}, upper);
        return listed ? 0 : -1;
    }
    CallPcmdExecute(s, "return");
    // A task that would not end (its save question cancelled) keeps the user where they were.
    if (TaskTop(s)) return 0;
    CallPcmdExecute(s, row->command);
    return 0;
}

int JumpVerbRun(SessionContext* s, const char* verb, const JumpForm& f) {
    assert(f.refused && f.showAgain);
    if (verb[0] != '=') return 0;
    if (f.refused(s, "Not allowed to jump to menu or function (e.g. '=0.x')")) return 1;
    if (JumpRun(s, verb + 1, f) != 0) f.showAgain(s);
    return 1;
}

namespace {

// Where a legacy option's File List starts when ZFLIST.OPTION.STARTROOT is set.
enum LegacyRoot {
    ROOT_NONE,      // where the panel's fields say
    ROOT_DIRFILE,   // the installation root, *.*, directories and files shown
    ROOT_ALLDIRS,   // the installation root, *.*, every directory (ZFLIST.DIRMASK "*")
};

// One legacy option: its message, its File List fields, then what it opens.
struct LegacyOption {
    const char* word;     // the FUNCTION operand, upper case
    MsgForm said;         // shown first (a null text: nothing)
    const char* mode;     // ZFLIST.MODE (null: as it is)
    const char* show;     // ZFLIST.SHOW (null: as it is)
    LegacyRoot root;
    const char* command;  // run last; null opens the Multopen dialog
};

const char* const kNewList = "FILELIST NEWSTANDARD";

const LegacyOption kLegacyOptions[] = {
    {"LEGACY_OPT_1", {}, "Browse", nullptr, ROOT_DIRFILE, kNewList},
    {"LEGACY_OPT_2", {}, "Edit", nullptr, ROOT_DIRFILE, kNewList},
    {"LEGACY_OPT_33",
     {"FLIST200", "The functions provided in Option 3.3 of legacy VYN are provided via Option 3.4 in this product.\n\n"
                  "To MOVE or COPY a file, use line command M or C in the File List produced with Option 3.4."},
     nullptr, nullptr, ROOT_NONE, "MENU PAN3"},
    {"LEGACY_OPT_34", {}, "Edit", "Dir+File", ROOT_NONE, kNewList},
    {"LEGACY_OPT_3A", {}, "Edit", "DirOnly", ROOT_ALLDIRS, kNewList},
    {"LEGACY_OPT_3B", {}, "Edit", "FileOnly", ROOT_ALLDIRS, kNewList},
    {"LEGACY_OPT_3C",
     {"FLIST215", "The functions provided in Option 3.C of legacy VYN are provided via Option 3.D in this product.\n\n"
                  "When Option 3.D is presented, fill in only one path and one search string."},
     "Edit", "Dir+File", ROOT_NONE, nullptr},
};

void LegacyOptionCarry(SessionContext* s, const LegacyOption& o, const JumpForm& f) {
    if (o.said.text) f.message(s, o.said.id, o.said.text);
    // The installation root, with every directory for an option of them all; what it shows is set below.
    const bool atRoot = o.root != ROOT_NONE && FListStartRootAsked(s, *f.root);
    if (atRoot && o.root == ROOT_ALLDIRS) VarPut(s, "ZFLIST.DIRMASK", "*");
    if (o.mode) VarPut(s, "ZFLIST.MODE", o.mode);
    if (o.show) VarPut(s, "ZFLIST.SHOW", o.show);
    if (o.command) CallPcmdExecute(s, o.command);
    else f.dialogOpen(s, "MULTOPEN");
}

}  // namespace

void LegacyOptionRun(SessionContext* s, const char* operand, const JumpForm& f) {
    assert(f.message && f.root && f.dialogOpen);
    const char* op = operand ? operand : "";
    while (*op == ' ') op++;
    const std::string word = StrFirstWordUpper(op);
    for (const LegacyOption& o : kLegacyOptions)
        if (word == o.word) return LegacyOptionCarry(s, o, f);
}
