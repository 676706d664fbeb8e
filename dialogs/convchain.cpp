// The record format convert chain: small dialogs that ask step by step how a file is to be
// converted, keep each answer in a ZCONVERT variable and end in the conversion's own dialog.
#include "dialogs/convchain.h"

#include <cstring>

#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

namespace {

const char* const kChain[] = {"convv1", "convv2", "convf1", "convf2", "convf3", "convf4", "convc1"};

// The chain is done: its dialogs' tasks go, the conversion it stands for becomes the mode, and
// that conversion's own dialog comes up.
void ChainFinish(SessionContext* s, const char* mode) {
    auto chainOnTop = [s]() {
        for (const char* name : kChain)
            if (DialogTaskOnTop(s, name)) return true;
        return false;
    };
    // The tasks go quietly; a stand-in popped at the end activates what the chain started from.
    while (chainOnTop()) {
        TaskFreeTop(s);
        if (!chainOnTop()) {
            TaskNew(s, "dialog", "convchain");
            TaskPop(s);
            break;
        }
    }
    if (!mode || !*mode) {
        MsgShow(s, "", "Conversion not chosen; nothing converted.");
        return;
    }
    VarPut(s, "ZCONVERT.MODE", mode);
    UiCommandPost(s, "DIALOG convert3");
}

// The V chain's mode: to fixed records, or one of the terminator conversions named as it is.
void VChainFinish(SessionContext* s) {
    const char* v = VarGet(s, "ZCONVERT.VMODE");
    if (strcmp(v, "RECFM=V-to-RECFM=F") == 0) {
        VarPut(s, "ZCONVERT.LRECL.NEW", VarGet(s, "ZCONVERT.NEWLRECL"));
        ChainFinish(s, "VTOF");
        return;
    }
    static const char* const kEor[] = {"CRLFTOLF", "CRLFTOCR", "LFTOCRLF", "LFTOCR", "CRTOCRLF", "CRTOLF"};
    for (const char* m : kEor) {
        if (strcmp(v, m) == 0) {
            ChainFinish(s, m);
            return;
        }
    }
    ChainFinish(s, "");
}

void FChainFinish(SessionContext* s) {
    VarPut(s, "ZCONVERT.LRECL.OLD", VarGet(s, "ZCONVERT.LRECL"));
    if (strcmp(VarGet(s, "ZCONVERT.FMODE"), "ChangeFixedRecordLength") == 0) {
        VarPut(s, "ZCONVERT.LRECL.NEW", VarGet(s, "ZCONVERT.NEWLRECL"));
        ChainFinish(s, "FIXED_LRECL");
    } else {
        ChainFinish(s, "FTOV");
    }
}

// A record length answer: stored as typed when valid, else the message and the step again.
int LengthTake(SessionContext* s, const char* field, const char* variable, const char* message, const char* again) {
    const char* text = VarGet(s, field);
    if (!ConvLengthValid(text)) {
        MsgShow(s, "", message);
        UiCommandPost(s, again);
        return 0;
    }
    VarPut(s, variable, text);
    return 1;
}

}  // namespace

int ConvLengthValid(const char* text) {
    if (!text || !*text) return 0;
    bool nonZero = false;
    for (const char* p = text; *p; p++) {
        if (*p < '0' || *p > '9') return 0;
        if (*p != '0') nonZero = true;
    }
    return nonZero && strlen(text) <= 9;
}

void DlgConvv1Commit(SessionContext* s) {
    VarPut(s, "ZCONVERT.VMODE", VarGet(s, "Convv1.Vmode"));
    if (strcmp(VarGet(s, "ZCONVERT.VMODE"), "RECFM=V-to-RECFM=F") == 0) UiCommandPost(s, "DIALOG convv2");
    else VChainFinish(s);
}

void DlgConvv2Open(SessionContext* s) {
    VarPut(s, "CONVV2.NEWLRECL", "");
    DialogOpen(s, "convv2", DlgConvv2Commit);
}

void DlgConvv2Commit(SessionContext* s) {
    if (LengthTake(s, "Convv2.NEWLRECL", "ZCONVERT.NEWLRECL", "Fixed record length must be specified",
                   "DIALOG convv2"))
        VChainFinish(s);
}

void DlgConvf1Open(SessionContext* s) {
    VarPut(s, "CONVF1.LRECL", "");
    DialogOpen(s, "convf1", DlgConvf1Commit);
}

void DlgConvf1Commit(SessionContext* s) {
    if (LengthTake(s, "Convf1.LRECL", "ZCONVERT.LRECL", "Fixed record length for old file must be specified",
                   "DIALOG convf1"))
        UiCommandPost(s, "DIALOG convf2");
}

void DlgConvf2Commit(SessionContext* s) {
    VarPut(s, "ZCONVERT.FMODE", VarGet(s, "Convf2.Fmode"));
    if (strcmp(VarGet(s, "ZCONVERT.FMODE"), "ChangeFixedRecordLength") == 0) UiCommandPost(s, "DIALOG convf3");
    else UiCommandPost(s, "DIALOG convf4");
}

void DlgConvf3Open(SessionContext* s) {
    VarPut(s, "CONVF3.NEWLRECL", "");
    DialogOpen(s, "convf3", DlgConvf3Commit);
}

void DlgConvf3Commit(SessionContext* s) {
    if (LengthTake(s, "Convf3.NEWLRECL", "ZCONVERT.NEWLRECL", "New fixed record length must be specified.",
                   "DIALOG convf3"))
        FChainFinish(s);
}

void DlgConvf4Open(SessionContext* s) {
    VarPut(s, "CONVF4.DeleteTrailing", "TRUE");
    DialogOpen(s, "convf4", DlgConvf4Commit);
}

void DlgConvf4Commit(SessionContext* s) {
    VarPut(s, "ZCONVERT.DELETETRAILING", VarGet(s, "Convf4.DeleteTrailing"));
    FChainFinish(s);
}

void DlgConvc1Open(SessionContext* s) { DialogOpen(s, "convc1", DlgConvc1Commit); }

void DlgConvc1Commit(SessionContext* s) {
    VarPut(s, "ZCONVERT.CMODE", VarGet(s, "Convc1.Cmode"));
    static const char* const kCs[] = {"CS_EBC_TO_ASCII", "CS_EBC_TO_ASCII2", "CS_ASCII_TO_EBCDIC", "CS_ASCII2_TO_EBCDIC"};
    const char* c = VarGet(s, "ZCONVERT.CMODE");
    for (const char* m : kCs) {
        if (strcmp(c, m) == 0) {
            ChainFinish(s, m);
            return;
        }
    }
    ChainFinish(s, "");
}
