// The print style dialogs: the list of styles along ZPATH.PRINTSTYLES with its operations, and
// the property sheet of one style, whose changed rows are stored and written as the style file.
#include "dialogs/prnstyledlg.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ctlfile.h"
#include "core/dialogstep.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogdef.h"
#include "dialogs/propsheet.h"

namespace {

const char kPathVar[] = "ZPATH.PRINTSTYLES";
const char kKind[] = "VynPrntStyle";

// The list again, once the current command has ended.
void ListAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG PRNSTYLE");
}

// The file of the style along the path (the first directory that holds it): 1, or 0 when none.
int StyleFind(SessionContext* s, const char* name, char (&found)[PATH_SEARCH_OUT]) {
    return StoredObjFind(s, kPathVar, kKind, name, found);
}

// A style's row of the list: its name, and its description when the file has one.
void StyleRow(SessionContext* s, const char* style, char* row, size_t size) {
    char describe[CTL_VALUE_MAX + 1];
    PObjReadKeyword(s, kPathVar, style, kKind, "Describe", describe, sizeof describe);
    if (*describe) snprintf(row, size, "%s  /  %s", style, describe);
    else snprintf(row, size, "%s", style);
}

// Starts the sheet of the record and runs it: 0, or -1 when the sheet could not be made.
int SheetShow(SessionContext* s, PrnStyleRecord* rec) {
    PropSheet* sheet = PrnStyleSheetStart(s, rec);
    if (!sheet) return -1;
    PrnStyleSheetRun(s, sheet, rec);
    return 0;
}

}  // namespace

void PrnStyleRecordDefaults(PrnStyleRecord* rec, const char* name) {
    memset(rec, 0, sizeof *rec);
    StrCopyField(rec->name, name);
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++) {
        assert(static_cast<size_t>(kPrintStyleKeys[i].max) < sizeof rec->value[i]);
        StrCopyField(rec->value[i], kPrintStyleKeys[i].dflt);
    }
}

void PrnStyleListBuild(SessionContext* s, const char* listVar, const char* dirVar, StoredObjMarkerMake markerMake) {
    StoredObjListBuild(s, kPathVar, kKind, listVar, dirVar, "Print Styles", StyleRow, markerMake);
}

void PrnStyleNewName(SessionContext* s, char (&name)[32]) {
    if (!*VarGet(s, "ZPRNSTYLE.NAMEGDG")) {
        VarPut(s, "ZPRNSTYLE.NAMEGDG", "1");
        VarSetPersistent(s, "ZPRNSTYLE.NAMEGDG", 1);
    }
    // A number whose style is stored already is passed over: saving the new style must never
    // replace one (the counter may lag behind the files, e.g. after its variable was lost).
    int n = VarGetInt(s, "ZPRNSTYLE.NAMEGDG");
    for (;; n++) {
        snprintf(name, sizeof name, "NEW%d", n);
        char found[PATH_SEARCH_OUT];
        if (!StyleFind(s, name, found)) break;
    }
    VarPutInt(s, "ZPRNSTYLE.NAMEGDG", n + 1);
}

int PrnStyleRecordRead(SessionContext* s, PrnStyleRecord* rec, const char* name) {
    PrnStyleRecordDefaults(rec, name);
    static char* values[PRINT_STYLE_KEYWORDS];  // kept for the life of the program
    const char* keywords[PRINT_STYLE_KEYWORDS];
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++) {
        if (!values[i]) values[i] = static_cast<char*>(calloc(CTL_VALUE_MAX + 1, 1));
        if (!values[i]) return -1;
        keywords[i] = kPrintStyleKeys[i].keyword;
    }
    int found[PRINT_STYLE_KEYWORDS];
    if (PObjRead(s, kPathVar, name, kKind, PRINT_STYLE_KEYWORDS, keywords, values, found) != 0) return -1;
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++) {
        if (!found[i]) continue;
        const PrintStyleKey& k = kPrintStyleKeys[i];
        if (strlen(values[i]) > static_cast<size_t>(k.max)) {
            MsgShowF(s, "", "Print Style '%s': %s longer than %d characters, style not edited:\n%s", name, k.keyword,
                     k.max, values[i]);
            return -1;
        }
        strcpy(rec->value[i], values[i]);
    }
    return 0;
}

void PrnStyleDelete(SessionContext* s, const char* name) {
    char found[PATH_SEARCH_OUT];
    if (StyleFind(s, name, found)) DeleteFileA(found);
}

PropSheet* PrnStyleSheetStart(SessionContext* s, PrnStyleRecord* rec) {
    char title[80];
    snprintf(title, sizeof title, "Print Style %s", rec->name);
    PropSheet* sheet = PropSheetBegin(s, title, "PRINTSTYLE");
    if (!sheet) return nullptr;
    if (PrnStyleSheetBuild(s, sheet, rec) != 0) {
        PropSheetFree(s, sheet);
        return nullptr;
    }
    return sheet;
}

void DlgPrnStyleOpen(SessionContext* s) {
    VarPut(s, "PrnStyle.Name", VarGet(s, "ZPRNSTYLE"));
    PrnStyleListBuild(s, "PrnStyle.List", "PrnStyle.Path", nullptr);
    VarPut(s, "PrnStyle.List.Reply.0", "0");
    VarPut(s, "PrnStyle.Popup.Reply", "");
    DialogOpen(s, "prnstyle", DlgPrnStyleCommit);
}

void DlgPrnStyleCommit(SessionContext* s) {
    const char* choice = VarGet(s, "PrnStyle.Popup.Reply");
    if (!*choice) choice = VarGet(s, "PrnStyle.BtnPushed");
    const char op = AsciiUpper(choice[0]);
    PrnStyleRecord rec;
    if (op == 'N') {
        char name[32];
        PrnStyleNewName(s, name);
        PrnStyleRecordDefaults(&rec, name);
        if (SheetShow(s, &rec) != 0) ListAgain(s);
        return;
    }
    if (op != 'C' && op != 'D' && op != 'E' && op != 'R' && op != 'S') return;
    if (VarGetInt(s, "PrnStyle.List.Reply.0") < 1) {
        MsgShow(s, "", "Must select a print style before applying operation.");
        ListAgain(s);
        return;
    }
    const char* row = VarGet(s, "PrnStyle.List.Reply.1");
    if (row[0] == '<') {
        MsgShow(s, "", "Not allowed to select path marker <...>");
        ListAgain(s);
        return;
    }
    const std::string name(row, strcspn(row, " "));
    if (name.empty() || name.size() >= sizeof rec.name) {
        MsgShowF(s, "", "Print style name not valid:  %s", row);
        ListAgain(s);
        return;
    }
    switch (op) {
    case 'C':
        CopyObjDialogPost(s, "Copy Print Style", name.c_str());
        break;
    case 'R':
        RenameObjDialogPost(s, "Rename Print Style", name.c_str());
        break;
    case 'S':
        VarPut(s, "ZPRNSTYLE", name.c_str());
        OptMiscWrite(s);
        ListAgain(s);
        break;
    case 'D': {
        if (name == "DEFAULT" || name == "RAW") {
            MsgShowF(s, "", "Not allowed to delete print style %s", name.c_str());
            ListAgain(s);
            return;
        }
        if (name == VarGet(s, "ZPRNSTYLE")) {
            MsgShow(s, "", "Deleting active style, style set to DEFAULT");
            VarPut(s, "ZPRNSTYLE", "DEFAULT");
            OptMiscWrite(s);
        }
        PrnStyleDelete(s, name.c_str());
        ListAgain(s);
        break;
    }
    case 'E':
        if (PrnStyleRecordRead(s, &rec, name.c_str()) != 0 || SheetShow(s, &rec) != 0) ListAgain(s);
        break;
    }
}

int PrnStyleSheetBuild(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec) {
    int rc = 0;
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++)
        if (PropertyAdd(s, sheet, kPrintStyleKeys[i].property, kPrintStyleKeys[i].spec, rec->value[i]) != 0) rc = -1;
    return rc;
}

int PrnStyleSheetApply(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec) {
    int applied = 0;
    for (PropSheetItem* item = sheet->head; item; item = item->next) {
        if (!item->changed) continue;
        const std::string text = std::string(item->name) + "=" + item->value;
        if (PrnStylePropertySet(s, rec, text.c_str()) != 0) break;
        applied = 1;
    }
    PropSheetFree(s, sheet);
    return applied;
}

void PrnStyleSheetRun(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec) {
    // The record stays with the sheet until the user ends it.
    PrnStyleRecord* kept = MemNew<PrnStyleRecord>();
    *kept = *rec;
    sheet->context = kept;
    sheet->contextFree = MemFree;
    sheet->done = PrnStyleSheetDone;
    PropSheetRun(s, sheet);
}

void PrnStyleSheetDone(SessionContext* s, PropSheet* sheet) {
    PrnStyleRecord rec = *static_cast<PrnStyleRecord*>(sheet->context);
    if (PrnStyleSheetApply(s, sheet, &rec)) PrnStyleSave(s, &rec);
    // The sheet's task; the list below it is shown again.
    if (DialogTaskOnTop(s, "propsheet")) TaskPop(s);
}

int PrnStylePropertySet(SessionContext* s, PrnStyleRecord* rec, const char* text) {
    const char* eq = strchr(text, '=');
    if (!eq) return -1;
    const std::string property(text, eq - text);
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++) {
        const PrintStyleKey& k = kPrintStyleKeys[i];
        if (property != k.property) continue;
        if (strlen(eq + 1) > static_cast<size_t>(k.max)) {
            MsgShowF(s, "", "%s longer than %d characters, not changed:\n%s", k.property, k.max, eq + 1);
            return -1;
        }
        strcpy(rec->value[i], eq + 1);
        if (rec->saveEach) PrnStyleSave(s, rec);
        return 0;
    }
    return -1;
}

int PrnStyleSave(SessionContext* s, PrnStyleRecord* rec) {
    if (strcmp(rec->value[0], "?") == 0) {
        MsgShow(s, "", "Description required.");
        return -1;
    }
    return PrnStyleWrite(s, rec);
}

int PrnStyleWrite(SessionContext* s, PrnStyleRecord* rec) {
    const char* keywords[PRINT_STYLE_KEYWORDS];
    const char* values[PRINT_STYLE_KEYWORDS];
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++) keywords[i] = kPrintStyleKeys[i].keyword, values[i] = rec->value[i];
    const int rc = PObjWrite(s, kPathVar, rec->name, kKind, PRINT_STYLE_KEYWORDS, keywords, values);
    if (rc == 0) VarPut(s, "ZPRNSTYLE", rec->name);
    OptMiscWrite(s);
    return rc;
}
