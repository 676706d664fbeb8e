// The font dialogs FONT1 and FONTLIST (face), FONT2 and FONT (size, weight, character set), the
// FONTSET command that sets a font specification directly, and the list of fixed-pitch faces they
// offer.
#include "dialogs/fontdlg.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/fonts.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "filelist/printdevice.h"

namespace {

// Shows and changes the font specification kept in ZFONT.<context>, where ZFONTCONTEXT names the
// context. FONT1 passes its face to FONT2 in Font2.Face, and FONTLIST passes its face to FONT in
// ZFONTFACE; both routes fill their fields through the same helpers. Both end in FontSetCommand,
// which checks the five values, stores them, refreshes what uses the font and writes the options.
// The dialog state holds what the steps share: the sorted face list, filled on first need, and the
// largest size for the screen.
const char kAltChars[] = "Assign alternate display characters";
// The face list joined is kept within this many characters.
const size_t kFaceChoicesMax = 4095;

// The edition's font contexts, '|' between them (null in its record: the edit windows', the
// dialogs' and the printer's).
const char* FontContexts() {
    const char* contexts = Edition().fontContexts;
    return contexts ? contexts : "EDIT|DIALOG|PRINT";
}
// An edition may leave a message id null; messages then get an empty one.
const char* IdOrNone(const char* id) { return id ? id : ""; }

// The edition's font contexts as its messages name them ("Edit | Dialog | Print"): each word with
// a capital, joint between them and last before the last one.
std::string ContextWords(const char* joint, const char* last) {
    std::string words, word;
    const char* contexts = FontContexts();
    // One more than the bars, so that the loop knows which word is the last. With ", " and " or "
    // the default contexts become "Edit, Dialog or Print": no joint before the first word, joint
    // before the second, last before the third.
    const int count = 1 + static_cast<int>(std::count(contexts, contexts + strlen(contexts), '|'));
    int n = 0;
    // The ending zero is handled like a bar, so the final word is added before the loop breaks.
    for (const char* p = contexts;; p++) {
        if (*p && *p != '|') {
            word += word.empty() ? *p : AsciiLower(*p);
            continue;
        }
        if (n++) words += n == count ? last : joint;
        words += word;
        word.clear();
        if (!*p) break;
    }
    return words;
}

// The first context, as FONTSET's example writes it ("Edit").
std::string FirstContextWord() {
    std::string words = ContextWords("|", "|");
    return words.substr(0, words.find('|'));
}

// The context named by ZFONTCONTEXT, upper-cased; "" after a message when it names none.
std::string FontContext(SessionContext* s) {
    // The upper-cased copy is checked and returned, while the message shows the value as it was
    // typed.
    std::string context = StrUpperCopy(VarGet(s, "ZFONTCONTEXT"));
    if (FontContextKnown(context)) return context;
    MsgShowF(s, "", "Font context must be %s:  '%s'", ContextWords(", ", " or ").c_str(), VarGet(s, "ZFONTCONTEXT"));
    return "";
}

// Inserts the face before the first greater name, unless it is listed already.
void FontFaceEnumProc(SessionContext* s, const char* face) {
    SList* list = &DialogStateGet(s)->fontFaces;
    char name[32];
    // Names are cut to 31 characters before they are compared, so two faces alike up to there are
    // listed once.
    snprintf(name, sizeof name, "%s", face);
    SListNode* before = nullptr;
    for (SListNode* n = list->head; n; n = n->next) {
        // The cast needs the link to be the first member of FontFaceNode. The order is strcmp's,
        // so capitals come before small letters.
        int order = strcmp(reinterpret_cast<FontFaceNode*>(n)->name, name);
        if (order == 0) return;
        if (order > 0) {
            before = n;
            break;
        }
    }
    FontFaceNode* node = MemNew<FontFaceNode>();
    memcpy(node->name, name, sizeof name);
    // Without a greater name, as in an empty list, the face goes to the end.
    if (before) SListInsertBefore(&list->head, before, &node->link);
    else SListAppend(list, &node->link);
}

void FontSetUsage(SessionContext* s) {
    MsgShowF(s, IdOrNone(Edition().fontSetUsageId),
             "FONTSET requires five parameters separated by comma:\n\nP1 = %s\nP2 = ...face...\n"
             "P3 = ...size...\nP4 = Normal | Bold\nP5 = ANSI | DEFAULT | OEM\n\nExample:   fontset  %s,Courier,10,Normal,DEFAULT",
             ContextWords(" | ", " | ").c_str(), FirstContextWord().c_str());
}

}  // namespace

// Reads the stored specification, such as "Courier,10,Normal,DEFAULT", into its parts. The size is
// taken as text by FontSpecSizeText, and the number FontSpecSplit gives is not used. A
// specification without a character set counts as DEFAULT.
void FontSpecOfContext(SessionContext* s, const char* context, FontSpecFields* out) {
    char var[40];
    snprintf(var, sizeof var, "ZFONT.%s", context);
    const char* spec = VarGet(s, var);
    int size = 0;
    FontSpecSplit(spec, out->face, sizeof out->face, &size, out->weight, sizeof out->weight, out->charset,
                  sizeof out->charset);
    FontSpecSizeText(spec, out->size, sizeof out->size);
    if (!out->charset[0]) snprintf(out->charset, sizeof out->charset, "DEFAULT");
}

void FontCurrentText(const FontSpecFields& cur, char* out, size_t size) {
    snprintf(out, size, "Current:  Face=%s,  Size=%s,  Weight=%s,  Charset=%s", cur.face, cur.size, cur.weight,
             cur.charset);
}

// When the context is refused, out becomes empty and the user has already had the message, so
// callers just return.
int FontContextGet(SessionContext* s, char* out, size_t size) {
    const std::string context = FontContext(s);
    snprintf(out, size, "%s", context.c_str());
    return context.empty() ? -1 : 0;
}

int FontSizeMaxSet(SessionContext* s) {
    // A screen 1024 wide gets 14, one of 1200 or more gets 16.
    DialogStateGet(s)->fontSizeMax = UiFullScreenWidth(s) < 1200 ? 14 : 16;
    return DialogStateGet(s)->fontSizeMax;
}

void FontFacesEnsure(SessionContext* s) {
    // Only an empty list is filled, so later dialogs reuse the faces found the first time.
    if (!DialogStateGet(s)->fontFaces.head) FontFacesEnum(s);
}

void FontFacesEnum(SessionContext* s) { UiFixedFontFaces(s, FontFaceEnumProc); }

// The sizes offered for a known face (ascending, ended by 0), or null for any other face.
static const int* KnownFaceSizes(const char* face) {
    static const struct {
        const char* face;
        // Room for eight sizes and the ending 0; the places not listed are zero as well.
        int sizes[9];  // ascending, ended by 0
    } kFaces[] = {
        {"Courier", {10, 12, 15}},
        {"Courier New", {8, 9, 10, 11, 12, 14, 16}},
        {"Fixedsys", {11}},
        {"IBM3270", {10, 11, 12, 14, 15}},
        {"Lucida Console", {8, 9, 10, 11, 12, 14, 16}},
        {"MS LineDraw", {8, 9, 10, 11, 12, 13, 14, 16}},
        {"OCR A Extended", {8, 9, 10, 11, 12, 14, 16}},
        {"OCRB", {8, 9, 10, 11, 12, 14, 16}},
        {"Terminal", {6, 7, 8, 9, 10, 11, 12, 14}},
    };
    for (const auto& f : kFaces)
        if (strcmp(f.face, face) == 0) return f.sizes;
    return nullptr;
}

// Turns a size list into flags indexed by the size itself, so {10, 12, 15} sets flags 10, 12 and
// 15. A null list leaves every flag 0.
static void SizeFlagsSet(const int* sizes, int flags[FONT_SIZE_FLAGS]) {
    for (int i = 0; i < FONT_SIZE_FLAGS; i++) flags[i] = 0;
    for (int i = 0; sizes && i < 9 && sizes[i]; i++) {
        // A size added to the tables must stay below FONT_SIZE_FLAGS, as it is used as an index.
        assert(sizes[i] < FONT_SIZE_FLAGS);
        flags[sizes[i]] = 1;
    }
}

void FontSizeChoicesBuild(const char* face, int flags[FONT_SIZE_FLAGS]) {
    // All nine places are taken and no 0 ends them; the count in SizeFlagsSet stops the loop. That
    // is also why 16 is set separately below.
    static const int kOther[9] = {6, 7, 8, 9, 10, 11, 12, 13, 14};
    const int* sizes = KnownFaceSizes(face);
    SizeFlagsSet(sizes ? sizes : kOther, flags);
    if (!sizes) flags[16] = 1;
}

// Unlike FontSizeChoicesBuild, this gives an unknown face, or a null one, no sizes at all.
void FontFaceChoicesBuild(SessionContext*, const char* face, int flags[FONT_SIZE_FLAGS]) {
    SizeFlagsSet(face ? KnownFaceSizes(face) : nullptr, flags);
}

void DlgFont1Open(SessionContext* s) {
    // The whole task list is searched, so an edit or File List lying under other tasks also stops
    // the dialog.
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        uint32_t kind = reinterpret_cast<TaskNode*>(n)->kind;
        if (kind == TASK_EDIT || kind == TASK_FLIST) {
            MsgShow(s, "", "Not allowed to change font when File List or Edit is active.");
            return;
        }
    }
    char context[16];
    FontSpecFields cur;
    if (FontFaceDialogBegin(s, "ZFONT1DLGTITLE", "Font1.Current", context, sizeof context, &cur) != 0) return;
    std::string choices;
    for (const std::string& name : FontFacesOffered(s, context)) {
        // The comma is counted before the name is added, so the list ends with a whole name and
        // never a cut one.
        if (choices.size() + 1 + name.size() > kFaceChoicesMax) break;
        choices += (choices.empty() ? "" : ",") + name;
        // The current face is preselected only when it is offered; otherwise Font1.Face keeps what
        // it held.
        if (name == cur.face) VarPut(s, "Font1.Face", name.c_str());
    }
    VarPut(s, "ZFACECHOICES", choices.c_str());

    DialogOpen(s, "font1", DlgFont1Commit);
}

void DlgFont1Commit(SessionContext* s) {
    // The Default button overrides whatever face is selected.
    std::string face = strcmp(VarGet(s, "Font1.BtnPushed"), "Default") == 0 ? "Courier" : VarGet(s, "Font1.Face");
    VarPut(s, "Font2.Face", face.c_str());
    // Only FONT1's own task is freed; if something else is on top, it stays.
    if (DialogTaskOnTop(s, "font1")) TaskFreeTop(s);
    DlgFont2Open(s);
}

// Needs the face in Font2.Face, and puts the size, weight and character set choices that go with
// it and with the context.
void DlgFont2Open(SessionContext* s) {
    std::string face = VarGet(s, "Font2.Face");
    char name[16];
    FontSpecFields cur;
    if (FontDialogBegin(s, "Font for %s", "ZFONT2DLGTITLE", name, sizeof name, &cur) != 0) return;
    const std::string context = name;

    FontFacesEnsure(s);
    // Reached without FONT1 (DIALOG FONT2), the screen gives the largest size here.
    int flags[FONT_SIZE_FLAGS];
    const std::string sizes = FontSizeChoicesText(s, face.c_str(), flags);
    // The commas around both sides make the size match a whole entry: "1" is not found in "10,12".
    // A current size that is not offered is not preselected.
    if (cur.size[0] && ("," + sizes + ",").find("," + std::string(cur.size) + ",") != std::string::npos)
        VarPut(s, "Font2.Size", cur.size);
    VarPut(s, "ZSIZECHOICES", sizes.c_str());

    // Bold is offered only for these four faces, and only outside the DIALOG and EDIT contexts, so
    // Courier for PRINT can be bold while Courier for EDIT is always Normal.
    const bool boldable = face == "Courier" || face == "Fixedsys" || face == "IBM3270" || face == "Terminal";
    if (context == "DIALOG" || context == "EDIT" || !boldable) {
        VarPut(s, "ZWEIGHTCHOICES", "Normal");
        VarPut(s, "Font2.Weight", "Normal");
    } else {
        VarPut(s, "ZWEIGHTCHOICES", "Normal,Bold");
        if (strcmp(cur.weight, "Normal") == 0 || strcmp(cur.weight, "Bold") == 0) VarPut(s, "Font2.Weight", cur.weight);
    }
    VarPut(s, "Font2.Charset", cur.charset);
    VarPut(s, "ZCHARSETCHOICES", FontCharsetChoices(face));
    VarPut(s, "Font2.AltDisplayChars", "");

    DialogOpen(s, "font2", DlgFont2Commit);
}

void DlgFont2Commit(SessionContext* s) {
    std::string context = FontContext(s);
    // FontContext has already shown the message. The dialog closes only if it is the task on top.
    if (context.empty()) {
        if (DialogTaskOnTop(s, "font2")) TaskPop(s);
        return;
    }
    if (strcmp(VarGet(s, "Font2.BtnPushed"), kAltChars) == 0) {
        if (context == "EDIT") {
            // The DISPLAYCODES dialog is started with the face in ZFONTFACE. This path sets no
            // font and leaves FONT2's task unpopped here.
            VarPut(s, "ZFONTFACE", VarGet(s, "Font2.Face"));
            CallPcmdExecute(s, "DIALOG DISPLAYCODES");
        } else {
            MsgShowF(s, "", "Not allowed to set alternate display codes for context:  %s", context.c_str());
            TaskPop(s);
        }
        return;
    }
    FontSetOfFields(s, context.c_str(), "Font2");
    TaskPop(s);
}

// Joins the fields into one operand, as in "EDIT,Courier,10,Normal,DEFAULT", so a dialog goes
// through the same checks as a typed FONTSET. FontSetCommand skips runs of commas, so an empty
// field leaves four values and brings the usage message instead of a stored gap.
void FontSetOfFields(SessionContext* s, const char* context, const char* stem) {
    std::string operand = context;
    for (const char* field : {".Face", ".Size", ".Weight", ".Charset"})
        operand += std::string(",") + VarGet(s, (std::string(stem) + field).c_str());
    FontSetCommand(s, operand.c_str());
}

// Nothing is stored until all five values are there, each fits its length and the context is
// known; every refusal returns before the first VarPut.
void FontSetCommand(SessionContext* s, const char* operand) {
    if (!operand || !*operand) {
        FontSetUsage(s);
        return;
    }
    static const struct {
        const char* what;
        // The longest value accepted, without an ending zero; a context of 15 just fits the
        // 16-character buffers the dialogs use.
        size_t room;
    } kFields[5] = {{"context", 15}, {"face", 67}, {"size", 7}, {"weight", 15}, {"character set", 15}};
    std::string fields[5];
    int filled = 0;
    // Blanks and commas before a value are skipped, so leading or doubled commas make no empty
    // value. Blanks inside or after a value stay part of it.
    for (const char* p = operand;;) {
        while (*p == ' ') p++;
        while (*p == ',') p++;
        while (*p == ' ') p++;
        if (!*p) break;
        size_t n = strcspn(p, ",");
        // With a blank between two commas, the skipping above stops at the second comma and n is
        // 0; the next pass steps over that comma.
        if (n > 0) {
            // A sixth value is refused rather than ignored.
            if (filled == 5) {
                FontSetUsage(s);
                return;
            }
            if (n > kFields[filled].room) {
                MsgShowF(s, "", "FONTSET %s is longer than %d characters:  %.*s", kFields[filled].what,
                         static_cast<int>(kFields[filled].room), static_cast<int>(n), p);
                return;
            }
            fields[filled++].assign(p, n);
        }
        p += n;
    }
    if (filled < 5) {
        FontSetUsage(s);
        return;
    }
    // Only the context is upper-cased; face, size, weight and character set are stored as typed.
    std::string context = StrUpperCopy(fields[0].c_str());
    if (!FontContextKnown(context)) {
        MsgShowF(s, IdOrNone(Edition().fontSetContextId), "FONTSET requires context parameter:\n\nP1 = %s\n\nExample:   fontset  %s,...",
                 ContextWords(" | ", " | ").c_str(), FirstContextWord().c_str());
        return;
    }
    std::string var = "ZFONT." + context;
    std::string spec = fields[1] + "," + fields[2] + "," + fields[3] + "," + fields[4];
    VarPut(s, var.c_str(), spec.c_str());
    // Each context refreshes what depends on its font: the dialog cache, the printer's font, or
    // the screen. The last branch also takes any further context an edition names.
    if (context == "DIALOG") {
        DialogCacheFree(s);
    } else if (context == "PRINT") {
        PrintDeviceFontDrop();
    } else {
        // The screen's font: its text, its layout and the bars beside it.
        UiEditFontSet(s);
        // The new font is set before the layout is made, since the layout follows from it. The
        // frame is rebuilt only when the top task has an edit.
        EditWndLayout(s);
        if (EditRecord* e = EditOfTopTask(s)) EditFrameBuild(e);
        UiLayoutChanged(s, UI_PART_COMMAND_FONT);
        // The flag is raised before the update is called, so that the update finds it set.
        s->taskBarRefresh = 1;
        CallTaskBarUpdate(s);
        CallCmdAreaLayout(s);
    }
    OptMiscWrite(s);
    MsgShow(s, "", "For best results after font change, terminate VYN, then re-launch.");
}

// The common start of the font dialogs. A refused context returns -1 before the title or cur is
// touched. The pattern must hold exactly one %s, for the context: "Font for %s" gives "Font for
// EDIT".
int FontDialogBegin(SessionContext* s, const char* pattern, const char* titleVar, char* context, size_t size,
                    FontSpecFields* cur) {
    if (FontContextGet(s, context, size) != 0) return -1;
    char title[64];
    snprintf(title, sizeof title, pattern, context);
    VarPut(s, titleVar, title);
    FontSpecOfContext(s, context, cur);
    return 0;
}

int FontFaceDialogBegin(SessionContext* s, const char* titleVar, const char* currentVar, char* context, size_t size,
                        FontSpecFields* cur) {
    // Taken anew each time a face dialog opens, so the size dialog that follows uses the present
    // screen width.
    FontSizeMaxSet(s);
    if (FontDialogBegin(s, "%s Font", titleVar, context, size, cur) != 0) return -1;
    char text[256];
    FontCurrentText(*cur, text, sizeof text);
    VarPut(s, currentVar, text);
    FontFacesEnsure(s);
    return 0;
}

std::string FontSizeChoicesText(SessionContext* s, const char* face, int flags[FONT_SIZE_FLAGS]) {
    // A largest size of 0 means no face dialog has set it yet, so it is worked out and kept here.
    const int sizeMax = DialogStateGet(s)->fontSizeMax ? DialogStateGet(s)->fontSizeMax : FontSizeMaxSet(s);
    FontSizeChoicesBuild(face, flags);
    std::string sizes;
    // Lucida Console gives "8,9,10,11,12,14" with a limit of 14 and also 16 with a limit of 16.
    // The limit shortens only the text: flags still holds every size of the face.
    for (int size = 1; size <= sizeMax && size < FONT_SIZE_FLAGS; size++)
        if (flags[size]) sizes += (sizes.empty() ? "" : ",") + std::to_string(size);
    return sizes;
}

// The bars around both sides make only a whole name match, and a context with a bar of its own is
// refused, or "EDIT|DIALOG" would pass as one. Capitals matter, so callers upper-case the context
// first.
bool FontContextKnown(const std::string& context) {
    const std::string contexts = std::string("|") + FontContexts() + "|";
    return !context.empty() && context.find('|') == std::string::npos &&
           contexts.find("|" + context + "|") != std::string::npos;
}

// ---------------------------------------------------------------------------------------------
// The FONTLIST and FONT dialogs' answers, on the shared face list, size table and FONTSET.

namespace {

// The face a display is not drawn in: a face of printed forms.
const char kPrintOnlyFace[] = "OCRB";

// The size FONT proposes for a face: 11 for the faces made for it, else the largest offered size
// below 11 (0 when the face has none).
int DefaultSize(const char* face, const int flags[FONT_SIZE_FLAGS], int sizeMax) {
    if (!strcmp(face, "Courier New") || !strcmp(face, "Fixedsys")) return 11;
    // Terminal has 6 to 12 and 14 and gets 10; the search starts below 11, so 11 and above are
    // never proposed here.
    for (int size = 10; size >= 1; size--)
        if (size <= sizeMax && flags[size]) return size;
    return 0;
}

}  // namespace

// On -1 the list variables are left as they were, the user having been told about the context.
int FontListFill(SessionContext* s) {
    char context[16];
    FontSpecFields cur;
    if (FontFaceDialogBegin(s, "ZFONTLISTTITLE", "FontList.Current", context, sizeof context, &cur) != 0) return -1;
    ListRowsPut(s, "FontList.List", FontFacesOffered(s, context));
    VarPut(s, "FontList.List.Top", "0");
    return 0;
}

// The face list must have been filled before, which FontFaceDialogBegin does for both callers. The
// faces keep its sorted order, and only the DISPLAY context leaves one out.
std::vector<std::string> FontFacesOffered(SessionContext* s, const char* context) {
    std::vector<std::string> faces;
    for (SListNode* n = DialogStateGet(s)->fontFaces.head; n; n = n->next) {
        const char* face = reinterpret_cast<FontFaceNode*>(n)->name;
        if (!strcmp(context, "DISPLAY") && !strcmp(face, kPrintOnlyFace)) continue;
        faces.push_back(face);
    }
    return faces;
}

int FontVerbChoose(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    // Put before the dialog opens, because FontFieldsFill takes the face from ZFONTFACE.
    VarPut(s, "ZFONTFACE", row.text.c_str());
    f.dialect->open(s, "FONT");
    return LIST_NEXT;
}

// Going from Courier in bold to Terminal proposes size 10, Normal and OEM; going to Courier New
// proposes 11, Normal and DEFAULT. Staying with the current face keeps its own values.
int FontFieldsFill(SessionContext* s) {
    char context[16];
    FontSpecFields cur;
    if (FontDialogBegin(s, "Font for %s", "ZFONTTITLE", context, sizeof context, &cur) != 0) return -1;
    const std::string face = VarGet(s, "ZFONTFACE");
    // Another face: the current size, weight and character set are those of the face left.
    const bool keep = face == cur.face;
    VarPut(s, "Font.Face", face.c_str());

    // The sizes of the faces the table knows; any other face is offered the sizes a scalable
    // face has (a face without sizes could not be chosen at all). Reached without FONTLIST, the
    // screen gives the largest size here.
    int flags[FONT_SIZE_FLAGS];
    VarPut(s, "ZFONTSIZES", FontSizeChoicesText(s, face.c_str(), flags).c_str());
    // Read only after FontSizeChoicesText, which sets it when it was still 0.
    const int sizeMax = DialogStateGet(s)->fontSizeMax;
    VarPut(s, "Font.Size",
           keep && cur.size[0] ? cur.size : std::to_string(DefaultSize(face.c_str(), flags, sizeMax)).c_str());

    VarPut(s, "ZFONTWEIGHTS", "Normal,Bold");
    VarPut(s, "Font.Weight", keep && cur.weight[0] ? cur.weight : "Normal");
    const bool terminal = face == "Terminal";
    VarPut(s, "ZFONTCHARSETS", FontCharsetChoices(face));
    VarPut(s, "Font.Charset", keep ? cur.charset : terminal ? "OEM" : "DEFAULT");
    return 0;
}

// OEM is offered for Terminal alone and ANSI for the other faces; DEFAULT is in both lists.
const char* FontCharsetChoices(const std::string& face) { return face == "Terminal" ? "DEFAULT,OEM" : "ANSI,DEFAULT"; }

void FontFieldsCommit(SessionContext* s) {
    const std::string context = StrUpperCopy(VarGet(s, "ZFONTCONTEXT"));
    // Skipped without a context, as the name would have no middle part. FONTSET then finds only
    // four values in the operand and answers with its usage message.
    if (!context.empty()) VarPut(s, ("ZFONT." + context + ".ORIGINAL").c_str(), "");
    FontSetOfFields(s, context.c_str(), "Font");
}
