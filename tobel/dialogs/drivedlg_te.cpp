// TobelEdition's drive and dynamic list dialogs: line commands on the shared rows.
#include "tobel/dialogs/drivedlg_te.h"

#include <string>

#include "core/session.h"
#include "dialogs/drivedlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/namedlist.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/stack_te.h"

namespace {

// An edited list shows an empty profile as [Auto] and an empty sort as its default.
const DynListKey kKeysTe[] = {
    {"Description", ""},     {"Path", "C:\\"},       {"Type", "*.*"},
    {"QueueCmd", ""},        {"Sort", "Name", "Name"}, {"SortAD", "A", "A"},
    {"Profile", "", "[Auto]"}, {"Imacro", ""},         {"Xmacro", ""},
    {"Mode", "Edit"},        {"Show", "Dir+File"},
};

// A list starts its File List from the File List panel's path and type fields; an empty sort or
// profile is the default one.
const DynListSetting kSettingsTe[] = {
    {"ZFLISTPXBPATH", "PATH"},                      {"ZFLISTPXBEXT", "TYPE"},
    {"ZFLIST.LASTSORT.FIELD", "SORT", "Name"},      {"ZFLIST.LASTSORT.DIRECTION", "SORTAD", "A"},
    {"ZFLIST.PROF", "PROFILE", "[Auto]"},           {"ZFLIST.OPTION.IMACRO", "IMACRO"},
    {"ZFLIST.OPTION.XMACRO", "XMACRO"},             {"ZFLIST.MODE", "MODE"},
    {"ZFLIST.SHOW", "SHOW"},
};

}  // namespace

const DynListForm kDynListFormTe = {
    kKeysTe,
    static_cast<int>(sizeof kKeysTe / sizeof kKeysTe[0]),
    1,
    "No description available for this entry",
    "Create New Dynamic List",
    "Edit Dynamic List",
    "Unable to open Dynamic File List definition file for read:\n\n%s",
    "DLGDYNLIST20",
    "Dynamic File List name required.",
    "DLGDYNLIST15",
    "DLGDYNLIST10",
    "OK to overwrite existing Dynamic File List '%s'?",
    kSettingsTe,
    static_cast<int>(sizeof kSettingsTe / sizeof kSettingsTe[0]),
    0,
    0,
    "FILELIST NEWSTANDARD",
};

// ---------------------------------------------------------------------------------------------
// Drives

void DlgDriveListCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'S', DriveListVerbSelect}, {}};
    // The File List of a drive: its root, every file, once the message loop is back.
    static const DriveFListForm kOpener = {{"ZFLISTPXBPATH"}, {"ZFLISTPXBEXT"}, "Dir+File", 0, "FILELIST NEWSTANDARD", 1};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "DRIVELIST", .verbs = kVerbs,
        .none = {"", kDriveNoneChosen},
        .unknown = {"DLGDRIVELIST20", kLcmdNotSupported}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN,
        .context = &kOpener};
    DriveListAnswer(s, DialogAnswerTe(s, "DriveList.List"), kForm);
}

void DlgDriveToURLCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'S', DriveToURLVerbEdit}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "DriveToURL", .verbs = kVerbs,
        .none = {"DLGDRIVETOURL10", kDriveSelectOne}, .noneWay = DLG_AGAIN_POSTED,
        .unknown = {"DLGDRIVETOURL05", "Only line command allowed is S(select)."}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_POSTED};
    ListWalk(s, DialogAnswerTe(s, "DriveToURL.List"), kForm);
}

// ---------------------------------------------------------------------------------------------
// Dynamic lists

void DlgDynListOpenOpenTe(SessionContext* s) {
    DynListPathRowsPut(s, kDynListFormTe, "ZDYNLISTCOMPILED");
    DynListOpenFromTop(s, kDialectTe, {"DLGDYNLIST5", "No Dynamic Lists found, use 'New' button to create."});
    DialogRunTe(s, "DynListOpen");
}

namespace {

// E: the list's fields, read by the shared verb, in DynListNew.
void EditTe(SessionContext* s, const std::string&, const DialogAnswerRow&) { DlgDynListNewOpenTe(s); }

}  // namespace

void DlgDynListOpenCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'C', DynListVerbCopy}, {'D', DynListVerbDelete}, {'E', DynListVerbEdit},
        {'O', DynListVerbOpen}, {'S', DynListVerbOpen},   {'R', DynListVerbRename},
        {},
    };
    static const DynListOpenWays kWays = {DynListPathRowDir, "ZDYNLISTCOMPILED", "Rename Dynamic List", EditTe, &kDynListFormTe};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "DYNLISTOPEN", .verbs = kVerbs,
        .unknown = {"", kLcmdNotSupported}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_POSTED,
        .againWay = DLG_AGAIN_POSTED, .context = &kWays};
    ListWalk(s, DialogAnswerTe(s, "DynListOpen.List"), kForm);
}

namespace {
void DynListNewCommitTe(SessionContext* s) { DlgDynListNewCommitForm(s, kDynListFormTe, DynListPathDir(s).c_str()); }
}  // namespace

void DlgDynListNewOpenTe(SessionContext* s) { DynListNewShow(s, kDynListFormTe, DynListNewCommitTe); }
