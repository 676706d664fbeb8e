// TobelEdition's filling of the seam (core/ui.h): the main window, the command field on the panel,
// the message row as the status line.
#pragma once

void UiInstallTobel();
