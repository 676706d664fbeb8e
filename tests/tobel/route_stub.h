// Command lines for the tests of menus and jumps: each line is recorded (CommandsRecorded::Lines)
// and, unless a test only records, routed as the edition's router routes a line on a menu panel:
// '=' words jump, words of the general table reach the general switch; any other word is only
// recorded.
#pragma once
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/session.h"
#include "shell/dispatch.h"
#include "tobel/gencmds_te.h"
#include "tobel/jump_te.h"
#include "tobel/stack.h"
#include "tobel_fixture.h"

inline bool& RouteStubRoutes() {
    static bool routes = true;
    return routes;
}

inline int RouteStubRun(SessionContext* s, const char* line) {
    CommandsRecorded::Lines().push_back(line);
    if (!RouteStubRoutes()) return 0;
    std::string text = line;
    text.erase(0, text.find_first_not_of(' '));
    std::string word = text.substr(0, text.find(' '));
    std::string operand = text.size() > word.size() ? text.substr(word.size()) : "";
    operand.erase(0, operand.find_first_not_of(' '));
    if (!word.empty() && word[0] == '=') {
        if (JumpExecute(s, word.c_str() + 1) != 0) {
            PanelStackPush(s, "dummy", "dummy");
            PanelBack(s);
        }
        return 0;
    }
    for (char& c : word) c = AsciiUpper(c);
    for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++)
        if (word == r->word) GeneralPcmdSwitchTe(s, word.c_str(), operand.c_str(), r->code);
    return 0;
}

// Installs the stub as the session's command router, recording from now on (the lines recorded so
// far forgotten).
inline void RouteStubInstall(bool route = true) {
    CommandsRecorded::Lines().clear();
    RouteStubRoutes() = route;
    g_calls.pcmdExecute = RouteStubRun;
}
inline const std::vector<std::string>& RoutedLines() { return CommandsRecorded::Lines(); }
