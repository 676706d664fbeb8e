// The General Options dialog of a panel screen (GENOPT): the settings of the General option group
// with the scroll speed, the insert key's, the list line commands' and the recent files' sort
// among them, each in its field GenOpt.<setting>.
#pragma once

struct SessionContext;

// The settings into their fields (as GenOptFieldsFill does).
void GenOptFill(SessionContext* s);
// ENTER: each field back into its setting and the General option group rewritten, changed or not.
void GenOptStore(SessionContext* s);
