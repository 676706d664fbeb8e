// TobelEdition's own option groups: Filters, MenuBar and the five key-map groups, read and written
// through the shared option-file code.
#include "tobel/core/optgroups_te.h"

#include <string>
#include <vector>

#include "core/optgroups.h"
#include "core/session.h"
#include "dialogs/filters.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/session_te.h"

#define TE_COUNT(t) ((int)(sizeof(t) / sizeof((t)[0])))

// Lines of these groups are read up to this many characters.
static const int kLineMax = 254;

// ---- Filters ----

// A filter of the Filters dialog into its two variables.
static void FilterPut(SessionContext* s, int n, const FilterEntry& e) { FilterPairPut(s, n, e.note.c_str(), e.type.c_str()); }

void FiltersOptRead(SessionContext* s) { FilterPairsRead(s, MsgShowTeF); }

const FiltersForm kFiltersFormTe = {FILTER_PAIRS_MAX, FilterPut, FilterPairsWrite, "All Files"};

// ---- MenuBar ----

void MenuBarOptRead(SessionContext* s) { MenuBarSetRead(s, &Te()->menuBarSet, MsgShowTeF); }
void MenuBarFree() { MenuBarSetFree(&Te()->menuBarSet); }

// ---- Key maps ----

static void AltNames(std::vector<std::string>* names) { KeyMapNamesAlt("ZALT.", names); }
static void AltShiftNames(std::vector<std::string>* names) { KeyMapNamesAlt("ZALTSHIFT.", names); }
static void CtrlShiftNames(std::vector<std::string>* names) { KeyMapNamesLetters("ZCTRLSHIFT.", names); }

// The letters of the menu bar's menus.
static const OptKeyDefault kAltDefaults[] = {
    {"ZALT.F", "RESERVED*"}, {"ZALT.E", "RESERVED*"}, {"ZALT.S", "RESERVED*"}, {"ZALT.U", "RESERVED*"},
    {"ZALT.W", "RESERVED*"}, {"ZALT.O", "RESERVED*"}, {"ZALT.H", "RESERVED*"},
};

const OptKeyMapGroup kPfKeysTe = {
    "PFKeys", KeyMapNamesPf, {{kPfKeyDefaults, kPfKeyDefaultCount}, {}}, kLineMax, "OPTIONS45", nullptr};
const OptKeyMapGroup kAltKeysTe = {
    "AltKeys", AltNames, {{kAltDefaults, TE_COUNT(kAltDefaults)}, {}}, kLineMax, "OPTIONS55", nullptr};
const OptKeyMapGroup kAltShiftKeysTe = {"AltShiftKeys", AltShiftNames, {}, kLineMax, "OPTIONS55", nullptr};
const OptKeyMapGroup kCtrlKeysTe = {
    "CtrlKeys", KeyMapNamesCtrl, {{kCtrlKeyDefaults, kCtrlKeyDefaultCount}, {}}, kLineMax, "OPTIONS50", nullptr};
const OptKeyMapGroup kCtrlShiftKeysTe = {"CtrlShiftKeys", CtrlShiftNames, {}, kLineMax, "OPTIONS50", nullptr};

void KeyMapGroupsReadTe(SessionContext* s) {
    for (const OptKeyMapGroup* g : {&kPfKeysTe, &kAltKeysTe, &kAltShiftKeysTe, &kCtrlKeysTe, &kCtrlShiftKeysTe})
        OptKeyMapRead(s, *g);
}
