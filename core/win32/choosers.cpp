// The system's choosers for both editions: GetOpenFileNameW, SHBrowseForFolderA, PrintDlgA and
// ChooseColorA, each owned by the main window.
#include "core/win32/choosers.h"

#include <windows.h>
#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/widetext.h"
#include "core/win32/fontfaces.h"
#include "core/win32/sound.h"
#include "core/win32/printer.h"

// A text of the code page in wide characters; `list` takes a run of texts each ended by a 0
// character up to a final 0 (the dialog's filters).
static std::wstring WideFromText(const char* text, bool list = false) {
    if (!text) return std::wstring();
    size_t n = strlen(text);
    if (list)
        while (text[n + 1]) n += 1 + strlen(text + n + 1);
    const int count = static_cast<int>(n + (list ? 2 : 1));
    const int w = MultiByteToWideChar(CP_ACP, 0, text, count, nullptr, 0);
    if (w <= 0) return std::wstring();
    std::wstring out(static_cast<size_t>(w), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, count, &out[0], w);
    return out;
}

int Win32OpenFileDialog(SessionContext* s, UiOpenFileRequest* r) {
    // Read in wide characters: a name the code page cannot hold would come back from the ANSI
    // dialog with a '?' in its place, which would then act as a wildcard. Such a name is refused.
    const std::wstring filters = r->filters && r->filters[0] ? WideFromText(r->filters, true) : std::wstring();
    const std::wstring initialDir = WideFromText(r->initialDir);
    const std::wstring title = WideFromText(r->title);
    std::vector<wchar_t> file(static_cast<size_t>(r->fileSize) + 1, L'\0');
    const std::wstring initial = WideFromText(r->file);
    if (initial.size() < file.size()) std::copy(initial.begin(), initial.end(), file.begin());
    wchar_t fileTitle[256] = L"";
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = s->mainWindow;
    ofn.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
    ofn.nFilterIndex = static_cast<DWORD>(r->filterIndex);
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(r->fileSize);
    ofn.lpstrFileTitle = fileTitle;
    ofn.nMaxFileTitle = sizeof fileTitle / sizeof fileTitle[0];
    ofn.lpstrInitialDir = initialDir.empty() || !initialDir[0] ? nullptr : initialDir.c_str();
    ofn.lpstrTitle = title.empty() || !title[0] ? nullptr : title.c_str();
    ofn.Flags = OFN_EXPLORER;
    if (r->readOnlyBox) ofn.Flags |= r->readOnly ? OFN_READONLY : 0;
    else ofn.Flags |= OFN_HIDEREADONLY;
    if (r->multiSelect) ofn.Flags |= OFN_ALLOWMULTISELECT;

    BOOL ok = GetOpenFileNameW(&ofn);
    if (!ok) {
        // Cancelled, or the names chosen do not fit the buffer: the latter is said.
        if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL)
            MsgShowF(s, "", "The names of the files chosen exceed %d characters: choose fewer files.",
                     r->fileSize);
        return 0;
    }
    r->filterIndex = static_cast<int>(ofn.nFilterIndex);
    if (r->readOnlyBox) r->readOnly = (ofn.Flags & OFN_READONLY) ? 1 : 0;
    if (WideNamesTake(s, file.data(), r->file, r->fileSize) != 0) return 0;
    if (fileTitle[0]) return 1;
    return r->file[0] ? 2 : 0;
}

int Win32FolderBrowse(SessionContext* s, const char* title, char* out, int size) {
    BROWSEINFOA bi = {};
    char display[MAX_PATH] = "";
    bi.hwndOwner = s->mainWindow;
    bi.pszDisplayName = display;
    bi.lpszTitle = title;
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    LPITEMIDLIST item = SHBrowseForFolderA(&bi);
    if (!item) return 0;
    char path[MAX_PATH] = "";
    BOOL ok = SHGetPathFromIDListA(item, path);
    ILFree(item);
    if (!ok || !path[0] || static_cast<int>(strlen(path)) >= size) return 0;
    memcpy(out, path, strlen(path) + 1);
    return 1;
}

int Win32PaletteChoose(SessionContext* s, uint32_t colors[16]) {
    COLORREF custom[16];
    for (int i = 0; i < 16; i++) custom[i] = colors[i];
    CHOOSECOLORA cc = {};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = s->mainWindow;
    cc.rgbResult = custom[0];
    cc.lpCustColors = custom;
    cc.Flags = CC_FULLOPEN;
    if (!ChooseColorA(&cc)) return 0;
    for (int i = 0; i < 16; i++) colors[i] = custom[i];
    return 1;
}

static void PrinterRelease(Win32Printer* p) {
    if (!p) return;
    if (p->pd.hDC) DeleteDC(p->pd.hDC);
    if (p->pd.hDevMode) GlobalFree(p->pd.hDevMode);
    if (p->pd.hDevNames) GlobalFree(p->pd.hDevNames);
    MemFree(p);
}

void* Win32PrinterChoose(SessionContext* s, void* previous) {
    Win32Printer* p = static_cast<Win32Printer*>(previous);
    if (!p) {
        p = MemNew<Win32Printer>();
        p->pd.lStructSize = sizeof p->pd;
        p->pd.hwndOwner = s->mainWindow;
        p->pd.hInstance = s->instance;
        p->pd.Flags = PD_HIDEPRINTTOFILE | PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
        p->pd.nCopies = 1;
    } else if (p->pd.hDC) {
        // A new device context comes with the new choice.
        DeleteDC(p->pd.hDC);
        p->pd.hDC = nullptr;
    }
    if (!PrintDlgA(&p->pd)) {
        // Cancel says nothing; a missing printer the dialog has already reported itself.
        const DWORD err = CommDlgExtendedError();
        if (err != 0 && err != PDERR_NODEFAULTPRN)
            MsgShowF(s, "", "No printer can be used, can not print.\n\nPrint dialog error %lu.", err);
        PrinterRelease(p);
        return nullptr;
    }
    return p;
}

void UiInstallWin32Choosers() {
    g_ui.openFileDialog = Win32OpenFileDialog;
    g_ui.folderBrowse = Win32FolderBrowse;
    g_ui.printerChoose = Win32PrinterChoose;
    g_ui.paletteChoose = Win32PaletteChoose;
    g_ui.fixedFontFaces = Win32FixedFontFaces;
    g_ui.fullScreenWidth = Win32FullScreenWidth;
    g_ui.beep = Win32Beep;
}
