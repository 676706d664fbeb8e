// The built-in colour scheme's element pairs and the lookups the panel code uses.
#include "tobel/core/colours_te.h"

#include <cstring>

#include "core/colorsel.h"
#include "core/session.h"
#include "edit/paint.h"
#include "tobel/core/session_te.h"

// Keeps each screen element's foreground and background as palette indexes in the session and
// turns an index into an RGB colour on request. SchemeElementsDefault fills the session's pairs
// from the table below, ElemFg and ElemBg read them, and PaletteRgb looks the result up in the
// session's palette. SchemeSelectorsApply copies the pairs into the display-colour selectors, so
// it has to run again after the pairs change. The tables here are indexed by the ELEM_ numbers, so
// their entries must stay in that order.
static const uint8_t kBuiltIn[ELEM_COUNT][2] = {
    {11, 0}, {0, 3}, {0, 2}, {3, 0}, {11, 0}, {0, 3}, {7, 10}, {11, 0}, {0, 3}, {0, 3},
    {3, 0},  {0, 14}, {3, 2}, {0, 2}, {7, 10}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2},
    {0, 2},  {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 3}, {0, 11}, {0, 0},
};

// The names the colour checks give the elements.
static const char* const kCheckNames[ELEM_COUNT] = {
    "LABEL",       "INPUT FIELD", "BUTTON",      "DIR ENTRY",   "FILE ENTRY",   "SELECT ENTRY", "STATUS LINE",
    "MESSAGE LINE", "EDIT TEXT",  "BROWSE TEXT", "SELECT TEXT", "FOUND TEXT",   "LINE NUMBER",  "LINE COMMAND",
    "LINE LABEL",  "BNDS LINE",   "COLS LINE",   "EXCLUDE LINE", "FIELD LINE",  "HEX LINE",     "INSERT LINE",
    "MASK LINE",   "NOTE LINE",   "RULER LINE",  "TABS LINE",   "TOF/BOF LINE", "CURSOR LINE",  "VOID AREA",
};

// An entry left out would still compile: the later names would shift by one element and the last
// entry would hold null pointers.
static const SchemeElementNames kNames[ELEM_COUNT] = {
    {"DialogLabel", "DlgLabel", "Label"},          {"DialogInput", "DlgInput", "Input Field"},
    {"DialogButton", "DlgButton", "Button"},       {"FileListDir", "FlistDir", "Dir Entry"},
    {"FileListFile", "FlistFile", "File Entry"},   {"FileListSelect", "FlistSelect", "Select Entry"},
    {"StatusLine", "Status", "Status Line"},       {"MessageLine", "Message", "Message Line"},
    {"EditText", "Edit", "Edit Text"},             {"BrowseText", "Browse", "Browse Text"},
    {"SelectedText", "Select", "Select Text"},     {"FoundText", "Find", "Found Text"},
    {"LineNumbers", "Numbers", "Line Number"},     {"LineCommands", "Lcmds", "Line Command"},
    {"LineLabels", "Other", "Line Label"},         {"BoundsLine", "Bnds", "BNDS Line"},
    {"ColsLine", "Cols", "COLS Line"},             {"ExcludeLine", "Exclude", "EXCLUDE Line"},
    {"FieldbarLine", "Fieldbar", "FIELD Line"},    {"HexLine", "Hex", "HEX Line"},
    {"InsertLine", "Insert", "INSERT Line"},       {"MaskLine", "Mask", "MASK Line"},
    {"NoteLine", "Note", "NOTE Line"},             {"RulerLine", "Ruler", "RULER Line"},
    {"TabsLine", "Tabs", "TABS Line"},             {"TOFBOFLine", "Tof", "TOF/BOF Line"},
    {"CursorLine", "CursorLine", "CURSOR Line"},   {"VoidArea", "VoidArea", ""},
};

const SchemeElementNames& SchemeElementNamesOf(int element) {
    return kNames[element >= 0 && element < ELEM_COUNT ? element : 0];
}

const char* SchemeElementCheckName(int element) {
    return element >= 0 && element < ELEM_COUNT ? kCheckNames[element] : "";
}

// Passes the session's own pair array. VOID AREA needs its exemption because its built-in pair is
// {0, 0}.
ColorSelectorSet SchemeElementSet() { return {kCheckNames, ELEM_COUNT, Te()->elements, ELEM_VOIDAREA}; }

// Replaces the pairs only; the palette and the selectors keep their values. The size check is done
// at compile time, so a change to either array's size stops the build instead of letting the copy
// overrun.
void SchemeElementsDefault() {
    static_assert(sizeof Te()->elements == sizeof kBuiltIn, "a built-in pair per element");
    memcpy(Te()->elements, kBuiltIn, sizeof kBuiltIn);
}

// The 0 for a number out of range is also a valid palette index, so a caller can't tell the two
// apart.
uint8_t ElemFg(int element) { return element >= 0 && element < ELEM_COUNT ? Te()->elements[element][0] : 0; }
uint8_t ElemBg(int element) { return element >= 0 && element < ELEM_COUNT ? Te()->elements[element][1] : 0; }

COLORREF PaletteRgb(SessionContext* s, int index) {
    if (!s || index < 0 || index > 15) return RGB(0, 0, 0);
    return static_cast<COLORREF>(s->palette[index]);
}

// Selectors missing from the table keep their values. CLR_VIEW shares the edit text's pair, having
// no element of its own. With the built-in pairs, CLR_FOUND takes element 11 and becomes {0, 14}.
void SchemeSelectorsApply(SessionContext* s) {
    if (!s) return;
    static const struct {
        int selector, element;
    } kPairs[] = {
        {CLR_BROWSE, ELEM_BROWSETEXT},   {CLR_EDIT, ELEM_EDITTEXT},       {CLR_VIEW, ELEM_EDITTEXT},
        {CLR_SELECT, ELEM_SELECTEDTEXT}, {CLR_FOUND, ELEM_FOUNDTEXT},     {CLR_NUMBERS, ELEM_LINENUMBERS},
        {CLR_LCMD, ELEM_LINECOMMANDS},   {CLR_LABEL, ELEM_LINELABELS},    {CLR_CURSORLINE, ELEM_CURSORLINE},
        {CLR_INSERT, ELEM_INSERTLINE},   {CLR_TOF, ELEM_TOFBOFLINE},      {CLR_BNDS, ELEM_BOUNDSLINE},
        {CLR_COLS, ELEM_COLSLINE},       {CLR_EXCLUDE, ELEM_EXCLUDELINE}, {CLR_HEX, ELEM_HEXLINE},
        {CLR_MASK, ELEM_MASKLINE},       {CLR_NOTE, ELEM_NOTELINE},       {CLR_TABS, ELEM_TABSLINE},
    };
    // Indexes are copied, not RGB values, so a change to the palette alone leaves these entries
    // valid.
    for (const auto& k : kPairs) {
        s->colorSelectors[k.selector][0] = ElemFg(k.element);
        s->colorSelectors[k.selector][1] = ElemBg(k.element);
    }
}
