// Session creation, start-up steps that need no window, and shut-down.
#pragma once
#include "core/session.h"

// The name of the options-path override variable: the running edition's.
void OptDirEnvName(char* out, size_t size);

void SessionInit(SessionContext* s);
// Allocates and sets up a session and makes it the process's session.
SessionContext* SessionCreate(HINSTANCE instance, HINSTANCE prevInstance);

void OptDirUserSet(SessionContext* s, const char* path);
void OptDirAllUsersSet(SessionContext* s, const char* path);
void OptDirCreatedMsg(SessionContext* s, const char* dir, const char* user);

// The run's session: made, then given the paths of the running program (StartupProgramPaths).
// Null when it could not be made.
SessionContext* StartupSessionMake(HINSTANCE instance, HINSTANCE prevInstance);
// Program file, install directory, install root and user name (given the program's full name).
void StartupProgramPaths(SessionContext* s, const char* programFile);
// Resolves (and creates) the two options directories. Returns 0, or -1 when the program must end.
int OptDirsResolve(SessionContext* s);
// Start-up nudge of the window position from ZADJUSTXPOS / ZADJUSTYPOS.
void StartupPositionAdjust(SessionContext* s, int* x, int* y);
// The main window's saved place ("Current"), its size at least 0: the corner and the maximized
// state go into the session as saved, then the corner is nudged by StartupPositionAdjust.
void StartupPositionRead(SessionContext* s, int* x, int* y, int* width, int* height);
// The start-up macro's full name ("" when there is none).
void StartupMacroFind(SessionContext* s, char* out, size_t size);
// The choice list offered to dialog definitions.
void StartupAttrChoiceSet(SessionContext* s);
// Splits a font specification "face, size, weight, charset".
void FontSpecSplit(const char* spec, char* face, size_t faceSize, int* size, char* weight, size_t weightSize,
                   char* charset, size_t charsetSize);
// After the window is up: first-run recovery of earlier options. Returns 1 when the recovery was
// taken (the earlier options found and copied, or the user chose to recover them), else 0.
int StartupFirstRun(SessionContext* s);
// The saves made when the message loop has ended: the Misc options and the histories (unless the
// run did not read its histories), the persistent variables and the window position; nothing
// after a recovery of earlier options, which would be overwritten.
void SessionShutdown(SessionContext* s, int historiesRead = 1);
