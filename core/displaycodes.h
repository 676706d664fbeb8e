// Display codes: the characters a font face shows in place of codes it cannot draw.
#pragma once

struct SessionContext;

// Option group DisplayCodes.<name>: the display-code map of a font face (256 entries, 0 = none).
void OptDisplayCodesRead(SessionContext* s, const char* name, unsigned char* map);
