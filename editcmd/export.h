// EXPORT: the selected lines written to another file in the edit's record format; CREATE and
// REPLACE, which export a C/CC or M/MM block through it.
#pragma once
struct EditRecord;

// EXPORT with its tail: [IFEXISTABORT | IFEXISTOVERWRITE | IFEXISTPROMPT] [APPEND] name. Returns
// -1 when it ended on a bad tail, a refused or failed target, else 0 (also when nothing was
// selected). An existing target is replaced only by a complete new file.
int EditExportCmd(EditRecord* e, const char* tail);
// CREATE name / REPLACE name: export the complete CC or MM block (an MM block is then removed), or
// wait for one. Return the export's result, or -1 while waiting.
int EditCreateCmd(EditRecord* e, const char* tail);
int EditReplaceCmd(EditRecord* e, const char* tail);
// Exports the pending CC or MM block with the export parameters (the IFEXIST word and the name),
// or keeps them and waits for a block (TASK100).
int EditCreateReplace(EditRecord* e, const char* exportParms);
