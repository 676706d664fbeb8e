// A new colour scheme's name, and the list of colour schemes with its verbs.
#include "dialogs/clrschemelist.h"

#include <cctype>

#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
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
