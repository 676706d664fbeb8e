// TobelEdition's start-up pieces that need no message loop: its window class, the defaults of its
// display options, where the File Lists start and the first panel.
#pragma once
#include <windows.h>

#include "filelist/flistroot.h"

struct SessionContext;

// Registers the one window class "VYN".
void TeWindowClassRegister(HINSTANCE instance);
// Gives the display options TobelEdition reads their defaults where they are empty.
void TeDisplayDefaults(SessionContext* s);
// Where the lists start when ZFLIST.OPTION.STARTROOT is set: the File List panel's fields at the
// installation root, *.*, directories and files shown.
extern const FListRootForm kFListRootTe;
// The first panel when no command line was given: the edits left open last time come back with
// the sticky edits; else, under ZFLIST.OPTION.AUTOSTART, a File List over the primary option panel
// (of the start root under ZFLIST.OPTION.STARTROOT); the primary option panel when nothing else
// was shown.
void TeFirstPanelShow(SessionContext* s);
