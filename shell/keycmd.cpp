// The KEY primary command: a key pressed on the user's behalf in the window that has the input.
#include "shell/keycmd.h"

#include <windows.h>

#include <cassert>
#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "edit/editrec.h"

static const int KEY_TEXT_MAX = 255;
static const int KEY_WORD_MAX = 15;

// Words that stand for a key-down of a virtual key.
static const struct {
    const char* word;
    int virtualKey;
} kVirtualKeys[] = {{"BACKSPACE", VK_BACK}, {"DELETE", VK_DELETE}, {"INSERT", VK_INSERT}, {"TAB", VK_TAB}};

// One-character words that stand for themselves; letters are no key names.
static const char kCharacterKeys[] = "0123456789`~!@#$%^&*()_-+=}{[]:,.?<>/\\'\"";

int KeyTarget(SessionContext* s, EditRecord** edit) {
    *edit = nullptr;
    TaskNode* t = TaskTop(s);
    if (!t) return UI_FOCUS_CMDFIELD;
    if (t->edit) {
        *edit = t->edit;
        if (t->edit->focusPlace == 3) return UI_FOCUS_EDITAREA;
        if (t->edit->focusPlace == 2) return UI_FOCUS_CMDFIELD;
        *edit = nullptr;
        return UI_FOCUS_MAIN;
    }
    // A File List: the control of its frame that has the focus, else the command field.
    if (t->flist) return UI_FOCUS_TASK;
    MsgShow(s, "", "Virtual key not operative in current context.");
    return 0;
}

// The key a word names: *virtualKey or *character set; 0 when the word is no key name.
static int KeyWordParse(const char* word, int* virtualKey, int* character) {
    *virtualKey = *character = 0;
    for (const auto& k : kVirtualKeys) {
        if (strcmp(word, k.word) == 0) {
            *virtualKey = k.virtualKey;
            return 1;
        }
    }
    if (strcmp(word, "X3B") == 0) {
        // The semicolon, which separates commands in a command line.
        *character = ';';
        return 1;
    }
    if (word[0] && !word[1] && strchr(kCharacterKeys, word[0])) {
        *character = static_cast<unsigned char>(word[0]);
        return 1;
    }
    return 0;
}

void KeyCmd(SessionContext* s, const char* params) {
    char text[KEY_TEXT_MAX + 1];
    StrCopyField(text, params ? params : "");
    StrUpper(text);
    int virtualKey = 0, character = 0;
    const char* p = text;
    while (*p) {
        while (*p == ' ') p++;
        size_t n = strcspn(p, " ");
        if (n == 0) break;
        char word[KEY_WORD_MAX + 1];
        // A word too long for a key name is skipped like any other word that is none.
        if (n <= (size_t)KEY_WORD_MAX) {
            memcpy(word, p, n);
            word[n] = '\0';
            if (KeyWordParse(word, &virtualKey, &character)) break;
        }
        p += n;
    }
    if (!virtualKey && !character) {
        MsgShow(s, "", "Unknown key.");
        return;
    }
    EditRecord* e = nullptr;
    int target = KeyTarget(s, &e);
    if (!target) return;
    if (virtualKey) {
        UiKeySimulate(s, e, target, virtualKey, 0);
        return;
    }
    UiKeySimulate(s, e, target, 0, character);
    UiFocus(s, e, target);
}
