// Command lines that carry a key: they never go into the command history, which is kept on disk.
#include "core/cmdsecret.h"

#include <cstring>
#include <string>

#include "core/alias.h"
#include "core/session.h"

static int IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// "KEY", as a word of its own, followed by blanks and '='.
static int HoldsKeyOperand(const std::string& upper) {
    for (size_t at = upper.find("KEY"); at != std::string::npos; at = upper.find("KEY", at + 1)) {
        if (at > 0 && IsWordChar(upper[at - 1])) continue;
        size_t p = at + 3;
        while (p < upper.size() && upper[p] == ' ') p++;
        if (p < upper.size() && upper[p] == '=') return 1;
    }
    return 0;
}

// The cipher verbs of both editions, whose operands hold a key (the file ciphers take "KEY value"
// as well as "KEY=value").
static int IsCipherVerb(const std::string& verb) {
    static const char* const kCipherVerbs[] = {"ENCRYPT",  "ENCRYPT4", "ENCRYPTSTRING", "DECRYPT",
                                               "DECRYPT2", "DECRYPT3", "DECRYPT4",      "DECRYPTSTRING"};
    for (const char* v : kCipherVerbs)
        if (verb == v) return 1;
    return 0;
}

int PcmdLineHoldsKey(SessionContext* s, const char* commandLine) {
    if (!commandLine) return 0;
    std::string upper = StrUpperCopy(commandLine);
    if (HoldsKeyOperand(upper)) return 1;
    // Each segment's verb (segments are split at ';' outside quotes, as the dispatcher splits them).
    size_t i = 0;
    while (i < upper.size()) {
        while (i < upper.size() && (upper[i] == ' ' || upper[i] == ';' || upper[i] == '&')) i++;
        size_t start = i;
        while (i < upper.size() && upper[i] != ' ' && upper[i] != ';') i++;
        std::string verb = upper.substr(start, i - start);
        if (IsCipherVerb(verb)) return 1;
        if (s && verb.size() < 64) {
            AliasNode* a = AliasFind(&s->cmdAliases, verb.c_str());
            if (a) {
                std::string actual = StrUpperCopy(a->actual);
                if (IsCipherVerb(actual)) return 1;
            }
        }
        // To the end of the segment.
        while (i < upper.size() && upper[i] != ';') {
            if (upper[i] == '"' || upper[i] == '\'') {
                char q = upper[i++];
                while (i < upper.size() && upper[i] != q) i++;
            }
            if (i < upper.size()) i++;
        }
    }
    return 0;
}
