// KalverEdition's edition record, installed first thing in WinMain.
#include "shell/kalver/edition_kalver.h"

const EditionRecord kEditionKalver = {
    "VYNKEZELLRW",                   // options variable
    "Kalver",                        // Vyn-Options\Kalver
    "KalverEdition",                 // program name
    "Kalver",                        // EDITION answer
    "Kalver Edition",                // caption while nothing is open
    "\\VYNTE\\V70\\Kalver\\System\\",  // earlier version's options under ProgramData
    "Unable to write option file:\n%s",  // an option file that cannot be written
    "EDIT|DIALOG|PRINT",             // font contexts, the edit windows' first
    "",                              // FONTSET's messages without ids
    "",
};
