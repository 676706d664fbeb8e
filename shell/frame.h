// The main window's frame as the command area sees it: moving the window to its stored geometry,
// and the ESC-pending mark of the status line.
#pragma once

struct SessionContext;

// Moves the main window to the stored position and client size.
void MainWndMove(SessionContext* s);
// Sets the ESC-pending flag and shows or takes away its "[ESC]" mark in the status line.
void EscMarkShow(SessionContext* s, int on);
