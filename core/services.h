// Services that start-up and shut-down call in other parts of the system.
#pragma once
#include <cstddef>
#include <windows.h>

struct SessionContext;

// Session defaults: persistent variables, path variables, option groups, menus, defaults.
void SessionDefaults(SessionContext* s);
// Option files.
void OptFileName(const char* kind, const char* name, char* out, size_t size);
void OptKindsMigrate(SessionContext* s);
void OptDisplayWrite(SessionContext* s);
void OptMiscRead(SessionContext* s);
void OptMiscWrite(SessionContext* s);
// Window position files.
void WinPosFilePath(SessionContext* s, char* out, const char* name);
void WinPosDefault(int* x, int* y, int* width, int* height, int* maximized);
void WinPosRead(SessionContext* s, int* x, int* y, int* width, int* height, int* maximized, const char* name);
void WinPosWrite(SessionContext* s, const char* name);
// Histories.
int BufsRead(SessionContext* s, char** buffers, const char* fileName);
int BufsWrite(SessionContext* s, char** buffers, const char* fileName);
int PcmdHistoryLoad(SessionContext* s, const char* fileName);
void FileHistoryLoad(SessionContext* s);
// Commands.
int PcmdExecute(SessionContext* s, const char* commandLine);
void CmdLineParse(SessionContext* s, const char* commandLine);
void KeyboardMsgShow(SessionContext* s);
void EncryptPathRegRead(SessionContext* s);
void DlgRecoverOptionsCommit(SessionContext* s);
// Menus.
void InitMenu(SessionContext* s, HMENU popup, const char* name);
void MenuEnableByContext(SessionContext* s);
// Title and status.
void MainTitleBase(SessionContext* s);
void MainTitleUpdate(SessionContext* s, const char* text);
