// Text menus: reading a menu definition file, the name MENU is given, the option typed and the title.
#include "shell/textmenu.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/ossvc.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "shell/menus.h"

namespace {

// One field of a record at *at: a text in double quotes (which may hold commas), or the text up
// to the next of the stop characters (a comma). *at is left on what follows the field. False when
// it is longer than max (out then holds its first max characters).
bool FieldRead(const char*& at, char* out, size_t max, const char* stops = ",") {
    size_t n = 0;
    bool fits = true;
    auto put = [&](char c) {
        if (n < max) out[n++] = c;
        else fits = false;
    };
    if (*at == '"') {
        for (at++; *at && *at != '"'; at++) put(*at);
        if (*at == '"') at++;
    } else {
        for (; *at && !strchr(stops, *at); at++) put(*at);
    }
    out[n] = '\0';
    return fits;
}

// Takes the comma after a field and the blanks after it; false when no comma follows.
bool CommaTake(const char*& at) {
    if (*at != ',') return false;
    for (at++; *at == ' '; at++) {
    }
    return true;
}

// The title of the first record (after "TITLE="): a variable's value (&name, "?" when empty), a
// quoted text, or the text up to the first blank or comma; at most 256 characters.
void TitleRead(SessionContext* s, const char* at, char* title, size_t size) {
    char value[512];
    if (*at == '&') {
        FieldRead(++at, value, sizeof value - 1, " ,");
        const char* v = value[0] ? VarGet(s, value) : "";
        StrCopyField(title, size, v[0] ? v : "?");  // a longer value is cut to the title's size
        return;
    }
    FieldRead(at, value, sizeof value - 1, " ,");
    StrCopyField(title, size, value);
}

enum { REC_READ, REC_FAULT };

// What can be wrong with an item record, said after the menu's name and the record's number.
const MsgForm kTooLong = {"MENU15", "option or verb longer than 31 characters."};
const MsgForm kNoOption = {"MENU10", "option required."};
const MsgForm kNoAnnotation = {"MENU30", "annotation required."};
const MsgForm kAnnotationLong = {"MENU35", "annotation too long or missing comma."};
const MsgForm kNoCommand = {"MENU45", "primary command required."};
const MsgForm kCommandLong = {"MENU40", "primary command too long or missing comma."};

// The fault's message; REC_FAULT.
int RecordFault(SessionContext* s, MsgSay say, const MsgForm& fault, const char* name, int number) {
    MsgSayF(s, say, fault.id, "Menu %s, record %d, %s", name, number, fault.text);
    return REC_FAULT;
}

// Parses item record number `number` into item; letter tells whether every option read before it
// had at most one character, and becomes false once one is longer.
int RecordParse(SessionContext* s, MsgSay say, const char* name, const char* rec, int number, bool& letter,
                TextMenuItem* item) {
    const char* at = rec;
    *item = TextMenuItem{};
    if (!FieldRead(at, item->option, sizeof item->option - 1)) return RecordFault(s, say, kTooLong, name, number);
    if (!item->option[0]) return RecordFault(s, say, kNoOption, name, number);
    bool comma = CommaTake(at);
    if (strlen(item->option) > 1) letter = false;
    if (letter) {
        StrUpper(item->option);
        if (comma) {
            if (!FieldRead(at, item->verb, sizeof item->verb - 1)) return RecordFault(s, say, kTooLong, name, number);
            comma = CommaTake(at);
        }
    }
    char annotation[sizeof item->annotation];
    const bool fits = comma && FieldRead(at, annotation, sizeof annotation - 1);
    if (!comma || (fits && !annotation[0])) return RecordFault(s, say, kNoAnnotation, name, number);
    if (!fits || !CommaTake(at)) return RecordFault(s, say, kAnnotationLong, name, number);
    StrCopyField(item->annotation, strcmp(annotation, "NULL") ? annotation : "");
    char command[512];
    if (*at == '"') {
        FieldRead(at, command, sizeof command - 1);
    } else {
        StrCopyField(command, StrBlanksCut(at).c_str());
    }
    if (!command[0]) return RecordFault(s, say, kNoCommand, name, number);
    if (strlen(command) >= sizeof item->command) return RecordFault(s, say, kCommandLong, name, number);
    StrCopyField(item->command, command);
    return REC_READ;
}

}  // namespace

int TextMenuRead(SessionContext* s, TextMenu* m, MsgSay say) {
    m->count = 0;
    m->title[0] = '\0';
    m->letter = true;
    char file[300];
    StoredObjFileName("VynMenu", m->name, file, sizeof file);
    OptReader r;
    OptReaderStart(s, FileOpenByPath(s, "ZPATH.MENUS", file, "rb"), file, &r, "MENU55");
    if (!r.f) {
        MsgSayF(s, say, "MENU50", "Unable to open menu definition file  %s", file);
        return -1;
    }
    char line[256];
    if (r.notText) {
        OptReaderClose(&r);
        return -1;
    }
    if (!OptLineReadCut(&r, line, sizeof line)) {
        OptReaderClose(&r);
        MsgSayF(s, say, "MENU55", "Menu %s, menu definition file  %s  is empty.", m->name, file);
        return 0;
    }
    if (_strnicmp(line, "TITLE=", 6) != 0) {
        OptReaderClose(&r);
        MsgSayF(s, say, "MENU5", "Menu %s, first record must be 'Title=...title...'", m->name);
        return -1;
    }
    TitleRead(s, line + 6, m->title, sizeof m->title);
    int result = 0;
    while (OptLineReadCut(&r, line, sizeof line)) {
        const char* rec = line;
        while (*rec == ' ') rec++;
        if (!*rec) continue;
        if (m->count == MENU_ITEMS_MAX) {
            MsgSayF(s, say, "MENU20", "Menu %s holds more than %d records; only the first %d are shown.", m->name,
                 MENU_ITEMS_MAX, MENU_ITEMS_MAX);
            break;
        }
        if (RecordParse(s, say, m->name, rec, m->count + 1, m->letter, &m->items[m->count]) != REC_READ) {
            result = -1;
            break;
        }
        m->count++;
    }
    OptReaderClose(&r);
    assert(m->count >= 0 && m->count <= MENU_ITEMS_MAX);
    return result;
}

int TextMenuNameTake(SessionContext* s, const char* given, char* upper, size_t size, MsgSay say) {
    const int taken = MenuNameTake(s, "MENU", given, upper, size, say);
    StrUpper(upper);
    if (!taken) return 0;
    if (strlen(upper) <= static_cast<size_t>(MENU_NAME_MAX)) return 1;
    MsgSayF(s, say, "MENU25", "Menu name longer than %d characters:  %s", MENU_NAME_MAX, given);
    return 0;
}

const TextMenuItem* TextMenuOptionFind(const TextMenu* m, const char* typed) {
    for (int i = 0; m && i < m->count; i++)
        if (!_stricmp(m->items[i].option, typed)) return &m->items[i];
    return nullptr;
}

void TextMenuTitle(SessionContext* s, const TextMenu* m, char* title, size_t size) {
    if (!strcmp(m->title, "DynamicMenu001")) {
        StrCopyField(title, size, VarGet(s, "ZPRIMETITLE"));
    } else if (!strncmp(m->title, "DynamicMenu", 11)) {
        ProductBanner(s, title, size);
    } else {
        StrCopyField(title, size, m->title);
    }
}
