// The FONTLIST and FONT dialogs' answers, on the shared face list, size table and FONTSET.
#include "dialogs/fontlistdlg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/listrows.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/fontdlg.h"
#include "dialogs/listwalk.h"

namespace {

// The face a display is not drawn in: a face of printed forms.
const char kPrintOnlyFace[] = "OCRB";

// The size FONT proposes for a face: 11 for the faces made for it, else the largest offered size
// below 11 (0 when the face has none).
int DefaultSize(const char* face, const int flags[FONT_SIZE_FLAGS], int sizeMax) {
    if (!strcmp(face, "Courier New") || !strcmp(face, "Fixedsys")) return 11;
    for (int size = 10; size >= 1; size--)
        if (size <= sizeMax && flags[size]) return size;
    return 0;
}

}  // namespace

int FontListFill(SessionContext* s) {
    char context[16];
    FontSpecFields cur;
    if (FontFaceDialogBegin(s, "ZFONTLISTTITLE", "FontList.Current", context, sizeof context, &cur) != 0) return -1;
    ListRowsPut(s, "FontList.List", FontFacesOffered(s, context));
    VarPut(s, "FontList.List.Top", "0");
    return 0;
}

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
    VarPut(s, "ZFONTFACE", row.text.c_str());
    f.dialect->open(s, "FONT");
    return LIST_NEXT;
}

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

const char* FontCharsetChoices(const std::string& face) { return face == "Terminal" ? "DEFAULT,OEM" : "ANSI,DEFAULT"; }

void FontFieldsCommit(SessionContext* s) {
    const std::string context = StrUpperCopy(VarGet(s, "ZFONTCONTEXT"));
    if (!context.empty()) VarPut(s, ("ZFONT." + context + ".ORIGINAL").c_str(), "");
    FontSetOfFields(s, context.c_str(), "Font");
}
