// The Backspace style dialog (BACKSPACE): the style of the Backspace key in its field
// Backspace.Style, kept in ZBACKSPACE and the Misc option group.
#pragma once

struct SessionContext;

// The style into its field.
void BackspaceStyleFill(SessionContext* s);
// ENTER: the style stored upper-cased and the Misc option group written.
void BackspaceStyleStore(SessionContext* s);
