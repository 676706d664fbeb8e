// KalverEdition's fonts: the edit font made from ZFONT.EDIT, and the fonts of the bars.
#include "core/kalver/fonts_kalver.h"

#include "core/kalver/kwindows.h"
#include "core/fonts.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/win32/fonts_win32.h"

// The edit font goes to the edit areas' metrics, the task-bar tabs and the progress window, and
// under ZHIGHVIZ to the menu buttons.
static void EditFontApply(SessionContext* s, HFONT font, const char* face, int charWidth, int cellHeight) {
    s->editFont = font;
    EditFontMetricsSet(s, face, charWidth, cellHeight);
    if (VarIsTrue(s, "ZHIGHVIZ")) g_kalver.menuFont = font;

    for (HWND tab : g_kalver.taskTabs)
        if (tab) SendMessageA(tab, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    g_kalver.progressFont = font;
}

void EditFontSet(SessionContext* s) {
    static const TextFontForm form = {"ZFONT.EDIT", "Unable to set edit font, '%s,%s,%s', using default font.",
                                      EditFontApply};
    TextFontSet(s, form);
}

void MenuButtonsFontSet(SessionContext* s) {
    for (HWND b : g_kalver.menuButtons)
        if (b) SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(g_kalver.menuFont), TRUE);
}
