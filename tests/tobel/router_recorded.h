// Command lines for the tests of menus and jumps: every line run through the session's router is
// recorded (CommandsRecorded::Lines) and, unless a test only records, run by the edition's router.
#pragma once
#include <string>
#include <vector>

#include "core/calls.h"
#include "tobel/shell/router_te.h"
#include "tobel_fixture.h"

inline bool& RouterRecordedRuns() {
    static bool runs = true;
    return runs;
}

inline int RouterRecordedRun(SessionContext* s, const char* line) {
    CommandsRecorded::Lines().push_back(line);
    return RouterRecordedRuns() ? PcmdExecuteTe(s, line) : 0;
}

// Installs the recording router, the lines recorded so far forgotten; run false: lines are only
// recorded.
inline void RouterRecord(bool run = true) {
    CommandsRecorded::Lines().clear();
    RouterRecordedRuns() = run;
    g_calls.pcmdExecute = RouterRecordedRun;
}
inline const std::vector<std::string>& RoutedLines() { return CommandsRecorded::Lines(); }
