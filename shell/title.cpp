// The main window's caption: the product banner with the apply keys, or the open file's name,
// directory and record format, always followed by the memory in use.
#include "shell/title.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "shell/status.h"

void KeyNameBracket(const char* name, char* out) {
    static const struct { const char* name; const char* bracket; } forms[] = {
        {"Enter", "[Enter]"},
        {"NumKeypadEnter", "[NumKeypadEnter]"},
        {"RightCtrl", "[RightCtrl]"},
        {"Ctrl+Enter", "[Ctrl]+[Enter]"}};
    for (const auto& f : forms)
        if (strcmp(name, f.name) == 0) {
            strcpy(out, f.bracket);
            return;
        }
    snprintf(out, 32, "[%.29s]", name);
}

void MainTitleBase(SessionContext* s) {
    char banner[VYN_PATH_MAX], cr[32], enter[32];
    ProductBanner(s, banner, sizeof banner);
    KeyNameBracket(s->crKeyName, cr);
    KeyNameBracket(s->enterKeyName, enter);
    snprintf(s->baseTitle, sizeof s->baseTitle, "%s   %s=CarriageReturn   %s=3270ENTER", banner, cr, enter);
}

// Skips what a caller put in front of its text: "[n]" or the session name, and the blanks after.
static const char* TitleTextStrip(SessionContext* s, const char* text) {
    while (*text == ' ') ++text;
    size_t nameLen = strlen(s->sessionName);
    if (*text == '[') {
        ++text;
        while (*text >= '0' && *text <= '9') ++text;
        if (*text == ']') ++text;
    } else if (nameLen && strncmp(text, s->sessionName, nameLen) == 0) {
        text += nameLen;
    } else {
        return text;
    }
    while (*text == ' ') ++text;
    return text;
}

void MainTitleText(SessionContext* s, const char* text, char* out, size_t size) {
    snprintf(out, size, " %s%s", s->sessionName, s->sessionName[0] ? "  " : "");
    size_t n = strlen(out);
    if (text && text[0]) {
        snprintf(out + n, size - n, "%s", TitleTextStrip(s, text));
        return;
    }
    EditRecord* e = EditOfTopTask(s);
    if (!e || !e->profile) return;
    FileProfile* p = e->profile;
    LoadBuffer* lb = e->loadBuffer;
    const char* recfm = p->Recfm == 'F' ? "F" : p->Recfm == 'R' ? "RDP" : "V";
    snprintf(out + n, size - n, "%s  %s  Recfm=%s  Data=%s%s", e->fileName, e->directory, recfm,
             FileProfIsEbcdic(p) ? "EBCDIC" : "ASCII", (lb && lb->utf16) ? "(UTF-16 Unicode)" : "");
    if (p->Recfm == 'V') {
        n = strlen(out);
        const char* eor = (lb && lb->recordTerminator[0]) ? lb->recordTerminator : p->AsciiRecordTerminator;
        snprintf(out + n, size - n, "  Eor=%s", eor);
    }
    // Until the first save tells it, the title says what the load changed.
    char changed[96];
    LoadChangesShort(e, changed, sizeof changed);
    if (changed[0]) {
        n = strlen(out);
        snprintf(out + n, size - n, "  Load: %s", changed);
    }
}

void MainTitleUpdate(SessionContext* s, const char* text) {
    char panel[96];
    UiTitlePanelName(s, panel, sizeof panel);
    MainTitleUpdateWith(s, text, panel);
}

void MainTitleUpdateWith(SessionContext* s, const char* text, const char* panelText) {
    // A caller may hand back the title text itself (to rebuild the caption from it).
    char given[sizeof s->titleText];
    if (text) StrCopyField(given, text);
    MainTitleText(s, text ? given : nullptr, s->titleText, sizeof s->titleText);
    char caption[sizeof s->titleText + 192];
    snprintf(caption, sizeof caption, "%s%s%.120s   RAM %uM/%uM", s->titleText, panelText && *panelText ? "  " : "",
             panelText ? panelText : "", static_cast<unsigned>(g_memAccounting.bytesInUse / 1000000u),
             static_cast<unsigned>(g_memAccounting.peakBytes / 1000000u));
    UiTitleSet(s, caption);
}
