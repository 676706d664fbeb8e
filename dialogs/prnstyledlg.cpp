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
#include "dialogs/listwalk.h"
#include "dialogs/propsheet.h"

namespace {

// Carries out the print style list and the property sheet of one style. DlgPrnStyleOpen fills the
// list, DlgPrnStyleCommit hands the answer to ListWalk, and the verb chosen selects, deletes,
// copies, renames, edits or makes a style. For an edit, a PrnStyleRecord is filled from defaults
// and file, copied into the sheet, and changed through PrnStylePropertySet when the sheet ends or
// as each value is confirmed; PrnStyleSave then writes it. ZPRNSTYLE holds the active style's name
// throughout. The rows of kPrintStyleKeys and the record's values are paired by index, so their
// order must agree.
const char kPathVar[] = "ZPATH.PRINTSTYLES";
const char kKind[] = "VynPrntStyle";

// The file of the style along the path (the first directory that holds it): 1, or 0 when none.
int StyleFind(SessionContext* s, const char* name, char (&found)[PATH_SEARCH_OUT]) {
    return StoredObjFind(s, kPathVar, kKind, name, found);
}

// A style's row of the list: its name, and its description when the file has one.
void StyleRow(SessionContext* s, const char* style, char* row, size_t size) {
    char describe[CTL_VALUE_MAX + 1];
    PObjReadKeyword(s, kPathVar, style, kKind, "Describe", describe, sizeof describe);
    // A style LAND described as "Wide" becomes "LAND  /  Wide". The name must stay in front,
    // because RowStyle gets it back by cutting the row at its first blank.
    if (*describe) snprintf(row, size, "%s  /  %s", style, describe);
    else snprintf(row, size, "%s", style);
}

// Starts the sheet of the record and runs it: 0, or -1 when the sheet could not be made.
int SheetShow(SessionContext* s, PrnStyleRecord* rec) {
    PropSheet* sheet = PrnStyleSheetStart(s, rec);
    if (!sheet) return -1;
    // The sheet takes its own copy of the record here, so the caller's record may be a local that
    // goes out of scope.
    PrnStyleSheetRun(s, sheet, rec);
    return 0;
}

}  // namespace

void PrnStyleRecordDefaults(PrnStyleRecord* rec, const char* name) {
    // Clearing the whole record also sets saveEach to 0; a record saves each change only after
    // PrnStyleSheetSaving has asked for it.
    memset(rec, 0, sizeof *rec);
    StrCopyField(rec->name, name);
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++) {
        // A row's max excludes the terminating zero: 95 fits the 96 byte field, 96 would not. The
        // strcpy calls in PrnStyleRecordRead and PrnStylePropertySet test only against max and so
        // depend on this.
        assert(static_cast<size_t>(kPrintStyleKeys[i].max) < sizeof rec->value[i]);
        StrCopyField(rec->value[i], kPrintStyleKeys[i].dflt);
    }
}

void PrnStyleListBuild(SessionContext* s, const char* listVar, const char* dirVar, StoredObjMarkerMake markerMake) {
    StoredObjListBuild(s, kPathVar, kKind, listVar, dirVar, "Print Styles", StyleRow, markerMake);
}

void PrnStyleNewName(SessionContext* s, char (&name)[32]) {
    // The counter is started and made persistent only when it has no value, so a number reached in
    // an earlier session is carried on.
    if (!*VarGet(s, "ZPRNSTYLE.NAMEGDG")) {
        VarPut(s, "ZPRNSTYLE.NAMEGDG", "1");
        VarSetPersistent(s, "ZPRNSTYLE.NAMEGDG", 1);
    }
    // A number whose style is stored already is passed over: saving the new style must never
    // replace one (the counter may lag behind the files, e.g. after its variable was lost).
    int n = VarGetInt(s, "ZPRNSTYLE.NAMEGDG");
    // With the counter at 3 and NEW3 and NEW4 on the path, the loop stops at NEW5 and the counter
    // becomes 6.
    for (;; n++) {
        snprintf(name, sizeof name, "NEW%d", n);
        char found[PATH_SEARCH_OUT];
        if (!StyleFind(s, name, found)) break;
    }
    // The counter moves on before the sheet is shown, so a new style that is then cancelled still
    // uses up its number.
    VarPutInt(s, "ZPRNSTYLE.NAMEGDG", n + 1);
}

int PrnStyleRecordRead(SessionContext* s, PrnStyleRecord* rec, const char* name) {
    // Defaults go in first, so a keyword missing from the file keeps its default.
    PrnStyleRecordDefaults(rec, name);
    // The buffers take CTL_VALUE_MAX characters, more room than a row may need, so that an
    // overlong value arrives whole and can be refused. They are shared by all calls; one that
    // could not be allocated is tried again on the next call.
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
        // The shared buffer may still hold the text of a style read earlier, so it is used only
        // when this file supplied the keyword.
        if (!found[i]) continue;
        const PrintStyleKey& k = kPrintStyleKeys[i];
        // With a max of 3, "123" is taken and "1234" is refused. Rows before the refused one are
        // already stored, so after -1 the record is a mixture and must not be shown or saved.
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
    // Only the first file found is deleted. A style of the same name in a later directory stays
    // and is the one found from then on.
    if (!StyleFind(s, name, found))
        MsgShowF(s, "", "Unable to delete print style %s: its file is no longer on the print style path.", name);
    else if (!DeleteFileA(found))
        MsgShowF(s, "", "Unable to delete print style file:\n%s", found);
}

PropSheet* PrnStyleSheetStart(SessionContext* s, PrnStyleRecord* rec) {
    char title[80];
    snprintf(title, sizeof title, "Print Style %s", rec->name);
    PropSheet* sheet = PropSheetBegin(s, title, "PRINTSTYLE");
    if (!sheet) return nullptr;
    // PropSheetBegin has already made the sheet the session's current one; freeing it after a
    // refused row also clears that pointer.
    if (PrnStyleSheetBuild(s, sheet, rec) != 0) {
        PropSheetFree(s, sheet);
        return nullptr;
    }
    return sheet;
}

void DlgPrnStyleOpen(SessionContext* s) {
    VarPut(s, "PrnStyle.Name", VarGet(s, "ZPRNSTYLE"));
    PrnStyleListBuild(s, "PrnStyle.List", "PrnStyle.Path", nullptr);
    // The replies are emptied before the dialog opens, so that a row or operation from an earlier
    // showing is not taken as this one's answer.
    VarPut(s, "PrnStyle.List.Reply.0", "0");
    VarPut(s, "PrnStyle.Popup.Reply", "");
    DialogOpen(s, "prnstyle", DlgPrnStyleCommit);
}

// N: a new style on its sheet; the list again when the sheet could not be made.
static int VerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm& f) {
    return PrnStyleNew(s, static_cast<const PrnStyleListWords*>(f.context)->sheetShow) == 0 ? LIST_DONE : LIST_AGAIN;
}

void DlgPrnStyleCommit(SessionContext* s) {
    static const char kSelect[] = "Must select a print style before applying operation.";
    // N is the one verb without kSelect, since VerbNew does not look at the row. The empty entry
    // closes the table.
    static const ListVerb kVerbs[] = {
        {'N', VerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {'C', PrnStyleVerbCopy, kSelect, DLG_AGAIN_POSTED},
        {'D', PrnStyleVerbDelete, kSelect, DLG_AGAIN_POSTED},
        {'E', PrnStyleVerbEdit, kSelect, DLG_AGAIN_POSTED},
        {'R', PrnStyleVerbRename, kSelect, DLG_AGAIN_POSTED},
        {'S', PrnStyleVerbSelect, kSelect, DLG_AGAIN_POSTED},
        {},
    };
    // The words go by position. Both rename messages are left empty, so PrnStyleVerbRename treats
    // built-in and active styles like any other. The 1 and 0 are miscEach and miscBefore: the Misc
    // options are written when the active style changes, not before a dialog comes up.
    static const PrnStyleListWords kWords = {{"", "Not allowed to delete print style %s"},
        {"", "Deleting active style, style set to DEFAULT"}, {}, {}, {"", "Print style name not valid:  %s"}, 1, 0,
        SheetShow};
    // Another button than these does nothing.
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "PRNSTYLE", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .marker = {"", "Not allowed to select path marker <...>"}, .markerAfterVerb = 1,
        .stopWay = DLG_AGAIN_POSTED, .againWay = DLG_AGAIN_POSTED, .firstRowOnly = 1, .context = &kWords};
    ListWalk(s, DialogAnswerOfReplies(s, "PrnStyle", "PrnStyle.List"), kForm);
}

int PrnStyleSheetBuild(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec) {
    int rc = 0;
    // The loop goes on after a refusal, so each faulty row gets its own message; one refusal is
    // enough for -1.
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; i++)
        if (PropertyAdd(s, sheet, kPrintStyleKeys[i].property, kPrintStyleKeys[i].spec, rec->value[i]) != 0) rc = -1;
    return rc;
}

int PrnStyleSheetApply(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec) {
    int applied = 0;
    for (PropSheetItem* item = sheet->head; item; item = item->next) {
        if (!item->changed) continue;
        const std::string text = std::string(item->name) + "=" + item->value;
        // A refusal ends the loop but keeps what was stored before it: if the third changed row is
        // refused, the first two are in the record and the answer is still 1.
        if (PrnStylePropertySet(s, rec, text.c_str()) != 0) break;
        applied = 1;
    }
    // The sheet is freed on every path, together with the context it holds. The caller must not
    // touch either afterwards.
    PropSheetFree(s, sheet);
    return applied;
}

PrnStyleRecord* PrnStyleSheetKeep(PropSheet* sheet, const PrnStyleRecord* rec) {
    PrnStyleRecord* kept = MemNew<PrnStyleRecord>();
    *kept = *rec;
    // The sheet now owns the copy and PropSheetFree releases it through contextFree. An earlier
    // context is not released here, so call this on a sheet that has none yet.
    sheet->context = kept;
    sheet->contextFree = MemFree;
    return kept;
}

void PrnStyleSheetRun(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec) {
    // The record stays with the sheet until the user ends it.
    PrnStyleSheetKeep(sheet, rec);
    // The done step is set before the sheet is shown, because the sheet's answer is what calls it.
    sheet->done = PrnStyleSheetDone;
    PropSheetRun(s, sheet);
}

void PrnStyleSheetDone(SessionContext* s, PropSheet* sheet) {
    // The record is copied out by value, since PrnStyleSheetApply frees the sheet and the kept
    // record with it.
    PrnStyleRecord rec = *static_cast<PrnStyleRecord*>(sheet->context);
    // After a cancel PropSheetAnswer has cleared the changed marks, so nothing is applied and
    // neither the description check nor the write takes place.
    if (PrnStyleSheetApply(s, sheet, &rec)) PrnStyleSave(s, &rec);
    // The sheet's task; the list below it is shown again.
    if (DialogTaskOnTop(s, "propsheet")) TaskPop(s);
}

int PrnStylePropertySet(SessionContext* s, PrnStyleRecord* rec, const char* text) {
    // The text is split at its first '=', so the value may contain more of them: "X=a=b" sets
    // property X to "a=b".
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
        // The save's answer is not passed on: while the description is still "?" nothing is
        // written, yet the value stays in the record and goes out with the next save that
        // succeeds.
        if (rec->saveEach) PrnStyleSave(s, rec);
        return 0;
    }
    return -1;
}

int PrnStyleSave(SessionContext* s, PrnStyleRecord* rec) {
    // The description is taken to be row 0 of kPrintStyleKeys; moving that row would make this
    // check test another setting.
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
    // The style becomes active only once its file is written, and before OptMiscWrite, so the
    // options are saved with the new name in place.
    if (rc == 0) VarPut(s, "ZPRNSTYLE", rec->name);
    OptMiscWrite(s);
    return rc;
}

namespace {

// The cast is unchecked: a form that uses these verbs must have a PrnStyleListWords as its
// context.
const PrnStyleListWords& WordsOf(const ListForm& f) { return *static_cast<const PrnStyleListWords*>(f.context); }

bool BuiltIn(const std::string& name) { return name == "DEFAULT" || name == "RAW"; }

// The style a row names (its first word): false after the form's refusal when that is no style name.
bool RowStyle(SessionContext* s, const DialogAnswerRow& row, const ListForm& f, std::string* name) {
    *name = row.text.substr(0, row.text.find(' '));
    const MsgForm& bad = WordsOf(f).badName;
    // Names of 1 to 31 characters pass, leaving room for the terminating zero in the record's 32
    // byte name. A form without a badName text lets every row through.
    if (!bad.text || (!name->empty() && name->size() < sizeof PrnStyleRecord::name)) return true;
    DialectSayF(*f.dialect, s, bad.id, bad.text, row.text.c_str());
    return false;
}

// The active style goes back to DEFAULT when the style named is it (said in the form's words).
void ActiveDropped(SessionContext* s, const std::string& name, const MsgForm& said, const ListForm& f) {
    if (name != VarGet(s, "ZPRNSTYLE")) return;
    f.dialect->say(s, said.id, said.text);
    VarPut(s, "ZPRNSTYLE", "DEFAULT");
    if (WordsOf(f).miscEach) OptMiscWrite(s);
}

}  // namespace

int PrnStyleVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name;
    if (!RowStyle(s, row, f, &name)) return LIST_STOP;
    VarPut(s, "ZPRNSTYLE", name.c_str());
    if (WordsOf(f).miscEach) OptMiscWrite(s);
    return LIST_AGAIN;
}

int PrnStyleVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const PrnStyleListWords& w = WordsOf(f);
    std::string name;
    if (!RowStyle(s, row, f, &name)) return LIST_STOP;
    // This test comes before ActiveDropped, so a refused deletion leaves the active style as it
    // was.
    if (BuiltIn(name)) {
        DialectSayF(*f.dialect, s, w.deleteBuiltIn.id, w.deleteBuiltIn.text, name.c_str());
        return LIST_AGAIN;
    }
    // The active style is moved to DEFAULT first, so that ZPRNSTYLE does not go on naming a style
    // whose file is gone.
    ActiveDropped(s, name, w.deleteActive, f);
    PrnStyleDelete(s, name.c_str());
    return LIST_AGAIN;
}

int PrnStyleVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name;
    if (!RowStyle(s, row, f, &name)) return LIST_STOP;
    if (WordsOf(f).miscBefore) OptMiscWrite(s);
    CopyObjDialogPost(s, "Copy Print Style", name.c_str());
    // The walk ends here instead of showing the list again, because the copy dialog comes next.
    return LIST_DONE;
}

int PrnStyleVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const PrnStyleListWords& w = WordsOf(f);
    std::string name;
    if (!RowStyle(s, row, f, &name)) return LIST_STOP;
    // A form without this text lets DEFAULT and RAW be renamed; the PRNSTYLE form above is one.
    if (w.renameBuiltIn.text && BuiltIn(name)) {
        DialectSayF(*f.dialect, s, w.renameBuiltIn.id, w.renameBuiltIn.text, name.c_str());
        return LIST_AGAIN;
    }
    if (w.renameActive.text) ActiveDropped(s, name, w.renameActive, f);
    if (w.miscBefore) OptMiscWrite(s);
    RenameObjDialogPost(s, "Rename Print Style", name.c_str());
    return LIST_DONE;
}

int PrnStyleVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string name;
    if (!RowStyle(s, row, f, &name)) return LIST_STOP;
    if (WordsOf(f).miscBefore) OptMiscWrite(s);
    PrnStyleRecord rec;
    // The sheet is shown only when the read succeeded. The record is a local, so a form's
    // sheetShow must copy it, as SheetShow does.
    if (PrnStyleRecordRead(s, &rec, name.c_str()) != 0 || WordsOf(f).sheetShow(s, &rec) != 0) return LIST_STOP;
    return LIST_DONE;
}

int PrnStyleNew(SessionContext* s, int (*sheetShow)(SessionContext* s, PrnStyleRecord* rec)) {
    char name[32];
    PrnStyleNewName(s, name);
    PrnStyleRecord rec;
    PrnStyleRecordDefaults(&rec, name);
    return sheetShow(s, &rec);
}

// The print style sheet's apply step: the value set in the style the sheet holds, which saves it.
static int StyleRowApply(SessionContext* s, PropSheet* sheet, const char* text) {
    return PrnStylePropertySet(s, static_cast<PrnStyleRecord*>(sheet->context), text);
}

PropSheet* PrnStyleSheetSaving(SessionContext* s, PrnStyleRecord* rec) {
    PropSheet* sheet = PrnStyleSheetStart(s, rec);
    if (!sheet) return nullptr;
    // The mark goes on the sheet's copy, not on the caller's record. As the sheet has an apply
    // step, PropEditValueCommit hands each value to StyleRowApply and leaves the item unmarked.
    PrnStyleSheetKeep(sheet, rec)->saveEach = 1;
    sheet->apply = StyleRowApply;
    return sheet;
}
