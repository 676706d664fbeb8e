// Display codes: the characters a font face shows in place of codes it cannot draw.
#pragma once

struct SessionContext;

// Option group DisplayCodes.<name without blanks>: the display-code map of a font face (256
// entries, 0 = none). Lines "code shown" in decimal; a line whose numbers lie outside 0..255 is
// reported and left out.
void OptDisplayCodesRead(SessionContext* s, const char* name, unsigned char* map);
// Reads the map of a font face into the session and turns it on when any entry is set (cleared
// and off otherwise).
void DisplayCodeMapLoad(SessionContext* s, const char* face);
// Writes "%03d %03d" for each code whose entry is not 0. 0, or -1 after the message.
int OptDisplayCodesWrite(SessionContext* s, const char* name, const unsigned char* map);
