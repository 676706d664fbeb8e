// The primary-command dispatcher: command stack, command tables and aliases.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct SessionContext;
struct EditRecord;

const int PCMD_TEXT_MAX = 1023;  // longest command line accepted
const int PCMD_VERB_MAX = 31;    // longest command word a table can hold

// One row of a command table; a table ends with a row whose word is "".
struct PcmdTableEntry {
    const char* word;  // upper case
    uint32_t code;     // passed to the switch
    uint32_t listed;   // 1 = HELP lists the command
};

extern const PcmdTableEntry EditCmdTable[];
extern const PcmdTableEntry FListCmdTable[];
extern const PcmdTableEntry GeneralCmdTable[];

// One segment waiting on the command stack.
struct PcmdQueueNode {
    DListNode link;
    char text[1024];
};

// The entry for every command line, from any source: runs its segments in order. Returns 0.
int PcmdExecute(SessionContext* s, const char* commandLine);

// One context of a router: the table searched before the general one and the switch its rows go
// to. With lineCmds set, a segment beginning with ':' or '.' goes to the cursor line of edit (a
// message when edit is null) instead of any table.
struct PcmdContext {
    const PcmdTableEntry* table;  // null: the general table only
    void (*run)(SessionContext* s, const char* verb, const char* params, uint32_t code);
    int32_t lineCmds;
    EditRecord* edit;
};
// How an edition routes its command lines: the context of what is on top, the general table and
// its switch, and a step for segments that reach no table (null when there is none).
struct PcmdRouter {
    PcmdContext (*context)(SessionContext* s);
    const PcmdTableEntry* general;
    void (*generalRun)(SessionContext* s, const char* verb, const char* params, uint32_t code);
    // Runs before the alias and the tables; returns 1 when it took the segment (verb upper case).
    int (*before)(SessionContext* s, const char* verb);
    // The edition's message display, and the id it shows "Not in EDIT, command ignored." with.
    void (*message)(SessionContext* s, const char* msgId, const char* text);
    const char* noEditMsgId;
};
// The dispatcher's loop with the router's contexts and tables: pops the segments, upper-cases the
// verb, applies the aliases and hands each segment to its switch; a verb no table holds runs as a
// macro on an empty command stack. Returns 0.
int PcmdRoute(SessionContext* s, const char* commandLine, const PcmdRouter& router);
// Splits a command line and pushes its segments in front of what the stack holds.
void PcmdQueuePush(SessionContext* s, const char* text);
// Takes the head segment into s->pcmdCurrent and returns it ("" when the stack is empty).
char* PcmdQueuePop(SessionContext* s);
// Row index of the word in the table, or -1.
int PcmdTableLookup(const PcmdTableEntry* table, const char* word);
// The code the table gives the word, or 0 when the table does not hold it: how an edition whose
// table names a shared command in its own codes reaches the shared switch, by the word alone.
uint32_t PcmdCodeOf(const PcmdTableEntry* table, const char* word);
// The word of the first row with the code ("" when none has it).
const char* PcmdWordOf(const PcmdTableEntry* table, uint32_t code);
// 1 when the word is a command of the general, Edit or File List table.
int PcmdIsKnown(const char* word);

// The switches the dispatcher hands commands to. The table holds the real switches; a test may
// put recording functions in their place.
struct PcmdSwitches {
    void (*edit)(SessionContext* s, const char* verb, const char* params, uint32_t code);
    void (*flist)(SessionContext* s, const char* params, uint32_t code);
    void (*general)(SessionContext* s, const char* verb, const char* params, uint32_t code);
    int (*macro)(SessionContext* s, const char* text);
    // A ':' or '.' segment for the cursor line of the edit record given.
    void (*lineCmd)(SessionContext* s, EditRecord* edit, const char* text);
};
extern PcmdSwitches g_pcmdSwitches;
// Puts the real switches back in the table.
void PcmdSwitchesReset();

// The general switch (the codes of shell/generalcmdcodes.h).
void GeneralPcmdSwitch(SessionContext* s, const char* verb, const char* params, uint32_t code);
// The line-command step for an edit: the segment goes into the prefix field of the cursor line.
void PcmdLineCmdRun(SessionContext* s, EditRecord* edit, const char* text);
// Runs one segment as a macro on an empty command stack; the stack in force is set aside and put
// back afterwards, so the macro's own commands cannot take the rest of the outer line.
void PcmdMacroRun(SessionContext* s, const char* text);
