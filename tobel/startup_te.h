// TobelEdition's start-up pieces that need no message loop: its window class, the defaults of its
// display options and the start-up macro's command.
#pragma once
#include <windows.h>

struct SessionContext;

// Registers the one window class "VYN".
void TeWindowClassRegister(HINSTANCE instance);
// Gives the display options TobelEdition reads their defaults where they are empty.
void TeDisplayDefaults(SessionContext* s);
// The start root of the File Lists: for an install directory on a network share (two leading
// backslashes) its text up to "Program Files" (the whole text when there is none), ending with a
// backslash; otherwise its drive letter, a colon and a backslash.
void StartRootTe(SessionContext* s, char* out, int size);
