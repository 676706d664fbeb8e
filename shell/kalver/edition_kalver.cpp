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
    nullptr, 0, nullptr, 0,          // no option rows of its own
    nullptr, nullptr,                // the shared DATALINE and TAGFIND launch
    nullptr, nullptr, 0, nullptr, 0, nullptr,  // ZDECRYPTMODE, no rows or profile rows of its own
    ".Labels",                       // labels side file
    0,                               // line-command conflicts by verb and pending kind
    0,                               // MU/MUU refused
    0,                               // key selections of lines take both ends
    0,                               // key selections take the lines behind a marker, stop at special lines
    0,                               // case changes of whole lines take the whole lines
    nullptr,                         // selection commands without a selection
    "SXCLUDE operates on whole lines only",
    "BROWSE05",                      // a cut refused in Browse
};
