// Colour scheme files: VynClrScheme.<name>.txt (the name lower-cased) found along
// ZPATH.COLORIZATION and written into its first directory. A scheme is the session's 16 palette
// colours and the 28 screen elements' palette pairs; ZCOLORSCHEME names the current one.
#pragma once

struct SessionContext;

// Lines of a scheme file as the writer makes them: the name, 16 palette lines, 28 element lines.
const int CLRSCHEME_LINES = 45;

// Makes the named scheme current: ZCOLORSCHEME takes the name (the Misc options are written), the
// file's palette and element lines replace what they name (the rest stays), pairs checked, then
// repaired (ClrSchemePairsFix). 0, or -1 after DLGCLRLIST45 when the file cannot be opened
// (nothing changes). A palette line whose red, green or blue lies outside 0..255 is refused: the
// entry keeps its colour and one message names the scheme and the entries refused.
int ClrSchemeRead(SessionContext* s, const char* name);
// 1 when a file of the named scheme is found along ZPATH.COLORIZATION.
int ClrSchemeExists(SessionContext* s, const char* name);
// Writes the current scheme under the name in ZCOLORSCHEME, in the writer's 45 lines ended by a
// line feed, replacing a file of that name in the first directory of the colorization path (the
// earlier file stays when the new one cannot be completed). 0, or -1 after DLGCLRLIST50.
int ClrSchemeWrite(SessionContext* s);
// Repairs the elements (VoidArea excepted) whose foreground equals their background: each gets
// 0,3; one message names the scheme and the last element repaired.
void ClrSchemePairsFix(SessionContext* s);
