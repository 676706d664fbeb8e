// KalverEdition's edition record, installed first thing in WinMain.
#include "shell/kalver/edition_kalver.h"

// Named fields: what is left out is null or 0, the shared behaviour.
const EditionRecord kEditionKalver = {
    .optionsEnvVar = "VYNKEZELLRW",
    .optionsFolder = "Kalver",                      // Vyn-Options\Kalver
    .programName = "KalverEdition",
    .editionWord = "Kalver",                        // EDITION answer
    .titleWord = "Kalver Edition",                  // caption while nothing is open
    .earlierVersionDir = "\\VYNTE\\V70\\Kalver\\System\\",
    .optionWriteFailed = "Unable to write option file:\n%s",
    .fontContexts = "EDIT|DIALOG|PRINT",         // the edit windows' first
    .fontSetUsageId = "",                           // FONTSET's messages without ids
    .fontSetContextId = "",
    .labelsSideSuffix = ".Labels",
    .sxcludeLinesOnly = "SXCLUDE operates on whole lines only",
    .cutBrowseId = "BROWSE05",                      // a cut refused in Browse
    .altF4Closes = 1,
};
