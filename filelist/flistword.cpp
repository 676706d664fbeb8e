// FILELIST's operand words walked in an edition's table.
#include "filelist/flistword.h"

#include <cstring>
#include <string>

#include "core/session.h"

// Upper-cases the operand's first word, compares it with the table's rows in order and runs the
// first match; with no match the same table supplies the word list of the refusal.
void FListWordRun(SessionContext* s, const char* operand, const FListWord* words,
                  void (*say)(SessionContext* s, const char* msgId, const char* text)) {
    const char* op = operand ? operand : "";
    while (*op == ' ') ++op;
    const std::string word = StrFirstWordUpper(op);
    for (const FListWord* w = words; w->word; w++)
        if (word == w->word) return w->run(s);
    std::string taken;
    // Rows A and B, then the null word, give "A | B".
    for (const FListWord* w = words; w->word; w++) taken += std::string(taken.empty() ? "" : " | ") + w->word;
    say(s, "", ("FILELIST, invalid parameter:\n\n" + std::string(op) + "\n\nP1 = [ " + taken + " ]").c_str());
}
