// The RUNTIME string functions. Every text they build holds at most 1023 characters; a first
// argument that is stored into or changed in place must be a variable operand.
#include "macro/rtstring.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/datetime.h"
#include "macro/macroexec.h"
#include "macro/macrovar.h"

// Builds, compares, searches and edits texts for macros. Functions that change a text resolve the
// variable first through Target, then fetch the other arguments, and store only when every check
// has passed, so a refused call leaves the old value. The rest work on fetched texts and answer
// through RtAnswer. Columns count from 1 and become offsets by subtracting 1, which leaves 0 free
// to mean not found. Sibling functions share one worker, such as PutAt, Parse or Strip, that a
// flag steers.
static const size_t kMax = 1023;
static const char* kNotVar = "RUNTIME: parm1 must be a variable";
static const char* kUnresolved = "RUNTIME: parm1, unable to resolve var reference";

// These tests compare ASCII ranges instead of asking the C library, so the locale has no influence
// and accented letters do not count as letters.
static bool IsAlpha(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
static bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
static bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
static bool IsAlnum(unsigned char c) { return IsAlpha(c) || IsDigit(c); }

// Checks the argument count: false after the message.
static bool Count(MacroRecord* r, MacroStmt* call, int n, const char* message) {
    // The count must match exactly; StrCompose, whose list is open-ended, does its own test.
    if (RtArgCount(call) == n) return true;
    RtError(r, call, message);
    return false;
}

// The variable of the first argument, which is stored into or changed in place.
static MacroVar* Target(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    return RtVarArg(r, frame, call, 0, kNotVar, kUnresolved);
}

// Brings a comparison down to -1, 0 or 1, because strcmp and strncmp promise only the sign of
// their result.
static const char* Sign(int c) { return RtAnswer(c < 0 ? "-1" : c > 0 ? "1" : "0"); }

const char* StrCat(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=target-string, P2=catenate-string")) return nullptr;
    MacroVar* v = Target(r, frame, call);
    if (!v) return nullptr;
    std::string add = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    // The target is read after the second argument was evaluated and copied, so a variable can be
    // appended to itself: AB becomes ABAB.
    std::string text = MacroVarText(v);
    // Too long a result is refused as a whole; the target is neither cut nor partly extended.
    if (text.size() + add.size() > kMax) {
        RtError(r, call, "RUNTIME: catenated strings would overflow buffer");
        return nullptr;
    }
    MacroVarSetText(v, (text + add).c_str());
    return nullptr;
}

const char* StrCenter(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 3, "RUNTIME: three parameters required, P1=string-to-center, P2=pad-string, P3=length"))
        return nullptr;
    MacroVar* v = Target(r, frame, call);
    if (!v) return nullptr;
    std::string pad = RtText(r, frame, call, 1);
    std::string length = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    // Exactly one character is needed, so an empty pad is refused by the same test.
    if (pad.size() != 1) {
        RtError(r, call, "RUNTIME: CENTER pad string too long.");
        return nullptr;
    }
    int32_t l = RtNumber(length.c_str());
    if (l > (int32_t)kMax) l = (int32_t)kMax;
    std::string text = MacroVarText(v);
    // A text that already fills the length is left alone, not cut. The comparison is signed, so a
    // zero or negative length ends here too instead of turning into a huge size.
    if ((int32_t)text.size() >= l) return nullptr;
    size_t free = (size_t)l - text.size();
    // The odd pad character goes to the right: AB centred in 5 with * has 3 to fill and becomes
    // *AB**.
    std::string out = std::string(free / 2, pad[0]) + text + std::string(free - free / 2, pad[0]);
    MacroVarSetText(v, out.c_str());
    return nullptr;
}

const char* StrCmp(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    // A wrong argument count answers 1, which a macro reads as unequal.
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=string1, P2=string2")) return RtAnswer("1");
    std::string a = RtText(r, frame, call, 0), b = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    return Sign(strcmp(a.c_str(), b.c_str()));
}

const char* StrNCmp(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 3, "RUNTIME: three parameters required, P1=string1, P2=string2, P3=count")) return RtAnswer("1");
    std::string a = RtText(r, frame, call, 0), b = RtText(r, frame, call, 1), n = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    // A count of 0 makes any two texts equal, and a negative one compares them in full: ABC and
    // ABD give 0 for a count of 2, and -1 for 3 or for -1.
    int32_t count = RtNumber(n.c_str());
    if (count == 0) return RtAnswer("0");
    if (count < 0) return Sign(strcmp(a.c_str(), b.c_str()));
    return Sign(strncmp(a.c_str(), b.c_str(), (size_t)count));
}

// Joins its arguments in order, two or more. When the next part would take the text past 1023
// characters, the error is raised and the parts joined so far are still answered.
const char* StrCompose(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    int n = RtArgCount(call);
    if (n < 2) {
        RtError(r, call, "RUNTIME: two or more parameters required, P1=string, P2=string [, P3...]");
        return nullptr;
    }
    std::string out;
    for (int i = 0; i < n; i++) {
        // The largest size_t is passed as the limit, so that the test below sees the real length
        // of the part.
        std::string part = RtText(r, frame, call, i, (size_t)-1);
        if (r->errorCode) return nullptr;
        if (out.size() + part.size() > kMax) {
            RtError(r, call, "RUNTIME: composed string exceeds max buffer size");
            return RtAnswer(out);
        }
        out += part;
    }
    return RtAnswer(out);
}

const char* StrCpy(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=target-string, P2=copy-string")) return nullptr;
    MacroVar* v = Target(r, frame, call);
    if (!v) return nullptr;
    std::string text = RtText(r, frame, call, 1);
    // An empty copy string empties the target.
    if (!r->errorCode) MacroVarSetText(v, text.c_str());
    return nullptr;
}

const char* StrNCpy(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 3, "RUNTIME: three parameters required, P1=target-string, P2=copy-string, P3=max-copy-length"))
        return nullptr;
    MacroVar* v = Target(r, frame, call);
    if (!v) return nullptr;
    std::string text = RtText(r, frame, call, 1), n = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    int32_t count = RtNumber(n.c_str());
    if (count < 0) count = 0;  // a negative count copies nothing
    // ABCDE with a count of 3 stores ABC. A count past the end stores the whole text, without the
    // padding strncpy would add, and a count of 0 empties the target.
    if ((size_t)count < text.size()) text.resize((size_t)count);
    MacroVarSetText(v, text.c_str());
    return nullptr;
}

const char* StrDelSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 3, "RUNTIME: three parameters required, P1=string, P2=start-col, P3=length")) return nullptr;
    MacroVar* v = Target(r, frame, call);
    if (!v) return nullptr;
    std::string a = RtText(r, frame, call, 1), b = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    int32_t start = RtNumber(a.c_str()), length = RtNumber(b.c_str());
    if (start <= 0) {
        RtError(r, call, "RUNTIME: parm2, delete column is less or equal 0");
        return nullptr;
    }
    if (length < 0) length = 0;  // a negative length deletes nothing
    size_t have = strlen(MacroVarText(v));
    // The sum is taken in 64 bits, so a large start and length cannot wrap. The test also covers a
    // variable with no value: its length counts as 0, so a deletion of one character or more is
    // refused before v->value is used.
    if ((int64_t)start - 1 + length > (int64_t)have) {
        RtError(r, call, "RUNTIME: parm2, parm3, delete column plus delete length exceeds string length");
        return nullptr;
    }
    if (length == 0) return nullptr;
    char* p = v->value + start - 1;
    // The two ranges may overlap, hence memmove, and the + 1 brings the terminator along. For
    // ABCDE with start 2 and length 3, the two bytes of E and its terminator move to offset 1,
    // leaving AE.
    memmove(p, p + length, have - (size_t)(start - 1) - (size_t)length + 1);
    return nullptr;
}

// Searches from the start column on and answers the column of the first match, counted from the
// start of the whole text: BC in ABCABC from column 3 gives 5.
const char* StrFindSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 3, "RUNTIME: three parameters required, P1=source-string, P2=find-string, P3=start-col"))
        return RtAnswer("0");
    std::string src = RtText(r, frame, call, 0), find = RtText(r, frame, call, 1), col = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    if (find.empty()) {
        RtError(r, call, "RUNTIME: parm2, string is null");
        return RtAnswer("0");
    }
    int32_t start = RtNumber(col.c_str());
    if (start <= 0) {
        RtError(r, call, "RUNTIME: parm2, start column is less or equal 0");
        return RtAnswer("0");
    }
    // When the find string no longer fits between the start column and the end, the answer is 0
    // and not an error, even for a column far past the end.
    if ((size_t)start - 1 + find.size() > src.size()) return RtAnswer("0");
    size_t at = src.find(find, (size_t)start - 1);
    return RtAnswer(at == std::string::npos ? "0" : std::to_string(at + 1));
}

const char* StrFindLast(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=source-string, P2=find-string")) return RtAnswer("0");
    std::string src = RtText(r, frame, call, 0), find = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    if (find.empty()) {
        RtError(r, call, "RUNTIME: parm2, string is null");
        return RtAnswer("0");
    }
    // The search runs from the end, so BC in ABCABC gives 5. A find string longer than the source
    // simply gives 0.
    size_t at = src.rfind(find);
    return RtAnswer(at == std::string::npos ? "0" : std::to_string(at + 1));
}

const char* StrGenStr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=pattern-string, P2=target-length")) return nullptr;
    std::string pattern = RtText(r, frame, call, 0), n = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    int32_t length = RtNumber(n.c_str());
    if (pattern.empty() || length == 0) {
        RtError(r, call, "RUNTIME: StrGenStr null pattern string or target length 0");
        return nullptr;
    }
    // A negative length answers the empty text, while a length of 0 was refused as an error above.
    if (length < 0) return RtAnswer("");
    if (length > (int32_t)kMax) length = (int32_t)kMax;  // a longer text is cut to the buffer
    // The index wraps round the pattern, which may stop part way: AB to length 5 gives ABABA.
    std::string out;
    while (out.size() < (size_t)length) out += pattern[out.size() % pattern.size()];
    return RtAnswer(out);
}

const char* StrGetSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 3, "RUNTIME: three parameters required, P1=source-string, P2=start-col, P3=length"))
        return nullptr;
    std::string src = RtText(r, frame, call, 0), a = RtText(r, frame, call, 1), b = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    int32_t start = RtNumber(a.c_str()), count = RtNumber(b.c_str());
    if (start <= 0) {
        RtError(r, call, "RUNTIME: parm2, start column is less or equal 0");
        return nullptr;
    }
    if (count <= 0) {
        RtError(r, call, "RUNTIME: parm3, count is less or equal 0");
        return nullptr;
    }
    // Both numbers are at least 1 here, and the 64-bit sum cannot wrap. ABCDE with start 4 and
    // count 2 gives DE; a count of 3 is an error, not a shorter answer.
    if ((int64_t)start - 1 + count > (int64_t)src.size()) {
        RtError(r, call, "RUNTIME: parm2, parm3, start column plus count exceeds string length");
        return nullptr;
    }
    return RtAnswer(src.substr((size_t)start - 1, (size_t)count));
}

// STRINSSUBSTR and STROVLSUBSTR: the text put in at a column of the target, inserted or laid over.
static const char* PutAt(MacroRecord* r, MacroFunction* frame, MacroStmt* call, bool insert) {
    // One word fits the usage line and the messages to the function that was called.
    const char* word = insert ? "insert" : "overlay";
    std::string usage = std::string("RUNTIME: three parameters required, P1=target-string, P2=") + word +
                        "-string, P3=" + word + "-column";
    if (!Count(r, call, 3, usage.c_str())) return nullptr;
    MacroVar* v = Target(r, frame, call);
    if (!v) return nullptr;
    std::string put = RtText(r, frame, call, 1), c = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    std::string text = MacroVarText(v);
    int32_t col = RtNumber(c.c_str());
    std::string message;
    // The first test that fails picks the message. Their order matters: the column is known to be
    // positive before it is cast to size_t. A column one past the end is allowed and appends the
    // text.
    if (put.empty())
        message = "RUNTIME: parm2, string is null";
    else if (col <= 0)
        message = std::string("RUNTIME: parm3, ") + word + " column is less or equal 0";
    else if ((size_t)col > text.size() + 1)
        message = std::string("RUNTIME: parm3, ") + word + " column greater than base string length";
    else if (insert ? text.size() + put.size() > kMax : (size_t)col + put.size() > kMax)
        message = insert ? "RUNTIME: parm2, parm3, base string length plus insert length exceeds maximum buffer size"
                         : "RUNTIME: parm2, parm3, overlay column plus overlay length exceeds maximum buffer size";
    if (!message.empty()) {
        RtError(r, call, message.c_str());
        return nullptr;
    }
    size_t at = (size_t)col - 1;
    // With ABCDE, the text XY and column 2, inserting gives AXYBCDE and overlaying gives AXYDE. An
    // overlay may run past the end and lengthen the text: at column 5 it gives ABCDXY.
    std::string out = insert ? text.substr(0, at) + put + text.substr(at)
                             : text.substr(0, at) + put + (at + put.size() < text.size() ? text.substr(at + put.size()) : "");
    MacroVarSetText(v, out.c_str());
    return nullptr;
}

const char* StrInsSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return PutAt(r, frame, call, true); }
const char* StrOvlSubstr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return PutAt(r, frame, call, false); }

// The STRIS* tests: "TRUE" when the text is not empty and every character passes.
static const char* IsEvery(MacroRecord* r, MacroFunction* frame, MacroStmt* call, bool (*test)(unsigned char)) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=string")) return RtAnswer("FALSE");
    std::string text = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    // Starting from this test makes the empty text FALSE, which the loop alone would let through
    // as TRUE.
    bool all = !text.empty();
    for (unsigned char c : text) all = all && test(c);
    return RtAnswer(all ? "TRUE" : "FALSE");
}

const char* StrIsAlnum(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return IsEvery(r, frame, call, IsAlnum); }
const char* StrIsAlpha(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return IsEvery(r, frame, call, IsAlpha); }
const char* StrIsDigit(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return IsEvery(r, frame, call, IsDigit); }
const char* StrIsLower(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return IsEvery(r, frame, call, IsLower); }
const char* StrIsUpper(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return IsEvery(r, frame, call, IsUpper); }

const char* StrIsInSet(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=check-string, P2=set-string")) return RtAnswer("FALSE");
    std::string check = RtText(r, frame, call, 0), set = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    // The check text must occur in the set text as one unbroken run: BC is found in ABCD, CB is
    // not.
    bool in = !check.empty() && !set.empty() && set.find(check) != std::string::npos;
    return RtAnswer(in ? "TRUE" : "FALSE");
}

const char* StrLen(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=string")) return nullptr;
    // The length is counted on the operand's value itself, not on a copy fetched by RtText; a null
    // value counts as 0.
    const char* v = MacroOperandValue(r, frame, RtArg(call, 0));
    if (r->errorCode) return nullptr;
    return RtAnswer(std::to_string(v ? strlen(v) : 0));
}

// The in-place functions: the first argument's own value, changed where it is.
static char* InPlace(MacroRecord* r, MacroFunction* frame, MacroStmt* call, size_t* length) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=string")) return nullptr;
    MacroVar* v = Target(r, frame, call);
    // Null stands both for an error and for a variable that has no value yet, so the callers just
    // do nothing. The length then keeps the 0 they gave it.
    if (!v || !v->value) return nullptr;
    *length = strlen(v->value);
    // This is the variable's own buffer: callers may change characters but must keep the length,
    // as nothing here can grow it.
    return v->value;
}

const char* StrLwr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    size_t n = 0;
    char* p = InPlace(r, frame, call, &n);
    // The loop condition tests p, so a null from InPlace skips the loop without a separate check.
    for (size_t i = 0; p && i < n; i++)
        if (IsUpper((unsigned char)p[i])) p[i] = (char)(p[i] - 'A' + 'a');
    return nullptr;
}

// Only a to z change; digits, signs and accented letters stay as they are, and so does the length.
const char* StrUpr(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    size_t n = 0;
    char* p = InPlace(r, frame, call, &n);
    for (size_t i = 0; p && i < n; i++)
        if (IsLower((unsigned char)p[i])) p[i] = (char)(p[i] - 'a' + 'A');
    return nullptr;
}

const char* StrRev(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    size_t n = 0;
    char* p = InPlace(r, frame, call, &n);
    // Characters are swapped from both ends towards the middle. ABC needs one swap to become CBA,
    // its middle staying put, and for an empty text n / 2 is 0, so n - 1 is not computed.
    for (size_t i = 0; p && i < n / 2; i++) std::swap(p[i], p[n - 1 - i]);
    return nullptr;
}

const char* StrTranspose(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    size_t n = 0;
    char* p = InPlace(r, frame, call, &n);
    if (!p || n == 0) return nullptr;
    // The empty text was passed over in silence above; an odd length is an error, found before
    // BufTranspose gets the buffer.
    if (n % 2) {
        RtError(r, call, "RUNTIME: transpose string length must be multiple of 2.");
        return nullptr;
    }
    BufTranspose(p, (int32_t)n);
    return nullptr;
}

const char* StrIntegrate(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    size_t n = 0;
    char* p = InPlace(r, frame, call, &n);
    if (!p || n == 0) return nullptr;
    // The same rule as in StrTranspose: an odd length is refused while the value is still
    // unchanged.
    if (n % 2) {
        RtError(r, call, "RUNTIME: integrate string length must be multiple of 2.");
        return nullptr;
    }
    BufIntegrate(p, (int32_t)n);
    return nullptr;
}

// STRPARSE (quotes group a part) and STRPARSEX (quotes are ordinary characters).
static const char* Parse(MacroRecord* r, MacroFunction* frame, MacroStmt* call, bool quotes) {
    if (!Count(r, call, 3,
               "RUNTIME: three parameters required, P1=array-receiver, P2=source-string, P3=parse-pattern-string"))
        return RtAnswer("0");
    MacroVar* array = Target(r, frame, call);
    if (!array) return r->errorCode ? RtAnswer("0") : nullptr;
    // The receiver is checked before the other two arguments are evaluated.
    if (!array->isArray) {
        RtError(r, call, "RUNTIME: parm1 must be an array variable");
        return RtAnswer("0");
    }
    // Both texts are copies, so filling the array cannot disturb them, even when the source is one
    // of its elements.
    std::string src = RtText(r, frame, call, 1), delims = RtText(r, frame, call, 2);
    if (r->errorCode) return nullptr;
    int parts = 0;
    size_t pos = 0, n = src.size();
    // Each round skips spaces, takes one part and moves past what ended it, so pos grows every
    // time. With a comma as delimiter and quotes on, the text a, 'b c',d gives a, then b c, then
    // an empty part at the comma after the quote, which is dropped, then d: the answer is 3.
    while (pos < n) {
        while (pos < n && src[pos] == ' ') pos++;
        // Only spaces were left, which make no part.
        if (pos >= n) break;
        std::string part;
        char c = src[pos];
        if (quotes && (c == '"' || c == '\'')) {
            // Delimiters and spaces inside the quotes belong to the part, and an unclosed quote
            // takes the rest of the text.
            size_t close = src.find(c, pos + 1);
            size_t end = close == std::string::npos ? n : close;
            part = src.substr(pos + 1, end - pos - 1);
            pos = close == std::string::npos ? n : close + 1;
        } else {
            // Any single character of delims ends a part. With no delimiters the rest of the text
            // is one part.
            size_t end = delims.empty() ? n : src.find_first_of(delims, pos);
            if (end == std::string::npos) end = n;
            part = src.substr(pos, end - pos);
            pos = end < n ? end + 1 : n;
            while (!part.empty() && part.back() == ' ') part.pop_back();
        }
        // Empty parts are dropped and take no element, so a,,b with a comma gives two parts.
        if (part.empty()) continue;
        // The array grows only when it is too short, and elements after the last part keep their
        // old values. The answer, not the element count, therefore tells how many parts there are.
        while (array->elemCount <= parts)
            if (!MacroVarElemAdd(r, array)) return RtAnswer(std::to_string(parts));
        MacroVarSetText(MacroVarElem(array, parts), part.c_str());
        parts++;
    }
    return RtAnswer(std::to_string(parts));
}

const char* StrParse(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return Parse(r, frame, call, true); }
const char* StrParseX(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return Parse(r, frame, call, false); }

// Answers the whole word that covers the column, looking both ways from it: GO HOME NOW with
// column 5, the O of HOME, gives HOME.
const char* StrParseWord(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=string, P2=parse-column")) return nullptr;
    std::string text = RtText(r, frame, call, 0, (size_t)-1), c = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    int32_t col = RtNumber(c.c_str());
    // Columns of 1 and below all mean the first character.
    size_t at = col <= 1 ? 0 : (size_t)col - 1;
    // A column past the end, or on a character that is neither letter nor digit, answers the empty
    // text and is not an error.
    if (at >= text.size() || !IsAlnum((unsigned char)text[at])) return RtAnswer("");
    size_t first = at, last = at;
    while (first > 0 && IsAlnum((unsigned char)text[first - 1])) first--;
    while (last + 1 < text.size() && IsAlnum((unsigned char)text[last + 1])) last++;
    // The text was fetched with the largest limit, so a single word can be longer than an answer
    // may be.
    if (last - first + 1 > kMax) {
        RtError(r, call, "RUNTIME: parsed word exceeds internal buffer size");
        return nullptr;
    }
    return RtAnswer(text.substr(first, last - first + 1));
}

// STRSTRIPLEADING and STRSTRIPTRAILING: the run of one character removed from one end.
static const char* Strip(MacroRecord* r, MacroFunction* frame, MacroStmt* call, bool leading) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=target-string, P2=strip-pattern-string")) return nullptr;
    MacroVar* v = Target(r, frame, call);
    if (!v) return nullptr;
    std::string strip = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    // The pattern is one character, not a set or a word; an empty one is refused by the same test.
    if (strip.size() != 1) {
        RtError(r, call, leading ? "RUNTIME: StrStripLead strip pattern string too long."
                                 : "RUNTIME: StrStripTrail strip pattern string too long.");
        return nullptr;
    }
    std::string text = MacroVarText(v);
    if (text.empty()) return nullptr;
    if (leading) {
        // A text made up of the strip character alone becomes empty: 007 stripped of 0 gives 7,
        // and 000 gives nothing.
        size_t at = text.find_first_not_of(strip[0]);
        text = at == std::string::npos ? "" : text.substr(at);
    } else {
        // This is the offset of the last character kept, so the length is one more: 1.500 stripped
        // of 0 finds offset 2 and keeps 3 characters, 1.5.
        size_t at = text.find_last_not_of(strip[0]);
        text = at == std::string::npos ? "" : text.substr(0, at + 1);
    }
    MacroVarSetText(v, text.c_str());
    return nullptr;
}

const char* StrStripLeading(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return Strip(r, frame, call, true); }
const char* StrStripTrailing(MacroRecord* r, MacroFunction* frame, MacroStmt* call) { return Strip(r, frame, call, false); }
