// Colour scheme files (VynClrScheme.<name>.txt along ZPATH.COLORIZATION). This build does not read
// or write them yet: the panel keeps the built-in scheme 3270BLUE, and a start-up that asks for
// another scheme says so.
#pragma once

struct SessionContext;

// Makes the named scheme current: 0, or -1 when it cannot be read (here always, with a message
// naming the scheme unless it is the built-in one, which the caller sets up itself).
int ClrSchemeRead(SessionContext* s, const char* name);
// Writes the current scheme under the name in ZCOLORSCHEME: 0, or -1 when it cannot be written
// (here always).
int ClrSchemeWrite(SessionContext* s);
