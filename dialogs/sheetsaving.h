// The property sheets whose every change is stored as it is applied, each holding its record from
// the start: a print style's (PRINTSTYLE) and a file profile's by record format. The edition shows
// the sheet once it is made.
#pragma once

struct DialogDialect;
struct PrnStyleRecord;
struct PropSheet;
struct SessionContext;

// The PRINTSTYLE sheet of the style, over a copy of the record that it holds, each value applied
// saved at once (PrnStylePropertySet): the sheet, or null when it could not be made (after its
// message).
PropSheet* PrnStyleSheetSaving(SessionContext* s, PrnStyleRecord* rec);
// The sheet (named sheetName) of the profile in editing for the record format (letter F, R or V),
// which holds the profile from then on (freed with it, and another can be taken into editing),
// each value applied written at once, none while an open edit uses the profile
// (FileProfilePropertySet): the sheet, or null after the dialect's message when no profile is in
// editing, or when a row was refused (the profile then dropped).
PropSheet* FileProfileSheetSaving(SessionContext* s, const DialogDialect& d, char letter, const char* sheetName);
