// The rule that a command typed with a leading '&' stays in the command field after it runs.
#include "shell/cmdkeep.h"

CmdFieldRun CmdFieldRunOf(const char* text) {
    if (!text) return {"", false};
    if (text[0] == '&') return {text + 1, true};
    return {text, false};
}
