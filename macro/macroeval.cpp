// Macro expression evaluation: every value is a text; arithmetic on 32-bit integers read from
// texts, assignments checked against the target's type, and conditions compared as booleans,
// texts or integers.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "macro/macroexec.h"
#include "macro/macrorun.h"
#include "macro/macrovar.h"

// Turns expression and condition nodes into values for the interpreter. RESULT works as the
// accumulator: calls and arithmetic leave their text there, and an assignment takes its value from
// there. The next evaluation may overwrite RESULT, so a text needed longer is copied first. Errors
// are not returned but recorded through NodeError, and the code tests errorCode after an
// evaluation before it uses the value.
static void NodeError(MacroRecord* r, const MacroStmt* at, const char* text) {
    MacroError(r, at->fileName, at->line, at->column, text);
}

// A number read from a text as strtol reads it: white space, a sign, digits; limits on overflow.
static int32_t TextNumber(const char* text) {
    // The 64-bit read stops at its own limits, so a text of thirty digits still ends at the 32-bit
    // limit. A text without a leading number gives 0, and 12AB gives 12.
    long long v = strtoll(text ? text : "", nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return (int32_t)v;
}

const char* MacroOperandValue(MacroRecord* r, MacroFunction* frame, MacroStmt* node) {
    if (!node) return nullptr;
    switch (node->type) {
    case MST_CALL:
        // Tells MacroCall that the value is wanted; without this mark a built-in's return value is
        // not stored in RESULT.
        node->small2 = 1;
        MacroCall(r, frame, node);
        return MacroVarText(r->result);
    case MST_ADD: case MST_SUB: case MST_MUL: case MST_DIV: case MST_MOD:
        MacroArithExec(r, frame, node);
        return MacroVarText(r->result);
    case MST_VAR:
        return MacroVarText(MacroVarResolve(r, frame, static_cast<MacroVarRef*>(node->operand1)));
    case MST_LITERAL:
        return node->operand1 ? static_cast<const char*>(node->operand1) : "";
    }
    return nullptr;
}

const char* MacroEvalToResult(MacroRecord* r, MacroFunction* frame, MacroStmt* node) {
    const char* value = MacroOperandValue(r, frame, node);
    // Pointers are compared, not texts: when the value is RESULT's own text there is nothing to
    // store. Any other value is stored, null as an empty text.
    if (value != r->result->value) {
        std::string copy = value ? value : "";
        MacroVarSetText(r->result, copy.c_str());
    }
    return MacroVarText(r->result);
}

void MacroArithExec(MacroRecord* r, MacroFunction* frame, MacroStmt* node) {
    MacroStmt* operands[2] = {static_cast<MacroStmt*>(node->operand1), node->list1First};
    int32_t v[2] = {0, 0};
    for (int i = 0; i < 2 && !r->errorCode; i++) {
        MacroEvalToResult(r, frame, operands[i]);
        if (r->errorCode) break;
        if (!r->result->value) {
            NodeError(r, node, "RUNTIME: can not do arithmetic on null value");
            break;
        }
        // Read out at once, since evaluating the second operand overwrites RESULT.
        v[i] = TextNumber(r->result->value);
    }
    int32_t out = 0;
    if (!r->errorCode) {
        // Unsigned arithmetic wraps where signed overflow would be undefined: 2147483647 + 1
        // becomes -2147483648.
        uint32_t a = (uint32_t)v[0], b = (uint32_t)v[1];
        switch (node->type) {
        case MST_ADD: out = (int32_t)(a + b); break;
        case MST_SUB: out = (int32_t)(a - b); break;
        case MST_MUL: out = (int32_t)(a * b); break;
        default:
            // Both refused cases are undefined in C++, for % as well as /; -2147483648 / -1 would
            // need 2147483648. Other quotients are cut toward zero: -7 / 2 is -3 and -7 % 2 is -1.
            if (v[1] == 0)
                NodeError(r, node, "RUNTIME: can not divide by zero");
            else if (v[0] == INT_MIN && v[1] == -1)
                NodeError(r, node, "RUNTIME: result of division is beyond the integer range");
            else
                out = node->type == MST_DIV ? v[0] / v[1] : v[0] % v[1];
            break;
        }
    }
    char text[16];
    snprintf(text, sizeof text, "%d", r->errorCode ? 0 : out);
    MacroVarSetText(r->result, text);
}

// The INT form of a text: sign and digits as written; -1 when the text is not an integer.
static int IntText(const char* text, std::string* out) {
    if (!text) return -1;
    const char* p = text;
    while (*p == ' ') p++;
    // The digits are copied, not converted, so 007 stays 007 and a number beyond 32 bits keeps its
    // digits. A plus sign is dropped, and an empty text becomes 0.
    std::string v;
    if (*p == '+')
        p++;
    else if (*p == '-')
        v += *p++;
    while (*p >= '0' && *p <= '9') v += *p++;
    if (*p && *p != ' ') return -1;
    *out = v.empty() ? "0" : v;
    return 0;
}

// The target is resolved before the right side is evaluated, so an error in the target leaves
// RESULT without the new value and the right side's calls unrun.
void MacroAssignExec(MacroRecord* r, MacroFunction* frame, MacroStmt* node) {
    MacroStmt* targetNode = static_cast<MacroStmt*>(node->operand1);
    MacroVar* target = MacroVarResolve(r, frame, static_cast<MacroVarRef*>(targetNode->operand1));
    if (r->errorCode) return;
    if (!target) {
        NodeError(r, node, "RUNTIME: unable to resolve left hand side var reference");
        return;
    }
    MacroEvalToResult(r, frame, node->list1First);
    if (r->errorCode) return;
    const char* value = r->result->value;
    std::string text;
    switch (target->type) {
    case MVAR_BOOL:
        if (!value || (strcmp(value, "TRUE") != 0 && strcmp(value, "FALSE") != 0)) {
            std::string message = "RUNTIME: BOOL can only be set to TRUE or FALSE\n\n'";
            message += value ? std::string(value).substr(0, 900) : "(null)";
            message += "' is not allowed";
            NodeError(r, node, message.c_str());
            return;
        }
        text = value;
        break;
    case MVAR_INT:
        if (IntText(value, &text) != 0) {
            NodeError(r, node, "RUNTIME: type INT may only be set to an integer number");
            return;
        }
        break;
    default:
        text = value ? value : "";
        break;
    }
    // When RESULT is the target the value is already in place; only a text that IntText changed,
    // such as +5 to 5, still has to be written.
    if (target != r->result || text != MacroVarText(r->result)) MacroVarSetText(target, text.c_str());
}

// Stricter than IntText: a plus sign, a space, an empty text or a lone minus fails. The text must
// not be null.
bool MacroIsIntegerText(const char* t) {
    if (*t == '-') t++;
    if (!*t) return false;
    for (; *t; t++)
        if (*t < '0' || *t > '9') return false;
    return true;
}

enum { CMP_BOOL, CMP_TEXT, CMP_INT };

// Sets kind only when it returns 1, so Compare can try the left operand, then the right, and then
// fall back to the texts.
static int VarTypeOf(MacroRecord* r, MacroFunction* frame, MacroStmt* node, int* kind) {
    if (!node || node->type != MST_VAR) return 0;
    // The type alone is wanted: a subscript is not evaluated for it.
    MacroVar* v = MacroVarLookup(r, frame, static_cast<MacroVarRef*>(node->operand1)->name);
    if (!v) return 0;
    *kind = v->type == MVAR_BOOL ? CMP_BOOL : v->type == MVAR_STRING ? CMP_TEXT : CMP_INT;
    return 1;
}

// One comparison node: 1 or 0 (or 0 after an error).
static int Compare(MacroRecord* r, MacroFunction* frame, MacroStmt* node) {
    MacroStmt* leftNode = static_cast<MacroStmt*>(node->operand1);
    MacroStmt* rightNode = node->list1First;
    std::string left, right;
    const char* lv = MacroOperandValue(r, frame, leftNode);
    left = lv ? lv : "";
    if (r->errorCode) return 0;
    if (rightNode) {
        const char* rv = MacroOperandValue(r, frame, rightNode);
        right = rv ? rv : "";
        if (r->errorCode) return 0;
    }
    int kind;
    // A variable's type decides, the left one first. Without a variable the texts decide: 12
    // against 9 compares as integers, 12 against AB as texts.
    if (!VarTypeOf(r, frame, leftNode, &kind) && !VarTypeOf(r, frame, rightNode, &kind)) {
        if (left == "TRUE" || left == "FALSE")
            kind = CMP_BOOL;
        else if (MacroIsIntegerText(left.c_str()) && (right.empty() || MacroIsIntegerText(right.c_str())))
            kind = CMP_INT;
        else
            kind = CMP_TEXT;
    }
    bool lt = left == "TRUE", rt = right == "TRUE";
    int32_t ln = TextNumber(left.c_str()), rn = TextNumber(right.c_str());
    switch (node->type) {
    case MST_EQ:
        // A lone operand is a truth test: TRUE, a text that is not empty, or a number other than 0
        // holds.
        if (!rightNode) return kind == CMP_BOOL ? lt : kind == CMP_TEXT ? !left.empty() : ln != 0;
        return kind == CMP_BOOL ? lt == rt : kind == CMP_TEXT ? left == right : ln == rn;
    case MST_NE:
        if (!rightNode) return kind == CMP_BOOL ? !lt : kind == CMP_TEXT ? left.empty() : ln == 0;
        return kind == CMP_BOOL ? lt != rt : kind == CMP_TEXT ? left != right : ln != rn;
    }
    if (kind == CMP_BOOL) {
        const char* op = node->type == MST_GT ? ">" : node->type == MST_LT ? "<" : node->type == MST_GE ? ">=" : "<=";
        char message[80];
        snprintf(message, sizeof message, "RUNTIME: can not use '%s' to compare boolean values", op);
        NodeError(r, node, message);
        return 0;
    }
    int c;
    if (kind == CMP_TEXT) {
        // Bytes are compared over the shorter length, then the shorter text is the lesser: AB
        // comes before ABC, and as texts 10 comes before 9.
        int m = memcmp(left.data(), right.data(), left.size() < right.size() ? left.size() : right.size());
        c = m != 0 ? m : left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
    } else {
        c = ln < rn ? -1 : ln > rn ? 1 : 0;
    }
    switch (node->type) {
    case MST_GT: return c > 0;
    case MST_LT: return c < 0;
    case MST_GE: return c >= 0;
    default: return c <= 0;
    }
}

// The chain alternates comparisons and connectors, joined by link, and is read left to right
// without precedence. A false result before && or a true one before || settles the whole chain, so
// calls in the later comparisons do not run. An empty chain gives 0.
int MacroCondEval(MacroRecord* r, MacroFunction* frame, MacroStmt* chain) {
    MacroStmt* node = chain;
    int result = 0;
    while (node && !r->errorCode) {
        // Relies on the comparison types being consecutive from MST_EQ to MST_LE.
        if (node->type < MST_EQ || node->type > MST_LE) return 0;
        result = Compare(r, frame, node);
        if (r->errorCode) return 0;
        MacroStmt* connector = node->link;
        if (!connector) return result;
        if (connector->type == MST_AND) {
            if (!result) return 0;
        } else if (connector->type == MST_OR) {
            if (result) return 1;
        } else {
            NodeError(r, connector, "RUNTIME: invalid compound expression connector");
            return 0;
        }
        node = connector->link;
    }
    return r->errorCode ? 0 : result;
}
