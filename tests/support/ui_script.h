// Scripted user interface for unit tests: records every message box and answers from a queue.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/session.h"

struct UiScript {
    std::vector<std::string> messages;  // texts of every message box, in order
    std::vector<int> answers;           // answers to give, in order (IDYES, IDNO, ...); IDOK/IDNO when empty
    std::vector<std::string> dialogs;   // names of dialogs run
    std::vector<int> dialogResults;
    // When set, runs in place of each dialog (after it is recorded) and gives its result; lets a
    // test act as the dialog runner and the user (push the dialog's task, change its variables).
    std::function<int(SessionContext*, const char*)> onDialog;
    std::vector<std::string> processes;
    int exitCount = 0;
    int lastExitCode = -1;
};

// The script in force; reset by each TestSession.
UiScript& Ui();

// Thrown by the scripted process exit so that a test can observe a fatal end.
struct ProcessExitCalled {
    int code;
};

// A fresh session for one test: zero-filled, initialised, set as the process's session, with
// options directories in a temporary folder of its own (removed at the end).
class TestSession {
public:
    TestSession();
    ~TestSession();
    SessionContext* s;
    std::string dir;   // the test's temporary folder (also both options directories)
    std::string Path(const std::string& name) const { return dir + "\\" + name; }
    // Separate user, all-users and install directories (the last with its Profiles folder)
    // inside the test folder, made and set on the session in place of the shared one.
    void OptionDirsSplit(std::string* user, std::string* all, std::string* inst);
};

// The reason a test that makes windows gives when it cannot make one: such tests need a display,
// which the test command gives (DISPLAY); without it they fail rather than check less.
const char* const kNoDisplay = "no window could be made: this test needs an X display (DISPLAY), as tools/setup-and-test gives";

std::string TempDirMake();
void DirRemoveTree(const std::string& dir);
std::string FileRead(const std::string& path);
void FileWrite(const std::string& path, const std::string& text);
