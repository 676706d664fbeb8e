// The colour schemes' dialogs: a new scheme, the list of schemes with its verbs, and the palette.
#include "dialogs/clrschemelist.h"

#include <cctype>
#include <string>

#include "core/calls.h"
#include "core/clrscheme.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/clrdlg.h"
#include "dialogs/copyobj.h"
#include "dialogs/listwalk.h"

namespace {

const char kPathVar[] = "ZPATH.COLORIZATION";
const char kKind[] = "VynClrScheme";

// The current scheme is never deleted or renamed: true after the refusal.
bool ActiveRefused(SessionContext* s, const DialogAnswerRow& row, const ListForm& f, const char* msgId,
                   const char* text) {
    if (row.text != VarGet(s, "ZCOLORSCHEME")) return false;
    f.dialect->say(s, msgId, text);
    return true;
}

}  // namespace

int SchemeNameTake(SessionContext* s, const DialogDialect& d, const char* typed, std::string* name) {
    const std::string text = typed;
    bool plain = !text.empty();
    for (char c : text) plain = plain && isalnum(static_cast<unsigned char>(c));
    if (text.empty()) d.say(s, "DLGCLRLIST10", "Scheme name required");
    else if (!plain) d.say(s, "DLGCLRLIST5", "Scheme name must be all alphanumeric (A-Z, 0-9)");
    if (!plain) return -1;
    *name = StrUpperCopy(text.c_str());
    return 0;
}

void SchemeListFill(SessionContext* s) {
    VarPut(s, "ColorList.Scheme", VarGet(s, "ZCOLORSCHEME"));
    StoredObjListBuild(s, kPathVar, kKind, "ColorList.List", "ColorList.Path", "", nullptr, StoredObjMarkerIn);
    VarPut(s, "ColorList.List.Top", "0");
}

int SchemeVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    ObjDialogHandOver(s, "COPYOBJ", "Copy Color Scheme", row.text.c_str(), 0);
    return LIST_NEXT;
}

int SchemeVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    if (ActiveRefused(s, row, f, "DLGCLRLIST20", "Not allowed to delete active color scheme.")) return LIST_STOP;
    StoredObjDelete(s, kPathVar, kKind, row.text.c_str(), *f.dialect, "DLGCLRLIST25");
    return LIST_AGAIN;
}

int SchemeVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    if (ActiveRefused(s, row, f, "DLGCLRLIST30", "Not allowed to rename active color scheme.")) return LIST_STOP;
    ObjDialogHandOver(s, "RENAMEOBJ", "Rename Color Scheme", row.text.c_str(), 0);
    return LIST_NEXT;
}

// ---------------------------------------------------------------------------------------------
// The colour scheme a screen is painted in, changed from its dialogs.

namespace {

const SchemeScreenForm& ScreenOf(const ListForm& f) { return *static_cast<const SchemeScreenForm*>(f.context); }

}  // namespace

void SchemeNewAnswer(SessionContext* s, const SchemeScreenForm& f) {
    std::string name;
    if (SchemeNameTake(s, *f.dialect, VarGet(s, "NewScheme.Name"), &name) != 0)
        return DialogShowAgain(s, *f.dialect, DLG_AGAIN_REOPEN, "NEWSCHEME");
    VarPut(s, "ZCOLORSCHEME", name.c_str());
    ColorSchemeWrite(s, *f.scheme);
    OptMiscWrite(s);
    // The colours of the new scheme are edited next, in this dialog's place: going back from them
    // passes this dialog by.
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_REOPEN, "COLORS");
}

int SchemeVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& lf) {
    const SchemeScreenForm& f = ScreenOf(lf);
    if (ColorSchemeRead(s, *f.scheme, row.text.c_str()) != 0) return LIST_STOP;
    f.coloursTaken(s);
    f.rebuilt(s);
    CallPcmdExecute(s, "DIALOG COLORS");
    return LIST_NEXT;
}

int SchemeVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& lf) {
    const SchemeScreenForm& f = ScreenOf(lf);
    // Only this question's Yes goes on: a box that gave no answer is a No, whatever an earlier
    // question left in ZYESNOANSWER.
    if (MsgAskYesNo(s, "Vyn will terminate on color scheme change.  Relaunch to see new colors.\n\nClick on  'Yes'  "
                       "to continue or  'No'  to cancel.") != UI_ANSWER_YES) {
        ListShowAgain(s, lf, DLG_AGAIN_BACK);
        return LIST_NEXT;
    }
    // The tasks end (each asking as it does), the scheme becomes the current one and is kept with
    // the options, and the program ends as the question said: the panels of the dialogs beneath
    // would otherwise keep it running.
    const std::string name = row.text;
    CallPcmdExecute(s, "RETURN");
    if (ColorSchemeRead(s, *f.scheme, name.c_str()) == 0) f.coloursTaken(s);
    f.rebuilt(s);
    f.end(s);
    return LIST_DONE;
}

void SchemePaletteAnswer(SessionContext* s, const SchemeScreenForm& f) {
    ClrPaletteChoose(s, "DLGCLRPAL5");
    ColorSchemeWrite(s, *f.scheme);
    f.coloursTaken(s);
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_PANEL, "CLRPALETTE");
}
