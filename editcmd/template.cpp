// TEMPLATE: reads a template file line by line and inserts its lines, indented to the cursor's
// text column, above the cursor line; the first "%cursor%" marks where the cursor goes.
#include "editcmd/template.h"

#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/xlate.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/lineset.h"
#include "edit/profile.h"
#include "edit/seqnum.h"

static const int TEMPLATE_LINE_MAX = 255;
static const char kCursorMarker[] = "%cursor%";

void EditTemplateCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (e->mode == 'B') {
        MsgShow(s, "BROWSE05", "In BROWSE, no modify allowed");
        return;
    }
    char work[VYN_PATH_MAX], name[VYN_PATH_MAX] = "";
    if (tail) {
        StrCopyField(work, tail);
        StrUnquote(work, name, sizeof name);
    }
    if (!name[0]) {
        MsgShow(s, "", "TEMPLATE requires one parameter:\n\nP1 = template-name");
        return;
    }
    TemplateLoad(e, name);
}

// The template line as the file holds its text: translated for an EBCDIC file. 0, or -1 when the
// translate table is missing (reported by the translation).
static int TemplateTextXlate(EditRecord* e, char* text, int length) {
    if (!EditIsEbcdic(e) || length == 0) return 0;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(text);
    return e->profile->CharsetDisplay == CHARSET_IBMPC ? XlateBuf4(e->session, bytes, bytes, length)
                                                       : XlateBuf2(e->session, bytes, bytes, length);
}

int TemplateLoad(EditRecord* e, const char* name) {
    SessionContext* s = e->session;
    FileProfile* p = e->profile;
    if (!p->Template[0]) {
        MsgShowF(s, "", "No template binding specified for file type  %s", p->profileName);
        return -1;
    }
    if (!EditCursorLine(e) || e->cursorCol <= e->prefixWidth) {
        MsgShow(s, "", "Cursor must be in text area.");
        return -1;
    }
    char fileName[VYN_PATH_MAX], relative[VYN_PATH_MAX * 2], path[PATH_SEARCH_OUT];
    const int n = snprintf(fileName, sizeof fileName, "%s.tpl", name);
    snprintf(relative, sizeof relative, "%s\\%s.tpl", p->Template, name);
    path[0] = 0;
    if (n > 0 && n < static_cast<int>(sizeof fileName)) PathVarSearchIn(s, "ZPATH.TEMPLATES", p->Template, fileName, path);
    FILE* f = path[0] ? fopen(path, "r") : nullptr;
    if (!f) {
        MsgShowF(s, "", "Unable to load template:\n%s", relative);
        return -1;
    }
    // Lines go above the cursor line; on the Top of File row or a hex row, above the line that
    // takes new lines there.
    LineRecord* before = InsertTargetAdjust(e);
    if (!before) before = LineLast(&e->lines);
    int indent = e->cursorCol - e->prefixWidth + e->horizOffset - 1;
    if (indent < 0) indent = 0;
    const int maxRecLen = EditMaxRecLen(e);
    if (indent > maxRecLen) indent = maxRecLen;
    const uint8_t pad = EditPadChar(e);
    const int numbered = p->NumberType == NUMTYPE_COBOL || p->NumberType == NUMTYPE_STANDARD || p->NumberType == NUMTYPE_COBSTD;
    const int padTo = EditRecfm(e) == 'F' ? maxRecLen : (maxRecLen == 80 && numbered) ? 80 : 0;

    char raw[TEMPLATE_LINE_MAX + 2];
    int markerFound = 0, markerOffset = 0, linesBefore = 0, inserted = 0, cutShown = 0;
    LineRecord* firstLine = nullptr;
    while (fgets(raw, sizeof raw, f)) {
        int length = static_cast<int>(strcspn(raw, "\n"));
        if (length > 0 && raw[length - 1] == '\r') --length;
        raw[length] = 0;
        if (!markerFound) {
            char* at = strstr(raw, kCursorMarker);
            if (at) {
                markerFound = 1;
                markerOffset = static_cast<int>(at - raw);
                const int m = static_cast<int>(sizeof kCursorMarker) - 1;
                memmove(at, at + m, strlen(at + m) + 1);
                length -= m;
            } else {
                ++linesBefore;
            }
        }
        if (TemplateTextXlate(e, raw, length) != 0) break;
        // The indent, then the template line; an empty template line leaves one pad character.
        const int size = indent + (length > 0 ? length : 1);
        char* text = static_cast<char*>(MemAllocBytes(static_cast<uint32_t>(size)));
        memset(text, pad, static_cast<size_t>(size));
        memcpy(text + indent, raw, static_cast<size_t>(length));
        int kept = size;
        if (kept > maxRecLen) {
            kept = maxRecLen;
            if (!cutShown) MsgShow(s, "", "Template line exceeds max record length, truncated.");
            cutShown = 1;
        }
        LineRecord* line = LineNew(e, text, kept);
        MemFree(text);
        if (!line) break;  // refused the room: the command is taken back
        line->type = LINE_DATA;
        line->ebcdicText = EditIsEbcdic(e) ? 1 : 0;
        if (LinePad(e, line, padTo) != 0) {
            LineFree(e, line);
            break;
        }
        LineInsertBefore(e, before, line);
        if (e->hexMode) EditHexRowsAdd(e, before, 1);
        LineColorize(e, line);
        if (numbered && p->NumberAuto == NUMAUTO_INCR) LineNumberAssign(e, line);
        if (!firstLine) firstLine = line;
        ++inserted;
    }
    fclose(f);
    if (e->renumberPending) DataLinesRenumber(e);
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    if (inserted == 0) return 0;
    e->undoSequence++;
    if (!EditLineInFrame(e, firstLine)) {
        e->frame[0] = firstLine;
        EditFrameBuild(e);
    }
    // The cursor goes to the first template line, then down to the marker's line and right to
    // its offset.
    const int col = e->cursorCol;
    EditCursorToLine(e, firstLine);
    e->cursorCol = col;
    if (markerFound && linesBefore < inserted) {
        for (int i = 0; i < linesBefore * (e->hexMode ? 1 + e->hexRowsPerLine : 1); ++i) CursorDown(e, CURSOR_PLAIN);
        for (int i = 0; i < markerOffset; ++i) CursorRight(e, CURSOR_PLAIN);
    }
    return 0;
}
