// The rule that a command typed with a leading '&' stays in the command field after it runs, for
// the next Enter: both editions' command fields, dialogs, menus and File Lists follow it.
#pragma once

// What a command field's text runs, and whether the field keeps the text afterwards.
struct CmdFieldRun {
    const char* command;  // the text without one leading '&' (it points into the text)
    bool keep;            // the text began with '&': the field keeps it as it was typed
};
// The command of a command field's text and whether the field keeps it (a null text runs "").
CmdFieldRun CmdFieldRunOf(const char* text);
