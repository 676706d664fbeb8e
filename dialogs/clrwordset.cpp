// A new colorization taken into editing, and the word list of one of its word sets.
#include "dialogs/clrwordset.h"

#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/clrdlg.h"
#include "dialogs/listwalk.h"
#include "edit/clrspec.h"
#include "filelist/filehead.h"

int ClrTypeNewTake(SessionContext* s, const char* typed) {
    // A name that is no file name part, or that of a colorization there is, would be written
    // outside the path or over that colorization when the editor saves. Nothing typed: nothing done.
    std::string name;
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
    if (!text.empty() && text != "0" && NumberOperand(text.c_str(), 1, CLR_WORD_SETS, &set) != 0) {
        DialectSayF(d, s, msgId, "Word set must be a number from 1 to %d:  '%s'", CLR_WORD_SETS, text.c_str());
        return -1;
    }
    ClrWordSetListFill(s, set - 1, listVar);
    return 0;
}

void ClrWordDelete(SessionContext* s, const char* word) {
    ClrSpec* c = s->clrEditSpec;
    if (ClrWordRemove(&c->wordSets[s->clrEditWordSet], word)) ClrSpecWrite(s, c);
}

int ClrVerbWordDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    ClrWordDelete(s, row.text.c_str());
    return LIST_AGAIN;
}
