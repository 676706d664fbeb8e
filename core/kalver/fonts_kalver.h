// KalverEdition's fonts: the edit font and the fonts of the bars (made and measured by
// core/win32/fonts_win32.h).
#pragma once
#include <windows.h>

struct SessionContext;

// Makes the edit font from ZFONT.EDIT and derives every metric from it: the cell size, the row
// heights of the edit area, function-key bar and status line, and the allowed client size. Reads
// the display-code map of the font's face; gives the task-bar tabs and the progress window the
// font (and the menu buttons under ZHIGHVIZ).
void EditFontSet(SessionContext* s);
// Gives the nine menu-bar buttons the menu font.
void MenuButtonsFontSet(SessionContext* s);
