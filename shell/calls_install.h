// Fills the table of upward calls (core/calls.h) with the real functions of the higher layers.
#pragma once

// Called first thing by each program, and by the tests' session fixture.
void SessionCallsInstall();
