// The fields of a dialog of colour pairs put from a set of colour selectors and stored back.
#include "dialogs/colorpairs.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "core/colorsel.h"
#include "core/vars.h"

namespace {

// The variable of one selector's part: <stem>.<word>.<part>.
std::string PairVar(const ColorPairsForm& f, int selector, const char* part) {
    return std::string(f.stem) + "." + f.word(selector) + "." + part;
}

}  // namespace

void ColorPairsFieldsPut(SessionContext* s, const ColorSelectorSet& set, const ColorPairsForm& f) {
    for (int i = 0; i < set.count; i++) {
        const int e = f.putOrder[i];
        assert(e >= 0 && e < set.count);
        const int fg = set.pairs[e][0], bg = set.pairs[e][1];
        char value[16];
        snprintf(value, sizeof value, "%d,%d", fg, bg);
        VarPut(s, (std::string(f.stem) + ".Color." + f.word(e)).c_str(), value);
        VarPutInt(s, PairVar(f, e, "FG").c_str(), fg);
        VarPutInt(s, PairVar(f, e, "BG").c_str(), bg);
    }
}

void ColorPairsFieldsStore(SessionContext* s, const ColorSelectorSet& set, const ColorPairsForm& f) {
    const int count = f.storeCount ? f.storeCount : set.count;
    // The first pair refused stops the walk: it and those after it keep their colours.
    for (int i = 0; i < count; i++) {
        const int e = f.storeOrder[i];
        assert(e >= 0 && e < set.count);
        // An absent or non-numeric field reads as 0.
        const int fg = static_cast<int>(VarGetInt(s, PairVar(f, e, "FG").c_str()));
        const int bg = static_cast<int>(VarGetInt(s, PairVar(f, e, "BG").c_str()));
        if (ColorSelectorCheck(s, set, e, fg, bg) != 0) break;
        if (f.stored) f.stored(s, e, fg, bg);
    }
}
