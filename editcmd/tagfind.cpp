// TAGFIND: looks the word under the cursor up in a CTAGS index file and shows the line where the
// tag is defined. Texts from the index file reach command lines only as quoted (or hex) operands
// and quoted file names, so that no tags file can add commands of its own.
#include "editcmd/tagfind.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/editrec.h"
#include "edit/line.h"

static const int TAG_LINE_MAX = 255;  // a longer index line is read in pieces
static const int TAG_KEY_MAX = 64;
static const int TAG_COMMAND_MAX = 1024;
static const int STARTUP_COMMAND_MAX = 255;  // the longest /s start-up command an instance takes
// Characters that end a tag name in the text, beside the control characters.
static const char kDelimiters[] = "~`!@#$%^&*()-+={}[]|:;<>,.?/\\ ";
static const char kPatternEnd[] = "$/;\" ";

static int IsDelimiter(uint8_t c) { return c < 0x20 || (c && strchr(kDelimiters, c)); }

// One line of the index file, parsed.
struct TagLine {
    char name[TAG_LINE_MAX + 1];
    char file[TAG_LINE_MAX + 1];
    char pattern[TAG_LINE_MAX + 1];  // with the index file's \/ and \\ escapes taken back
    int complete;                    // the pattern was found with its end
    char kind;
};

// Reads the name at p up to the next blank into out; returns the position after it.
static const char* FieldRead(const char* p, char* out) {
    size_t n = strcspn(p, " ");
    memcpy(out, p, n);
    out[n] = 0;
    return p + n;
}

static void TagLineParse(char* text, TagLine* t) {
    t->file[0] = t->pattern[0] = 0;
    t->complete = 0;
    t->kind = 0;
    text[strcspn(text, "\r\n")] = 0;
    for (char* p = text; *p; ++p)
        if (*p == '\t') *p = ' ';
    const char* p = FieldRead(text, t->name);
    while (*p == ' ') ++p;
    p = FieldRead(p, t->file);
    while (*p == ' ') ++p;
    if (strncmp(p, "/^", 2) != 0) return;
    p += 2;
    const char* end = strstr(p, kPatternEnd);
    if (!end) return;
    size_t n = 0;
    for (const char* q = p; q < end; ++q) {
        if (*q == '\\' && q + 1 < end && (q[1] == '/' || q[1] == '\\')) ++q;
        t->pattern[n++] = *q;
    }
    t->pattern[n] = 0;
    t->complete = 1;
    p = end + strlen(kPatternEnd);
    while (*p == ' ') ++p;
    t->kind = *p;
}

// The word at text column col (1-based) of the line: from after the nearest delimiter at or left of
// the column, up to the next delimiter, at most TAG_KEY_MAX characters.
static void TagKeyAt(EditRecord* e, LineRecord* line, int col, char* key) {
    const uint8_t* text = LineDisplayText(e, line);
    int start = 0;
    for (int i = col - 1; i >= 0; --i)
        if (IsDelimiter(text[i])) {
            start = i + 1;
            break;
        }
    int n = 0;
    while (start + n < line->textLength && n < TAG_KEY_MAX && !IsDelimiter(text[start + n])) {
        key[n] = static_cast<char>(text[start + n]);
        ++n;
    }
    key[n] = 0;
}

// The FIND operand that searches for the text: enclosed in quote, or in hex between double quotes
// when the text holds a character that would end the operand or the command (any of `stops`, or a
// control character).
static void FindOperand(const char* text, char quote, const char* stops, const char* prefix, char* out, size_t size) {
    int plain = 1;
    for (const char* p = text; *p; ++p)
        if (static_cast<uint8_t>(*p) < 0x20 || strchr(stops, *p)) plain = 0;
    if (plain) {
        snprintf(out, size, "%s%c%s%c", prefix, quote, text, quote);
        return;
    }
    size_t n = 0;
    if (size < 4) {
        out[0] = 0;
        return;
    }
    out[n++] = 'X';
    out[n++] = '"';
    for (const char* p = text; *p && n + 3 < size; ++p) {
        ByteToHex(out + n, static_cast<uint8_t>(*p));
        n += 2;
    }
    out[n++] = '"';
    out[n] = 0;
}

int TagSourceStart(SessionContext* s, const char* arguments, int wait) {
    const char* program = VarGet(s, "ZVYNEXE");
    char command[TAG_COMMAND_MAX + VYN_PATH_MAX];
    int n = snprintf(command, sizeof command, "\"%s\" %s", program, arguments ? arguments : "");
    // A program path cannot hold a double quote: one that does would end the quoting early.
    if (!program[0] || strchr(program, '"') || n < 0 || static_cast<size_t>(n) >= sizeof command) return -1;
    return UiProcessStart(s, command, nullptr, wait, nullptr) != 0 ? -1 : 0;
}

int TagSourceLaunch(SessionContext* s, const char* arguments) {
    if (TagSourceStart(s, arguments, UI_WAIT_READY) != 0) {
        MsgShow(s, "", "Unable launch process for Browse/Edit of source file.");
        return -1;
    }
    TaskNew(s, "dialog", "dummy");
    TaskPop(s);
    return 0;
}

// A file name from the index file that can stand quoted on a command line and name a file.
static int TagFileNameSound(const char* name) {
    if (!name[0]) return 0;
    for (const char* p = name; *p; ++p)
        if (static_cast<uint8_t>(*p) < 0x20 || strchr("\"<>|*?", *p)) return 0;
    return 1;
}

void TagFind(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    const char* action = VarGet(s, "ZCTAGSACTION");
    const char* tagsFile = VarGet(s, "ZCTAGSFILE");
    if (!action[0]) {
        MsgShow(s, "", "Variable ZCTAGSACTION must be set to  BROWSE  or  EDIT  before using TAGFIND.");
        return;
    }
    if (!tagsFile[0]) {
        MsgShow(s, "", "Variable ZCTAGSFILE must be set to fully qualified name of CTAGS index file before using TAGFIND.");
        return;
    }
    char selector = 0;
    for (const char* p = tail ? tail : ""; *p; ++p) {
        if (*p == ' ') continue;
        if (selector) {
            MsgShow(s, "", "Too many parameters, correct form:  TAGFIND  selector");
            return;
        }
        selector = AsciiUpper(*p);
    }
    if (!selector) {
        MsgShow(s, "", "Missing required parameter, correct form:  TAGFIND  selector");
        return;
    }
    LineRecord* line = EditCursorLine(e);
    if (!line || e->cursorCol <= e->prefixWidth) {
        MsgShow(s, "", "Cursor must be in data area.");
        return;
    }
    if (line->type != LINE_DATA) {
        MsgShow(s, "", "Cursor must be on text line.");
        return;
    }
    const int col = e->cursorCol - e->prefixWidth + e->horizOffset;
    if (col > line->textLength) {
        MsgShow(s, "", "Cursor beyond end of line.");
        return;
    }
    char key[TAG_KEY_MAX + 1];
    TagKeyAt(e, line, col, key);

    FILE* f = fopen(tagsFile, "r");
    if (!f) {
        MsgShowF(s, "", "Unable to open CTAGS database:\n%s", tagsFile);
        return;
    }
    int keyFound = 0, patternFound = 0, selected = 0;
    char raw[TAG_LINE_MAX + 1];
    TagLine t, chosen = {};
    while (!selected && fgets(raw, sizeof raw, f)) {
        TagLineParse(raw, &t);
        if (!key[0] || strcmp(t.name, key) != 0) continue;
        keyFound = 1;
        if (!t.complete) continue;
        patternFound = 1;
        chosen = t;
        if (AsciiUpper(t.kind) == selector) selected = 1;
    }
    fclose(f);
    if (!keyFound) {
        MsgShowF(s, "", "Key not found:  %s", key);
        return;
    }
    if (!patternFound) {
        MsgShow(s, "", "Found key but did not find 'exact match' string.");
        return;
    }
    if (!selected) {
        MsgShow(s, "", "Found key, but did not find selector.");
        return;
    }
    if (!TagFileNameSound(chosen.file)) {
        MsgShowF(s, "", "TAGFIND: the tags file names a source file that can not be opened:\n\n%s", chosen.file);
        return;
    }
    for (char* p = chosen.file; *p; ++p)
        if (*p == '/') *p = '\\';
    char source[VYN_PATH_MAX];
    if (PathResolve(e->directory, chosen.file, source, sizeof source) != 0) {
        MsgShowF(s, "", "Drive+Path+Filename too long:\n%s%s", e->directory, chosen.file);
        return;
    }
    char command[TAG_COMMAND_MAX], operand[2 * TAG_LINE_MAX + 4];
    if (_stricmp(source, e->fullName) == 0) {
        FindOperand(chosen.pattern, '\'', "'", "C", operand, sizeof operand);
        // FIRST: the search starts at the top whatever line the cursor stands on.
        snprintf(command, sizeof command, "TOP;FIND %s FIRST;RESET;CURSOR", operand);
        CallPcmdExecute(s, command);
        MsgShow(s, "TAGFIND65", "Target key in current file.");
        return;
    }
    // The new instance takes a start-up command of at most STARTUP_COMMAND_MAX characters: a longer
    // search text is cut at its end, and its start still finds the line.
    static const char kAfter[] = ";.ctags;locate .ctags;reset;reset label;cursor";
    const size_t fixed = sizeof "FIND " - 1 + sizeof kAfter - 1;
    for (;;) {
        FindOperand(chosen.pattern, '"', "'\"", "", operand, sizeof operand);
        size_t n = strlen(chosen.pattern);
        if (fixed + strlen(operand) <= static_cast<size_t>(STARTUP_COMMAND_MAX) || n <= 1) break;
        chosen.pattern[n - 1] = 0;
    }
    snprintf(command, sizeof command, "%s\"%s\" /s'FIND %s%s'", (action[0] == 'B' || action[0] == 'b') ? "/b" : "",
             source, operand, kAfter);
    const auto launch = Edition().tagSourceLaunch ? Edition().tagSourceLaunch : TagSourceLaunch;
    launch(s, command);
}
