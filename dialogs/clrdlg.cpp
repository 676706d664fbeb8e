// The colorization dialogs: ClrType and its operations, ClrNew, ClrMode, ClrWord with Words and
// WordNew, ClrField, the palette, a new colorization and a word set's list. The colorization in
// editing is read and written only through the colorization file's own reader and writer
// (edit/clrspec.h).
#include "dialogs/clrdlg.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/datetime.h"
#include "core/dialogstep.h"
#include "core/fileopmsg.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "edit/clrspec.h"
#include "filelist/filehead.h"

namespace {

// The one search path shared by the list, the existence check and the delete, so a type that is
// listed is looked for and deleted along the same directories.
const char kPathVar[] = "ZPATH.COLORIZATION";

// The dialog again, once the current command has ended.
void Again(SessionContext* s, const char* command) {
    TaskFreeTop(s);
    UiCommandPost(s, command);
}

// An editor shown again after a refusal, with what the user typed still in its fields.
void AgainAsTyped(SessionContext* s, const char* command) {
    s->clrShowTyped = 1;
    Again(s, command);
}

// 1 when this opening keeps the values typed (and forgets that it was asked to).
int TypedKept(SessionContext* s) {
    // The flag is read and cleared together, so it serves one opening; the next one fills the
    // fields from the colorization again.
    const int kept = s->clrShowTyped != 0;
    s->clrShowTyped = 0;
    return kept;
}

// A decimal number after blanks; text that is no number reads as 0.
int Number(const char* p) {
    while (*p == ' ') p++;
    // Reading stops at the first character that is no digit, so "12,4" gives 12. strtol holds a
    // number too large at the limit of long, and the two bounds below bring it into a range that
    // fits an int: "99999999999" gives 1000000.
    long v = strtol(p, nullptr, 10);
    if (v > 1000000) v = 1000000;
    if (v < -1000000) v = -1000000;
    return static_cast<int>(v);
}

// Two equal colours mean that no pair is set. Clearing a pair therefore stores 0,0, and
// ClrColorPairParse refuses equal colours, so a pair accepted from the user never reads as unset.
int PairSet(int fg, int bg) { return fg != bg; }

// Fills the three variables of one pair: the combined "fg,bg" text and the two single numbers.
// Black on blue, 0 and 1, gives "0,1", 0 and 1.
void PutPair(SessionContext* s, const char* color, const char* fgVar, const char* bgVar, int set, int fg, int bg) {
    char v[32];
    if (set) {
        snprintf(v, sizeof v, "%d,%d", fg, bg);
        VarPut(s, color, v);
        VarPutInt(s, fgVar, fg);
        VarPutInt(s, bgVar, bg);
    } else {
        // An unset pair still gets a valid combined text, but its two number fields stay empty.
        // ClrWordColorsStore reads the empty fields back as no pair, so an unset pair survives an
        // opening and a commit unchanged.
        VarPut(s, color, "0,2");
        VarPut(s, fgVar, "");
        VarPut(s, bgVar, "");
    }
}

// The format must take exactly one int. The result is cut at 47 characters, which the variable
// names and labels built here stay well below.
std::string Name(const char* format, int n) {
    char v[48];
    snprintf(v, sizeof v, format, n);
    return v;
}

// Skips blanks only, not tabs. The result points into the text given, so it lasts no longer than
// that text.
const char* SkipBlanks(const char* p) {
    while (*p == ' ') p++;
    return p;
}

// Stores a text into a fixed field: 0, or -1 after a message when it is too long (nothing is
// stored then, so no different value is made of it).
int TextStore(SessionContext* s, char* field, size_t size, const char* text, const char* what) {
    // The size counts the terminating zero: a field of 10 bytes takes 9 characters, which is also
    // the limit the message names.
    if (strlen(text) >= size) {
        MsgShowF(s, "", "%s is too long, at most %d characters:  %s", what, static_cast<int>(size) - 1, text);
        return -1;
    }
    memcpy(field, text, strlen(text) + 1);
    return 0;
}

int TypeFileExists(SessionContext* s, const char* type) {
    // The path found is not used; the buffer is there because the search needs somewhere to put
    // it.
    char found[PATH_SEARCH_OUT];
    return StoredObjFind(s, kPathVar, "VynClrSource", type, found);
}

}  // namespace

// The editors, their word lists and the delete all work on the one colorization held in
// clrEditSpec. The session owns it, so whatever replaces or drops it must come through here, or
// the old one would leak.
void ClrEditForget(SessionContext* s) {
    ClrSpecFree(s->clrEditSpec);
    // The commits test this pointer and the set number to notice that the colorization went while
    // their dialog was shown. Left unchanged, the pointer would lead them into released memory,
    // and the set number would point into the next colorization.
    s->clrEditSpec = nullptr;
    s->clrEditWordSet = -1;
    s->clrShowTyped = 0;
}

// ---------------------------------------------------------------------------------------------
// ClrType, ClrNew, ClrMode

void DlgClrTypeOpen(SessionContext* s) {
    // Settings changed in an editor but not yet written to the file are dropped when the list
    // opens.
    ClrEditForget(s);
    StoredObjListBuild(s, kPathVar, "VynClrSource", "ClrType.Type", "ClrType.Path", "Colorization Files");
    VarPut(s, "ClrType.Type.Top", "0");
    // The answers of an earlier opening are emptied, so that the commit does not act on a type or
    // a button chosen then.
    VarPut(s, "ClrType.Type.Reply.0", "0");
    VarPut(s, "ClrType.Type.Select", "1");
    VarPut(s, "ClrType.Popup.Reply", "");
    VarPut(s, "ClrType.BtnPushed", "");
    DialogOpen(s, "ClrType", DlgClrTypeCommit);
}

// The context is cast without a check: a form whose verbs include ClrVerbDelete or ClrVerbEdit
// must point it to a ClrListWords that lives as long as the walk.
static const ClrListWords& WordsOf(const ListForm& f) { return *static_cast<const ClrListWords*>(f.context); }

int ClrVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    CopyObjDialogPost(s, "Copy Program Source Colorization", row.text.c_str());
    return LIST_NEXT;
}

int ClrVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    RenameObjDialogPost(s, "Rename Program Source Colorization", row.text.c_str());
    return LIST_NEXT;
}

int ClrVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    // The result is not looked at, because the list is shown again whether the file was deleted or
    // the delete was refused.
    ClrTypeDelete(s, row.text.c_str(), *f.dialect, WordsOf(f).deleteId);
    return LIST_AGAIN;
}

int ClrVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const ClrListWords& w = WordsOf(f);
    if (ClrEditTake(s, row.text.c_str(), *f.dialect, w.editId) != 0) return LIST_STOP;
    const ClrSpec* spec = s->clrEditSpec;
    // Fields: the field editor; word colours or words: the word editor; nothing yet: the chooser of
    // the two where the list has one, else the word editor.
    const bool words = PairSet(spec->literalsFg, spec->literalsBg) || PairSet(spec->begEndFg, spec->begEndBg) ||
                       PairSet(spec->toEndFg, spec->toEndBg) || PairSet(spec->colToEndFg, spec->colToEndBg) ||
                       spec->wordSets[0].hasWords;
    // The order of the tests decides: a colorization with at least one field opens the field
    // editor even when it has word colours too. With no field, no such pair and no words in the
    // first set, the chooser is opened if modeChooser is 1, otherwise the word editor.
    const char* editor = ClrSpecFieldCount(spec) > 0     ? "DIALOG CLRFIELD"
                         : words || !w.modeChooser ? "DIALOG CLRWORD"
                                                   : "DIALOG CLRMODE";
    // A posted editor command waits until the current command has ended; a list that does not post
    // has its editor command executed from within the walk.
    if (w.posted) UiCommandPost(s, editor);
    else CallPcmdExecute(s, editor);
    return LIST_NEXT;
}

static int VerbClrNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    UiCommandPost(s, "DIALOG CLRNEW");
    return LIST_DONE;
}

void DlgClrTypeCommit(SessionContext* s) {
    static const char kSelect[] = "Must select color type before requesting operation.";
    // N works without a row and so has no message for a missing selection; the other four need a
    // type chosen first. The empty entry closes the table.
    static const ListVerb kVerbs[] = {
        {'N', VerbClrNew, nullptr, DLG_AGAIN_NONE, 1},
        {'C', ClrVerbCopy, kSelect, DLG_AGAIN_POSTED},
        {'D', ClrVerbDelete, kSelect, DLG_AGAIN_POSTED},
        {'E', ClrVerbEdit, kSelect, DLG_AGAIN_POSTED},
        {'R', ClrVerbRename, kSelect, DLG_AGAIN_POSTED},
        {},
    };
    // The row whole: a name cut short would be another type's file. Any other verb does nothing.
    static const ClrListWords kWords = {"", "", 1, 1};
    // C++ accepts these named initializers only in the order in which ListForm declares its
    // members, so a new one must be put in its place rather than at the end.
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "CLRTYPE", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .marker = {"", "Not allowed to select path marker <...>"}, .markerAfterVerb = 1,
        .stopWay = DLG_AGAIN_POSTED, .againWay = DLG_AGAIN_POSTED, .firstRowOnly = 1, .context = &kWords};
    ListWalk(s, DialogAnswerOfReplies(s, "ClrType", "ClrType.Type"), kForm);
}

int ClrEditTake(SessionContext* s, const char* type, const DialogDialect& d, const char* msgId) {
    // A name of exactly CLR_TYPE_MAX characters still passes.
    if (strlen(type) > static_cast<size_t>(CLR_TYPE_MAX)) {
        DialectSayF(d, s, msgId, "Colorization type longer than %d characters cannot be edited:  %s", CLR_TYPE_MAX,
                    type);
        return -1;
    }
    if (!TypeFileExists(s, type)) {
        DialectSayF(d, s, msgId, "Colorization type '%s' is no longer on the colorization path.", type);
        return -1;
    }
    ClrSpec* spec = ClrSpecRead(s, type);  // a faulty line has been reported
    if (!spec) return -1;
    // The former colorization is let go only after the new one has been read. Each refusal above
    // returns earlier and so leaves the one in editing, with its word set, as it was.
    ClrEditForget(s);
    s->clrEditSpec = spec;
    return 0;
}

int ClrTypeDelete(SessionContext* s, const char* type, const DialogDialect& d, const char* msgId) {
    // A refused delete returns before the colorization in editing is touched. After a delete the
    // names are compared without regard to case, as Windows compares file names, so "cobol" also
    // matches COBOL in editing.
    if (StoredObjDelete(s, kPathVar, "VynClrSource", type, d, msgId) != 0) return -1;
    // The colorization edited is no more.
    if (s->clrEditSpec && _stricmp(s->clrEditSpec->typeName, type) == 0) ClrEditForget(s);
    return 0;
}

void DlgClrNewOpen(SessionContext* s) {
    VarPut(s, "ClrNew.Type", "");
    DialogOpen(s, "ClrNew", DlgClrNewCommit);
}

void DlgClrNewCommit(SessionContext* s) {
    std::string type;
    // Both results other than 0 count here: 1 for an empty name and -1 for a refused one. The
    // dialog then opens again with an empty field, since DlgClrNewOpen clears it.
    if (ClrTypeNameTake(s, VarGet(s, "ClrNew.Type"), "Colorization type must be specified.", &type) != 0)
        return Again(s, "DIALOG CLRNEW");
    // This colorization lives only long enough to be written. It does not become the one in
    // editing, unlike the one made by ClrTypeNewTake.
    ClrSpec* spec = ClrSpecNew(type.c_str());
    ClrSpecWrite(s, spec);
    ClrSpecFree(spec);
    TaskPop(s);
}

int ClrTypeNameCheck(SessionContext* s, const char* type) {
    // The name is checked as a part of a file name before TypeFileExists makes a path search of
    // it.
    if (FileNameElemCheck(s, type)) return -1;
    // Blanks and periods are refused anywhere in the name, not only at its ends.
    if (strlen(type) > static_cast<size_t>(CLR_TYPE_MAX) || strchr(type, ' ') || strchr(type, '.')) {
        MsgShowF(s, "", "Colorization type must be 1 to %d characters without blanks or periods:  %s", CLR_TYPE_MAX,
                 type);
        return -1;
    }
    if (TypeFileExists(s, type)) {
        // Writing over it would empty an existing type without a word.
        MsgShowF(s, "", "Colorization type '%s' already exists, use Edit to change it.", type);
        return -1;
    }
    return 0;
}

int ClrTypeNameTake(SessionContext* s, const char* typed, const char* none, std::string* type) {
    *type = StrUpperCopy(StrBlanksCut(typed).c_str());
    // The name is cut and upper-cased before it is tested, so "  cobol " is checked as COBOL and a
    // text of blanks alone counts as nothing typed. *type is set even when the name is then
    // refused.
    if (type->empty()) {
        if (none) MsgShow(s, "", none);
        return 1;
    }
    return ClrTypeNameCheck(s, type->c_str());
}

void DlgClrModeCommit(SessionContext* s) {
    // The button's text is upper-cased first, so the texts compared below must be in upper case
    // and keep their three periods. Any other button opens nothing.
    std::string button = StrUpperCopy(VarGet(s, "ClrMode.BtnPushed"));
    if (button == "EDIT WORD COLORS...") UiCommandPost(s, "DIALOG CLRWORD");
    else if (button == "EDIT FIELD COLORS...") UiCommandPost(s, "DIALOG CLRFIELD");
}

// ---------------------------------------------------------------------------------------------
// ClrWord

int ClrColorPairParse(SessionContext* s, const char* label, int* fg, int* bg, const char* text) {
    // The number before the comma ends at the comma, and a missing second number reads as 0:
    // "12,4" gives 12 and 4, "7" gives 7 and 0. The results are stored only when both numbers have
    // passed, so a refusal leaves the caller's values alone.
    int f = Number(text);
    const char* comma = strchr(text, ',');
    int b = Number(comma ? comma + 1 : "");
    if (f < 0 || f > 15) return MsgShowF(s, "", "'%s' foreground color must be between 0 and 15.", label), -1;
    if (b < 0 || b > 15) return MsgShowF(s, "", "'%s' background color must be between 0 and 15.", label), -1;
    if (f == b) return MsgShowF(s, "", "'%s' foreground color must be different than background color.", label), -1;
    *fg = f;
    *bg = b;
    return 0;
}

namespace {

// One row ties the label and the two variables of a pair to where its colours are kept. The
// pointers lead into the colorization, so the rows must not outlive it.
struct PairRow {
    std::string label, fgVar, bgVar;
    int32_t* fg;
    int32_t* bg;
};

// The twelve pairs of ClrWord in the order they are stored.
std::vector<PairRow> WordPairs(ClrSpec* c) {
    std::vector<PairRow> rows;
    // Sets count from 0 in the colorization but from 1 in variables and labels: wordSets[0]
    // belongs to ClrWord.FG1 and "Wordset 1". The pair for integers is not among these rows; the
    // commit of ClrWord checks it by itself.
    for (int i = 0; i < CLR_WORD_SETS; i++)
        rows.push_back({Name("Wordset %d", i + 1), Name("ClrWord.FG%d", i + 1), Name("ClrWord.BG%d", i + 1),
                        &c->wordSets[i].fg, &c->wordSets[i].bg});
    rows.push_back({"Literal", "ClrWord.LiteralFG", "ClrWord.LiteralBG", &c->literalsFg, &c->literalsBg});
    rows.push_back({"Comment begin/end", "ClrWord.BegEndFG", "ClrWord.BegEndBG", &c->begEndFg, &c->begEndBg});
    rows.push_back({"Comment to-end", "ClrWord.ToEndFG", "ClrWord.ToEndBG", &c->toEndFg, &c->toEndBg});
    rows.push_back({"Comment col-to-end", "ClrWord.ColToEndFG", "ClrWord.ColToEndBG", &c->colToEndFg,
                    &c->colToEndBg});
    return rows;
}

}  // namespace

int ClrWordColorsStore(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    if (!c) return -1;
    // The pairs are stored one by one, so those before a refused pair are already in the
    // colorization when -1 is returned. Nothing is written to the file here.
    for (const PairRow& r : WordPairs(c)) {
        const char* fg = VarGet(s, r.fgVar.c_str());
        const char* bg = VarGet(s, r.bgVar.c_str());
        // One empty half is enough to clear the pair: FG "4" with BG empty is stored as 0,0, which
        // is unset, and no message is shown.
        if (!*SkipBlanks(fg) || !*SkipBlanks(bg)) {
            *r.fg = *r.bg = 0;
            continue;
        }
        // The two fields are joined into "fg,bg" so that word pairs and field pairs go through the
        // same checks.
        std::string pair = std::string(fg) + "," + bg;
        int f, b;
        if (ClrColorPairParse(s, r.label.c_str(), &f, &b, pair.c_str()) != 0) return -1;
        *r.fg = f;
        *r.bg = b;
    }
    return 0;
}

namespace {

// ClrWord's fields from the colorization in editing.
void WordVarsFill(SessionContext* s, const ClrSpec* c) {
    char v[64];
    snprintf(v, sizeof v, "Word Colorization for type: %s", c->typeName);
    VarPut(s, "ClrWord.Title", v);
    VarPut(s, "ClrWord.Delimiters", c->delimiters);
    VarPut(s, "ClrWord.BlankIsDelimiter", c->blankIsDelimiter ? "TRUE" : "FALSE");
    VarPut(s, "ClrWord.CaseSense", c->caseSense ? "TRUE" : "FALSE");
    PutPair(s, "ClrWord.ColorLiteral", "ClrWord.LiteralFG", "ClrWord.LiteralBG", PairSet(c->literalsFg, c->literalsBg),
            c->literalsFg, c->literalsBg);
    // The texts of a comment are shown only together with its colours; without a pair set, its
    // text fields open empty even if the colorization holds texts.
    int set = PairSet(c->begEndFg, c->begEndBg);
    PutPair(s, "ClrWord.ColorCommentBegEnd", "ClrWord.BegEndFG", "ClrWord.BegEndBG", set, c->begEndFg, c->begEndBg);
    VarPut(s, "ClrWord.CommentBegin", set ? c->beginText : "");
    VarPut(s, "ClrWord.CommentEnd", set ? c->endText : "");
    set = PairSet(c->toEndFg, c->toEndBg);
    PutPair(s, "ClrWord.ColorCommentToEnd", "ClrWord.ToEndFG", "ClrWord.ToEndBG", set, c->toEndFg, c->toEndBg);
    VarPut(s, "ClrWord.CommentToEnd", set ? c->toEndText : "");
    set = PairSet(c->colToEndFg, c->colToEndBg);
    PutPair(s, "ClrWord.ColorCommentColToEnd", "ClrWord.ColToEndFG", "ClrWord.ColToEndBG", set, c->colToEndFg,
            c->colToEndBg);
    VarPut(s, "ClrWord.CommentColToEnd", set ? c->colToEndText : "");
    // An unset column is shown empty rather than as 0, which the commit would refuse beside a
    // text.
    if (set) VarPutInt(s, "ClrWord.CommentColToEndCol", c->colToEndColumn);
    else VarPut(s, "ClrWord.CommentColToEndCol", "");
    PutPair(s, "ClrWord.ColorIntegers", "ClrWord.ColorIntegersFG", "ClrWord.ColorIntegersBG",
            PairSet(c->integersFg, c->integersBg), c->integersFg, c->integersBg);
    for (int i = 0; i < CLR_WORD_SETS; i++) {
        const ClrWordSet& w = c->wordSets[i];
        // A set that holds words shows its colours even when they are equal, so its numbers appear
        // instead of empty fields. Set 3, at index 2, fills ClrWord.Color3, FG3 and BG3.
        PutPair(s, Name("ClrWord.Color%d", i + 1).c_str(), Name("ClrWord.FG%d", i + 1).c_str(),
                Name("ClrWord.BG%d", i + 1).c_str(), w.hasWords || PairSet(w.fg, w.bg), w.fg, w.bg);
    }
}

}  // namespace

// The word and field editors work on the colorization in editing: without one they say so.
static void NoClrInEditing(SessionContext* s) {
    MsgShow(s, "", "No colorization type is being edited: choose one to edit in the list of colorization types first.");
}

void DlgClrWordOpen(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    if (!c) return NoClrInEditing(s);
    if (!TypedKept(s)) WordVarsFill(s, c);
    VarPut(s, "ClrWord.BtnPushed", "");
    DialogOpen(s, "ClrWord", DlgClrWordCommit);
}

void DlgClrWordCommit(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    if (!c) return TaskPop(s);  // the colorization went while the dialog was shown

    std::string button = VarGet(s, "ClrWord.BtnPushed");
    for (char& ch : button) ch = AsciiUpper(ch);
    // Every button but OK stores the colours first, because ClrWordSetListOpen looks at the
    // colours of the set in the colorization. Delimiters, comment texts and integer colours are
    // not taken on this way.
    if (button != "OK") {
        if (ClrWordColorsStore(s) != 0) return AgainAsTyped(s, "DIALOG CLRWORD");
        // The buttons of the word sets read "1..." to "8...": "3..." has four characters, and '3'
        // - '1' gives index 2. Any other text just ends the commit.
        if (button.size() == 4 && button[0] >= '1' && button[0] <= '8' && button.substr(1) == "...")
            ClrWordSetListOpen(s, button[0] - '1');
        return;
    }
    // Collects the refusals, so one OK can report several faults. The file is written only if this
    // is still 0 at the end.
    int shown = 0;
    // The size passed is one byte less than the field, so a field of n bytes takes at most n - 2
    // characters and its last byte is never filled from the dialog.
    shown |= TextStore(s, c->delimiters, sizeof c->delimiters - 1, VarGet(s, "ClrWord.Delimiters"), "Delimiters") != 0;
    c->blankIsDelimiter = strcmp(VarGet(s, "ClrWord.BlankIsDelimiter"), "TRUE") == 0;
    c->caseSense = strcmp(VarGet(s, "ClrWord.CaseSense"), "TRUE") == 0;
    // This must come before the comment texts: the checks below ask whether the pairs just stored
    // are set, and would otherwise judge the colours of the last commit.
    if (ClrWordColorsStore(s) != 0) return AgainAsTyped(s, "DIALOG CLRWORD");
    const char* begin = SkipBlanks(VarGet(s, "ClrWord.CommentBegin"));
    if (*begin) {
        shown |= TextStore(s, c->beginText, sizeof c->beginText, begin, "Comment begin") != 0;
        // The length is taken from the field, not from the text typed: after a text too long was
        // refused, the field still holds the former one, and the two must agree.
        c->beginLength = static_cast<int32_t>(strlen(c->beginText));
        const char* end = SkipBlanks(VarGet(s, "ClrWord.CommentEnd"));
        if (!*end) {
            MsgShow(s, "", "Comment 'to chars' missing.");
            shown = 1;
        } else {
            shown |= TextStore(s, c->endText, sizeof c->endText, end, "Comment end") != 0;
            c->endLength = static_cast<int32_t>(strlen(c->endText));
            if (!PairSet(c->begEndFg, c->begEndBg)) {
                MsgShow(s, "", "Comment 'begin/end' colors missing.");
                shown = 1;
            }
        }
    } else {
        // Without a begin text there is no such comment, so the end text and the colours go too,
        // even if they were typed.
        c->beginText[0] = c->endText[0] = 0;
        c->beginLength = c->endLength = 0;
        c->begEndFg = c->begEndBg = 0;
    }
    // Blanks in front are kept here, so they belong to the text, and a single blank counts as one.
    // An empty text is stored as well, which clears the former one but leaves the colours.
    const char* toEnd = VarGet(s, "ClrWord.CommentToEnd");
    shown |= TextStore(s, c->toEndText, sizeof c->toEndText, toEnd, "Comment to-end characters") != 0;
    c->toEndLength = static_cast<int32_t>(strlen(c->toEndText));
    if (*toEnd && !PairSet(c->toEndFg, c->toEndBg)) {
        MsgShow(s, "", "Comment 'to end' colors missing.");
        shown = 1;
    }
    const char* colToEnd = VarGet(s, "ClrWord.CommentColToEnd");
    shown |= TextStore(s, c->colToEndText, sizeof c->colToEndText, colToEnd, "Comment col-to-end characters") != 0;
    c->colToEndLength = static_cast<int32_t>(strlen(c->colToEndText));
    if (*colToEnd) {
        if (!PairSet(c->colToEndFg, c->colToEndBg)) {
            MsgShow(s, "", "Comment col-to-end specified, but no colors specified.");
            shown = 1;
        }
        // An empty column reads as 0 and is refused like a 0 typed; the former column then stays.
        int col = Number(VarGet(s, "ClrWord.CommentColToEndCol"));
        if (col < 1) {
            MsgShow(s, "", "Comment column must be greater than 0.");
            shown = 1;
        } else {
            c->colToEndColumn = col;
        }
    } else {
        c->colToEndColumn = 0;
    }
    int fg = Number(VarGet(s, "ClrWord.ColorIntegersFG")), bg = Number(VarGet(s, "ClrWord.ColorIntegersBG"));
    // Equal numbers mean no colours for integers, with no message: two empty fields read as 0 and
    // 0, and 3 with 3 is treated alike. 20 with 3 differ but are out of range, so they are refused
    // and the pair is cleared.
    if (fg != bg && fg >= 0 && fg <= 15 && bg >= 0 && bg <= 15) {
        c->integersFg = fg;
        c->integersBg = bg;
    } else {
        if (fg != bg) {
            MsgShow(s, "", "'Integers' colors must be between 0 and 15.");
            shown = 1;
        }
        c->integersFg = c->integersBg = 0;
    }
    // The delimiter check runs only when nothing was refused before it. If it fails too, the
    // dialog opens again with the fields as typed.
    if (!shown && ClrWordDelimCheck(s, c) == 0) {
        ClrSpecWrite(s, c);
        TaskPop(s);
        return;
    }
    AgainAsTyped(s, "DIALOG CLRWORD");
}

void ClrWordSetListOpen(SessionContext* s, int set) {
    ClrSpec* c = s->clrEditSpec;
    if (!c || set < 0 || set >= CLR_WORD_SETS) return;
    const ClrWordSet& w = c->wordSets[set];
    if (w.fg == w.bg) {
        MsgShow(s, "", "Specify colors before invoking word edit.");
        return AgainAsTyped(s, "DIALOG CLRWORD");
    }
    // The list is filled before the dialog is posted, because DlgWordsOpen only clears the answers
    // and relies on the set number and the rows put here.
    ClrWordSetListFill(s, set, "Words.List");
    UiCommandPost(s, "DIALOG WORDS");
}

int ClrWordSetListFill(SessionContext* s, int number, const char* listVar) {
    // The assert is gone in a build with NDEBUG, so callers must have made sure of the
    // colorization and the range themselves.
    assert(s->clrEditSpec && number >= 0 && number < CLR_WORD_SETS);
    s->clrEditWordSet = number;
    const ClrWordSet* set = &s->clrEditSpec->wordSets[number];
    std::vector<std::string> rows;
    if (set->hasWords) {
        for (const DList& bucket : set->buckets) {
            for (const DListNode* n = bucket.head; n; n = n->next) {
                // The cast relies on the list node being the first member of ClrWord;
                // ClrWordRemove depends on the same layout.
                const ClrWord* word = reinterpret_cast<const ClrWord*>(n);
                // The row is made by the stored length, not up to a terminating zero.
                rows.emplace_back(word->text, word->length);
            }
        }
    }
    return ListRowsPut(s, listVar, rows);
}

int ClrWordRemove(ClrWordSet* set, const char* text) {
    // The bucket is chosen by the first byte, taken as unsigned: byte 0xE9 gives 233, where a
    // signed char would give -23 and reach in front of the array.
    DList* bucket = &set->buckets[static_cast<unsigned char>(text[0])];
    for (DListNode* n = bucket->head; n; n = n->next) {
        ClrWord* word = reinterpret_cast<ClrWord*>(n);
        // Length and bytes must both match, so case counts here whatever the colorization's case
        // rule says.
        if (word->length == strlen(text) && memcmp(word->text, text, word->length) == 0) {
            // The node is unlinked before its memory is freed, and the return right after keeps
            // the loop from reading its next pointer.
            DListRemove(bucket, n);
            MemFree(word);
            return 1;
        }
    }
    return 0;
}

int ClrWordsTypedAdd(SessionContext* s, ClrSpec* c, ClrWordSet* set, const char* text) {
    // Each word on its own: one longer than a word can be is refused whole, never cut into a
    // different word, and the others are still added.
    int given = 0;
    for (const char* p = text; *p;) {
        p = SkipBlanks(p);
        const size_t n = strcspn(p, " ");
        // Only blanks were left after the last word.
        if (n == 0) break;
        const std::string word(p, n);
        p += n;
        // Set before the length check, so 1 is returned even when every word was refused.
        given = 1;
        std::string decoded(n + 1, '\0');
        char* out = &decoded[0];
        for (const char* in = word.c_str(); *in;) ClrEscapeParse(&out, &in);
        // The limit applies to the word after its escapes are decoded, so a word typed with
        // escapes may be longer than CLR_WORD_MAX as typed.
        if (out - &decoded[0] > CLR_WORD_MAX) {
            MsgShowF(s, "", "Colorization word longer than %d characters is not added:  %.*s", CLR_WORD_MAX,
                     static_cast<int>(n < 300 ? n : 300), word.c_str());
            continue;
        }
        // The word goes on as typed, with its escapes; the decoded copy served only to measure it.
        ClrWordAdd(s, c, set, word.c_str(), c->caseSense);
    }
    return given;
}

void ClrWordsTypedStore(SessionContext* s, const char* text) {
    ClrSpec* c = s->clrEditSpec;
    const int set = s->clrEditWordSet;
    if (!c || set < 0 || set >= CLR_WORD_SETS) return;
    // The text is kept: the messages of the words refused set variables of their own.
    const std::string typed = text;
    if (ClrWordsTypedAdd(s, c, &c->wordSets[set], typed.c_str()) && ClrWordDelimCheck(s, c) == 0) ClrSpecWrite(s, c);
}

// ---------------------------------------------------------------------------------------------
// Words and WordNew

void DlgWordsOpen(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    int set = s->clrEditWordSet;
    if (!c || set < 0) return;
    VarPut(s, "Words.Popup.Reply", "");
    VarPut(s, "Words.BtnPushed", "");
    // Only the answers are emptied; the rows in Words.List stay as ClrWordSetListFill left them.
    VarPut(s, "Words.List.Reply.0", "0");
    DialogOpen(s, "Words", DlgWordsCommit);
}

void DlgWordsCommit(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    int set = s->clrEditWordSet;
    if (!c || set < 0) return TaskPop(s);  // the colorization went while the dialog was shown
    const char* choice = VarGet(s, "Words.Popup.Reply");
    // The popup's choice comes before the button pushed, and only the first letter counts. When
    // both are empty, the letter is the terminating zero and the dialog is closed below.
    if (!*choice) choice = VarGet(s, "Words.BtnPushed");
    const char op = AsciiUpper(choice[0]);
    if (op == 'N') {
        VarPut(s, "WordNew.Word", "");
        UiCommandPost(s, "DIALOG WORDNEW");
        return;
    }
    if (op != 'D') return TaskPop(s);
    // Reply.0 holds the number of rows chosen; only the first of them is deleted.
    if (VarGetInt(s, "Words.List.Reply.0") >= 1) {
        ClrWordDelete(s, VarGet(s, "Words.List.Reply.1"));
    } else {
        MsgShow(s, "", "Must select entry to delete.");
    }
    TaskFreeTop(s);
    // Opening through the set fills the list anew, so the deleted word is gone from it.
    ClrWordSetListOpen(s, set);
}

void DlgWordNewCommit(SessionContext* s) {
    // The number is kept for the reopening below, which lists the set again with the words just
    // added.
    const int set = s->clrEditWordSet;
    if (!s->clrEditSpec || set < 0) return;
    ClrWordsTypedStore(s, VarGet(s, "WordNew.Word"));
    TaskFreeTop(s);
    ClrWordSetListOpen(s, set);
}

// ---------------------------------------------------------------------------------------------
// ClrField

void DlgClrFieldOpen(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    if (!c) return NoClrInEditing(s);
    if (!TypedKept(s)) {
        char v[96];
        snprintf(v, sizeof v, "Field Colorization for type: %s", c->typeName);
        VarPut(s, "ClrField.Title", v);
        int defined = ClrSpecFieldCount(c);
        for (int n = 1; n <= CLR_FIELDS; n++) {
            const ClrField& f = c->fields[n - 1];
            // Rows past the defined fields are offered with 0, 2, 1, 80 and "Undefined".
            // DlgClrFieldCommit knows an untouched row by exactly these five values, so a change
            // here must be made there too.
            const int row = n <= defined;
            snprintf(v, sizeof v, "%d,%d", row ? f.fg : 0, row ? f.bg : 2);
            VarPut(s, Name("ClrField.Color%d", n).c_str(), v);
            VarPutInt(s, Name("ClrField.FG%d", n).c_str(), row ? f.fg : 0);
            VarPutInt(s, Name("ClrField.BG%d", n).c_str(), row ? f.bg : 2);
            VarPutInt(s, Name("ClrField.From%d", n).c_str(), row ? f.from : 1);
            VarPutInt(s, Name("ClrField.To%d", n).c_str(), row ? f.to : 80);
            VarPut(s, Name("ClrField.Name%d", n).c_str(), row ? f.name : "Undefined");
        }
    }
    DialogOpen(s, "ClrField", DlgClrFieldCommit);
}

void DlgClrFieldCommit(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    if (!c) return TaskPop(s);  // the colorization went while the dialog was shown

    // Rows are checked first and stored only when every row passed, so a refusal leaves the
    // colorization as it was and the dialog shows again what was typed. The fields are the rows
    // filled in, in their order: a row whose FG or BG is empty, or that is left as it was offered
    // to fill in, is none.
    ClrField rows[CLR_FIELDS] = {};
    int count = 0;
    for (int n = 1; n <= CLR_FIELDS; n++) {
        // The slot is chosen by the rows accepted so far, not by the row on the screen: with rows
        // 1 and 3 filled in, they go to slots 0 and 1 and count ends at 2. As count is always
        // below n, the index stays inside the array.
        ClrField& f = rows[count];
        const char* fg = VarGet(s, Name("ClrField.FG%d", n).c_str());
        const char* bg = VarGet(s, Name("ClrField.BG%d", n).c_str());
        const char* from = VarGet(s, Name("ClrField.From%d", n).c_str());
        const char* to = VarGet(s, Name("ClrField.To%d", n).c_str());
        const char* name = VarGet(s, Name("ClrField.Name%d", n).c_str());
        if (!*SkipBlanks(fg) || !*SkipBlanks(bg)) continue;
        if (Number(fg) == 0 && Number(bg) == 2 && Number(from) == 1 && Number(to) == 80 &&
            strcmp(name, "Undefined") == 0)
            continue;
        if (TextStore(s, f.name, sizeof f.name, name, "Field name") != 0) return AgainAsTyped(s, "DIALOG CLRFIELD");
        std::string pair = std::string(fg) + "," + bg;
        // The label carries the row's number on the screen, so the message points to the right
        // line even when rows above it were left out.
        if (ClrColorPairParse(s, Name("Field %d", n).c_str(), &f.fg, &f.bg, pair.c_str()) != 0)
            return AgainAsTyped(s, "DIALOG CLRFIELD");
        f.from = Number(from);
        f.to = Number(to);
        if (f.from <= 0 || f.to <= 0) {
            MsgShowF(s, "", "Field %d, 'From' and 'To' columns must be greater than 0.", n);
            return AgainAsTyped(s, "DIALOG CLRFIELD");
        }
        // Equal columns pass: a field may be one column wide.
        if (f.to < f.from) {
            MsgShowF(s, "", "Field %d, 'To' column must be greater or equal to 'From' column.", n);
            return AgainAsTyped(s, "DIALOG CLRFIELD");
        }
        count++;
    }
    // All slots are copied, including the zeroed ones past count, so no field of the former
    // colorization remains behind the new ones.
    for (int n = 0; n < CLR_FIELDS; n++) c->fields[n] = rows[n];
    c->fieldCount = count;
    ClrSpecWrite(s, c);
    TaskPop(s);
}

// ---------------------------------------------------------------------------------------------
// ClrPalette

int ClrPaletteChoose(SessionContext* s, const char* duplicateMsgId) {
    uint32_t colors[16];
    // The chooser works on a copy, so a cancel or a duplicate leaves the session's palette
    // unchanged.
    for (int i = 0; i < 16; i++) colors[i] = s->palette[i];
    if (!UiPaletteChoose(s, colors)) return 0;
    // Each colour is compared only with those after it, 120 pairs at most, and the first match
    // ends the search.
    for (int i = 0; i < 16; i++)
        for (int j = i + 1; j < 16; j++)
            if (colors[i] == colors[j]) {
                MsgShow(s, duplicateMsgId, "Duplicate color in palette.");
                return 0;
            }
    for (int i = 0; i < 16; i++) s->palette[i] = colors[i];
    return 1;
}

void ClrPaletteEdit(SessionContext* s) {
    // The variables are written only after a confirmed choice; colour 3 goes into
    // ZCOLOR.PALETTE.03.
    if (ClrPaletteChoose(s, ""))
        for (int i = 0; i < 16; i++)
            VarPutInt(s, Name("ZCOLOR.PALETTE.%02d", i).c_str(), static_cast<long>(s->palette[i]));
    TaskNew(s, "dialog", "ClrPalette");
    TaskPop(s);
}

// ---------------------------------------------------------------------------------------------
// A new colorization taken into editing, and the word list of one of its word sets.

int ClrTypeNewTake(SessionContext* s, const char* typed) {
    // A name that is no file name part, or that of a colorization there is, would be written
    // outside the path or over that colorization when the editor saves. Nothing typed: nothing done.
    std::string name;
    // Nothing typed (1) and a refusal (-1) both return here, before the colorization in editing is
    // forgotten, so it stays open to its editors.
    if (const int rc = ClrTypeNameTake(s, typed, nullptr, &name)) return rc;
    ClrEditForget(s);
    s->clrEditSpec = ClrSpecNew(name.c_str());
    return 0;
}

int ClrWordSetTake(SessionContext* s, const DialogDialect& d, const char* msgId, const char* listVar) {
    ClrSpec* c = s->clrEditSpec;
    if (!c) {
        d.say(s, msgId, "No colorization is being edited: choose one with E in the colorization list.");
        return -1;
    }
    const std::string text = VarGet(s, "ZWORDSET");
    int32_t set = 1;
    // Empty and "0" skip the number check and keep the default of 1. "3" becomes set 3, at index 2
    // below; "9" is refused, and the set in editing then stays as it was.
    if (!text.empty() && text != "0" && NumberOperand(text.c_str(), 1, CLR_WORD_SETS, &set) != 0) {
        DialectSayF(d, s, msgId, "Word set must be a number from 1 to %d:  '%s'", CLR_WORD_SETS, text.c_str());
        return -1;
    }
    ClrWordSetListFill(s, set - 1, listVar);
    return 0;
}

void ClrWordDelete(SessionContext* s, const char* word) {
    ClrSpec* c = s->clrEditSpec;
    // There is no check here: a colorization and a word set must be in editing, since a set number
    // of -1 would reach in front of wordSets. The file is written only when a word was in fact
    // taken out.
    if (ClrWordRemove(&c->wordSets[s->clrEditWordSet], word)) ClrSpecWrite(s, c);
}

int ClrVerbWordDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    ClrWordDelete(s, row.text.c_str());
    return LIST_AGAIN;
}
