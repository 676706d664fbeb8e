// TobelEdition's filling of its lowest room's upcall table (tobel/core/calls_te.h).
#pragma once

// Fills g_teCalls with the panels, dialogs and window procedure of the rooms above the screen.
void TeCallsInstall();
