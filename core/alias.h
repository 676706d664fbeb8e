// Command and file-profile aliases: the session's lists (cmdAliases, profAliases) of words that
// stand for other words.
#pragma once

#include "core/lists.h"

struct SessionContext;

const int ALIAS_WORD_MAX = 14;   // alias word
const int ALIAS_ACTUAL_MAX = 15; // the command word it stands for

// One alias of cmdAliases or profAliases.
struct AliasNode {
    SListNode link;
    char alias[15];
    char actual[17];
};

// Text "alias actual"; refuseCommands refuses an alias that is itself a command. 0, or -1.
int AliasAdd(SessionContext* s, SList* list, const char* text, int refuseCommands);
void AliasDelete(SList* list, AliasNode* node);
AliasNode* AliasFind(SList* list, const char* word);
