// FILELIST's operand words: each edition's words with their steps, walked by one function that
// also names the words when the operand is none of them.
#pragma once

struct SessionContext;

// One word FILELIST takes (upper case) and what it does; a table of them ends with a null word.
struct FListWord {
    const char* word;
    void (*run)(SessionContext* s);
};
// FILELIST operand: the step of the row whose word is the operand's first word (any case). Another
// word, or none, is refused through say (id ""): "FILELIST, invalid parameter:", the operand, and
// the rows' words in their order.
void FListWordRun(SessionContext* s, const char* operand, const FListWord* words,
                  void (*say)(SessionContext* s, const char* msgId, const char* text));
