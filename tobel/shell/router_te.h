// TobelEdition's command router: every command text of this edition runs through PcmdExecuteTe,
// which routes each segment by the kind of the panel on top (dialog, edit, File List, general),
// recognises the '=' jumps and runs unknown verbs as macros; the edit context's words run the
// shared Edit command of that word.
#pragma once

struct SessionContext;

// TobelEdition's entry for every command text (the edition's router, g_calls.pcmdExecute): the
// context of the panel on top is "dialog" (DialogCmdTable), "task" (the edit table, with ':' and
// '.' segments for the cursor line of its edit) or "filelist" (FListCmdTableTe); any other kind and
// an empty stack give the general table only. Returns 0.
int PcmdExecuteTe(SessionContext* s, const char* text);
