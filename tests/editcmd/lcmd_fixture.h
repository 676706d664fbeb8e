// An edit opened from a small file for the line-command tests: prefix fields are typed the way the
// prefix-field editor does it (field set, line registered), Enter runs the line commands, and
// every message is recorded whole ("ID: text" for a message with an id).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "edit/edit_open_fixture.h"
#include "edit/load_fixture.h"
#include "editcmd/lcmd.h"
#include "editcmd/lcmdblock.h"

struct LcmdEdit : OpenEdit {
    explicit LcmdEdit(const std::vector<std::string>& lines) : OpenEdit(lines) {
        // The pop-up dialog "cannot be shown": every message comes whole as a plain box.
        Ui().onDialog = [](SessionContext*, const char*) { return 4; };
        ColsLineLimitToldReset();
        // Records of at most 80 characters: a COLS line fits without the 32768-column limit.
        e->profile->MaxRecLen = 80;
        e->profile->boundsRight = 80;
        e->frame[0] = Top();
        EditFrameBuild(e);
        e->cursorRow = 1;
        e->cursorCol = 1;
    }
    // A line by number: 0 the Top of File line, -1 the Bottom of File line, else the n-th data line.
    LineRecord* At(int n) { return n == 0 ? Top() : n < 0 ? Bottom() : Data(n); }
    void Type(int n, const char* text) { TypeOn(At(n), text); }
    void TypeOn(LineRecord* l, const char* text) {
        LineCmdFieldSet(e, l, text);
        if (LineHasLineCmd(e, l))
            LcmdLineRegister(e, l);
        else
            EditLineRefsForget(e, l);
    }
    // Types every (line, text) pair, then Enter.
    int Enter(const std::vector<std::pair<int, const char*>>& typed = {}) {
        for (const auto& t : typed) Type(t.first, t.second);
        return LcmdProcess(e);
    }
    std::vector<std::string> Lines() { return DataLines(e); }
    // The messages since the last call, " | " between them, and forgets them.
    std::string Said() {
        std::string all = UiMessagesJoined();
        Ui().messages.clear();
        return all;
    }
    std::string Pending() {
        char text[4096];
        LcmdPendingText(e, text, sizeof text);
        return text;
    }
    // The prefix field of a line without its trailing blanks.
    std::string Field(int n) {
        std::string f(At(n)->LineCmd(), LINE_FIELD_WIDTH);
        while (!f.empty() && f.back() == ' ') f.pop_back();
        return f;
    }
};
