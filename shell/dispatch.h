// The primary-command dispatcher: command stack, command tables and aliases.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct SessionContext;
struct EditRecord;

const int PCMD_TEXT_MAX = 1023;  // longest command line accepted
const int PCMD_VERB_MAX = 31;    // longest command word a table can hold
const int ALIAS_WORD_MAX = 14;   // alias word
const int ALIAS_ACTUAL_MAX = 15; // the command word it stands for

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

// One alias of cmdAliases or profAliases.
struct AliasNode {
    SListNode link;
    char alias[15];
    char actual[17];
};

// PcmdExecute, the entry for every command line, is declared in core/services.h.
// Splits a command line and pushes its segments in front of what the stack holds.
void PcmdQueuePush(SessionContext* s, const char* text);
// Takes the head segment into s->pcmdCurrent and returns it ("" when the stack is empty).
char* PcmdQueuePop(SessionContext* s);
// Row index of the word in the table, or -1.
int PcmdTableLookup(const PcmdTableEntry* table, const char* word);
// 1 when the word is a command of the general, Edit or File List table.
int PcmdIsKnown(const char* word);

// Text "alias actual"; refuseCommands refuses an alias that is itself a command. 0, or -1.
int AliasAdd(SessionContext* s, SList* list, const char* text, int refuseCommands);
void AliasDelete(SList* list, AliasNode* node);
AliasNode* AliasFind(SList* list, const char* word);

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
// Says that a known command has no handler in this build yet.
void PcmdNotAvailable(SessionContext* s, const char* verb);
// The line-command step for an edit: the segment goes into the prefix field of the cursor line.
void PcmdLineCmdRun(SessionContext* s, EditRecord* edit, const char* text);
