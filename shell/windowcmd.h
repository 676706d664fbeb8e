// The WINDOW command: places and sizes the main window by presets or a saved position.
#pragma once

struct SessionContext;

// WINDOW NAME n | NORMAL | CASCADE | VSIZE v HSIZE h VPOS p HPOS p COLS c ROWS r. Every change
// is saved as the position "Current".
void WindowCmd(SessionContext* s, const char* params);
