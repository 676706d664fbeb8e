// TobelEdition's own option groups: Filters, MenuBar and the five key-map groups, read and written
// through the shared option-file code.
#include "tobel/core/optgroups_te.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/itemlist.h"
#include "core/memory.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/filters.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/session_te.h"

#define TE_COUNT(t) ((int)(sizeof(t) / sizeof((t)[0])))

// Lines of these groups are read up to this many characters.
static const int kLineMax = 254;

// ---- Filters ----

static const char* const kBuiltinFilters[][2] = {
    {"*.*", "All Files"},
    {"*.txt", "Text Files"},
    {"*.EXE", "Executable Files"},
    {"*.cpp;*.c", "C++ and C Program Source"},
    {"*.h", "C++ and C Data Structures"},
    {"*.java", "Java Program Source"},
    {"*.html;*.htm", "HTML Document Source"},
    {"*.sgml", "SGML Document Source"},
    {"*.cbl", "COBOL Program Source"},
    {"*.cpy", "COBOL Copybook"},
    {"*.cbl;*.cpy", "COBOL All"},
};

// A filter's description and file types in their two variables; a number left empty is set only
// where it holds something.
static void FilterPut(SessionContext* s, int n, const FilterEntry& e) {
    for (const auto& [prefix, value] : {std::pair{"ZFILTERS.ANNOTATE.", &e.note}, std::pair{"ZFILTERS.FILETYPE.", &e.type}}) {
        const std::string var = prefix + std::to_string(n);
        if (!value->empty() || *VarGet(s, var.c_str())) VarPut(s, var.c_str(), value->c_str());
    }
}

void FiltersOptRead(SessionContext* s) {
    OptReader r;
    if (OptReaderOpen(s, "Filters", &r) != 0) {
        for (int i = 0; i < TE_COUNT(kBuiltinFilters); i++)
            FilterPut(s, i + 1, {kBuiltinFilters[i][1], kBuiltinFilters[i][0]});
        return;
    }
    char line[kLineMax + 1];
    int n = 0;
    while (OptLineReadWhole(&r, line, sizeof line)) {
        size_t k;
        const char* annotation = OptLineNameValue(line, &k);
        if (!k && !*annotation) continue;  // an empty line holds no filter
        if (!k) {
            if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, "a filter without a file type", annotation, nullptr);
            continue;
        }
        if (n == FILTERS_TE_MAX) {
            // The writer keeps no more: say so rather than lose them unseen at the next write.
            MsgShowTeF(s, "OPTIONS96",
                       "%s, line %d:\nonly %d filters are kept; this line and the ones after it are left out.", r.file,
                       r.number, FILTERS_TE_MAX);
            break;
        }
        const std::string type(line, k);
        if (!*annotation) {
            // A filter without its description would end the list at the next write.
            if (OptReaderBadLine(&r)) OptValueRefused(s, r.file, type.c_str(), annotation, type.c_str());
            annotation = type.c_str();
        }
        FilterPut(s, ++n, {annotation, type});
    }
    OptReaderClose(&r);
}

void FiltersOptWrite(SessionContext* s) {
    PathWriteFile w;
    if (OptFileWriteOpen(s, "Filters", &w, "OPTIONS30") != 0) return;
    char typeVar[40], annotationVar[40];
    for (int n = 1; n <= FILTERS_TE_MAX; n++) {
        snprintf(typeVar, sizeof typeVar, "ZFILTERS.FILETYPE.%d", n);
        snprintf(annotationVar, sizeof annotationVar, "ZFILTERS.ANNOTATE.%d", n);
        const char* type = VarGet(s, typeVar);
        const char* annotation = VarGet(s, annotationVar);
        if (!*type || !*annotation) break;
        OptLineWrite(w.stream, type, annotation);
    }
    OptFileWriteClose(s, "Filters", &w, "OPTIONS30");
}

const FiltersForm kFiltersFormTe = {FILTERS_TE_MAX, FilterPut, FiltersOptWrite, "All Files"};

// ---- MenuBar ----

void MenuBarFree() {
    TobelSession* t = Te();
    for (MenuBarMenu* m = t->menus; m;) {
        for (MenuBarItem* i = m->first; i;) {
            MenuBarItem* next = i->next;
            MemFree(i);
            i = next;
        }
        MenuBarMenu* next = m->next;
        MemFree(m);
        m = next;
    }
    t->menus = t->menusLast = t->menuBar = nullptr;
}

MenuBarMenu* MenuBarFind(const char* name) {
    for (MenuBarMenu* m = Te()->menus; m; m = m->next)
        if (!strcmp(m->name, name)) return m;
    return nullptr;
}

namespace {

// One token of a menu definition line: its keyword and, after a '=', its value.
struct MenuToken {
    std::string keyword, value;
    bool digitsOnly;  // ID: the value was the digits after '='
};

// The key character of a pull-down item by its position.
char MenuItemKey(uint32_t position) {
    if (position >= 1 && position <= 9) return static_cast<char>('0' + position);
    if (position >= 10 && position <= 35) return static_cast<char>('A' + position - 10);
    return 'Z';
}

// The reading of one file: the menu and item being defined.
struct MenuReader {
    SessionContext* s;
    MenuBarMenu* menu = nullptr;
    MenuBarItem* item = nullptr;
    bool firstSeen = false;

    // Copies a value into a field of `size` bytes; false (after the message) when it is longer.
    bool Copy(char* field, size_t size, const std::string& value, const char* rest) {
        if (value.size() < size) {
            memcpy(field, value.c_str(), value.size() + 1);
            return true;
        }
        MsgShowTeF(s, "OPTMENUREAD45", "Menu definition, value longer than %d characters:\n\n%s",
                   static_cast<int>(size) - 1, rest);
        return false;
    }

    // Applies one token; false (after its message) ends the reading. rest: the line from the token on.
    bool Apply(const MenuToken& t, const char* rest) {
        const std::string& k = t.keyword;
        if (k == "MENU") {
            MenuBarMenu* m = MemNew<MenuBarMenu>();
            m->nextPosition = 1;
            TobelSession* te = Te();
            if (te->menusLast) te->menusLast->next = m;
            else te->menus = m;
            te->menusLast = m;
            if (!firstSeen) te->menuBar = m;
            firstSeen = true;
            menu = m;
            item = nullptr;
            return true;
        }
        if (k == "NAME") {
            if (!menu) return Error("OPTMENUREAD5", "NAME found, no MENU active:\n\n%s", rest);
            return Copy(menu->name, sizeof menu->name, t.value, rest);
        }
        if (k == "MENUEND") {
            item = nullptr;
            return true;
        }
        if (k == "MENUITEM") {
            if (!menu) return Error("OPTMENUREAD10", "MENUITEM found, no MENU active:\n\n%s", rest);
            MenuBarItem* i = MemNew<MenuBarItem>();
            i->id = ++Te()->menuItemCount;
            i->position = menu->nextPosition++;
            StrCopyField(i->menuName, menu->name);
            if (menu->last) menu->last->next = i;
            else menu->first = i;
            menu->last = i;
            item = i;
            return true;
        }
        if (k == "ID") {
            if (!item) return Error("OPTMENUREAD15", "ID specified before MENUITEM:\n\n%s", rest);
            if (!t.digitsOnly) return Error("OPTMENUREAD20", "ID is not integer:\n\n%s", rest);
            return true;
        }
        if (k == "LEGEND") {
            if (!item) return Error("OPTMENUREAD25", "LEGEND found, no MENUITEM active:\n\n%s", rest);
            if (menu != Te()->menuBar) item->key = MenuItemKey(item->position);
            return Copy(item->legend, sizeof item->legend, t.value, rest);
        }
        if (k == "PCMD" || k == "SUBMENU") {
            // Either ends its item: the command line it runs, or the menu it opens.
            const bool pcmd = k == "PCMD";
            if (!item && pcmd) return Error("OPTMENUREAD30", "PCMD found, no MENUITEM active:\n\n%s", rest);
            if (!item) return Error("OPTMENUREAD35", "SUBMENU found, no MENUITEM active:\n\n%s", rest);
            const bool copied = pcmd ? Copy(item->command, sizeof item->command, t.value, rest)
                                     : Copy(item->submenu, sizeof item->submenu, t.value, rest);
            item = nullptr;
            return copied;
        }
        return Error("OPTMENUREAD40", "Menu definition, unknown keyword:\n\n%s", rest);
    }

    bool Error(const char* id, const char* format, const char* rest) {
        MsgShowTeF(s, id, format, rest);
        return false;
    }
};

// Reads the token at *p (blanks before it skipped); false at the end of the line. *start: where
// the token begins.
bool MenuTokenNext(const char** p, MenuToken* t, const char** start) {
    const char* c = *p;
    while (*c == ' ') c++;
    if (!*c) return false;
    *start = c;
    const size_t k = strcspn(c, " =");
    t->keyword.assign(c, k);
    t->value.clear();
    t->digitsOnly = false;
    c += k;
    if (*c == '=') {
        c++;
        if (t->keyword == "ID") {
            // The digits are the value; whatever follows them is the next token.
            const size_t d = strspn(c, "0123456789");
            t->digitsOnly = d > 0;
            t->value.assign(c, d);
            c += d;
        } else if (*c != ' ') {
            // A quoted value runs to its closing quote, any other to the next blank; a blank
            // straight after '=' leaves the value empty and starts the next token.
            ListItemNext(c, " ", "\"", &t->value);
        }
    }
    *p = c;
    return true;
}

}  // namespace

void MenuBarOptRead(SessionContext* s) {
    OptReader r;
    if (OptReaderOpen(s, "MenuBar", &r) != 0) return;
    MenuReader m;
    m.s = s;
    char line[kLineMax + 1];
    bool going = true;
    // A line longer than the limit is read as several lines, its pieces one after the other.
    while (going && OptLineRead(&r, line, sizeof line)) {
        const char* p = line;
        const char* start = line;
        MenuToken t;
        while (going && MenuTokenNext(&p, &t, &start)) going = m.Apply(t, start);
    }
    OptReaderClose(&r);
}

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
