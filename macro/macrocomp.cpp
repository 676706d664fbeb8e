// The macro compiler: turns a macro's tokens into global variables, global statements and
// functions of statement nodes. One pass; arithmetic has no precedence (left to right), && and ||
// group to the right, and a case clause runs until its break.
#include "macro/macrocomp.h"

#include <cstring>

#include "core/memory.h"
#include "core/session.h"
#include "macro/macrorun.h"
#include "macro/macrovar.h"

namespace {

typedef MacroToken Tok;

// These tests accept null, so callers can apply them straight to the result of Next or to a next
// link without looking for the end of the tokens first.
bool IsOp(const Tok* t, uint32_t code) { return t && t->cls == MTOK_OPERATOR && t->code == code; }
bool IsWord(const Tok* t, uint32_t code) { return t && t->cls == MTOK_RESERVED && t->code == code; }
bool IsType(const Tok* t) { return t && t->cls == MTOK_TYPE; }

void Error(MacroRecord* r, const Tok* at, const char* text) {
    if (r->errorCode) return;
    if (!at) at = r->tokLast;
    if (at)
        MacroError(r, at->fileName, at->line, at->column, text);
    else
        MacroError(r, r->name, 0, 0, text);
}

void ErrorName(MacroRecord* r, const Tok* at, const char* format, const char* name) {
    char text[200];
    snprintf(text, sizeof text, format, name);
    Error(r, at, text);
}

// The token after t; "unexpected end of file" (null) when there is none.
Tok* Next(MacroRecord* r, Tok* t) {
    // Null passes through without another message, so steps can be chained and only the last
    // result tested.
    if (!t) return nullptr;
    // Running out of tokens is an error here. Code that may stand on the last token of the source,
    // such as a closing brace or a final semicolon, reads the next link directly instead.
    if (!t->next) {
        Error(r, t, "unexpected end of file");
        return nullptr;
    }
    return t->next;
}

// Without a token the node's position is left for the caller to fill in, as Normalize does.
MacroStmt* Node(uint32_t type, const Tok* at) {
    MacroStmt* n = MemNew<MacroStmt>();
    n->type = type;
    if (at) {
        n->line = at->line;
        n->column = at->column;
        memcpy(n->fileName, at->fileName, sizeof n->fileName);
    }
    return n;
}

char* TextCopy(const char* text) {
    size_t n = text ? strlen(text) : 0;
    char* copy = static_cast<char*>(MemAllocBytes((uint32_t)n + 1));
    if (n) memcpy(copy, text, n);
    return copy;
}

// Whether the list is empty is judged by *last, so both pointers have to start as null and change
// together.
void Append(MacroStmt** first, MacroStmt** last, MacroStmt* st) {
    if (*last)
        (*last)->link = st;
    else
        *first = st;
    *last = st;
}

// A token inserted after `after`, carrying the position of `at`.
Tok* TokInsert(MacroRecord* r, Tok* after, uint32_t cls, uint32_t code, const char* text, const Tok* at) {
    // The new token owns a copy of the text and takes over a source position, so that an error
    // found in rewritten code still points at what the user wrote.
    Tok* t = MemNew<Tok>();
    t->cls = cls;
    t->code = code;
    if (text) {
        t->length = (uint32_t)strlen(text);
        t->text = TextCopy(text);
    }
    t->line = at->line;
    t->column = at->column;
    memcpy(t->fileName, at->fileName, sizeof t->fileName);
    t->prev = after;
    t->next = after->next;
    if (after->next)
        after->next->prev = t;
    else
        r->tokLast = t;
    after->next = t;
    r->tokCount++;
    return t;
}

// The token is freed along with its text. Whatever is still needed from it, such as its code or
// its next link, has to be read before the call.
void TokRemove(MacroRecord* r, Tok* t) {
    if (t->prev)
        t->prev->next = t->next;
    else
        r->tokFirst = t->next;
    if (t->next)
        t->next->prev = t->prev;
    else
        r->tokLast = t->prev;
    r->tokCount--;
    if (t->text) MemFree(t->text);
    MemFree(t);
}

// ---- names ----

MacroVar* GlobalFind(MacroRecord* r, const char* name) { return MacroVarFind(&r->globals, name); }

// The variable a name denotes at compile time, or null.
MacroVar* NameLookup(MacroRecord* r, const char* name) {
    if (strcmp(name, "RESULT") == 0) return r->result;
    MacroVar* v = GlobalFind(r, name);
    // Locals are looked up only when no global has the name. In the global section compiling is
    // null, so a frame is never searched there.
    if (!v && r->compiling) v = MacroVarFind(&r->compiling->frame, name);
    return v;
}

// 1 when a parameter or local of that name clashes with a global.
int ClashesWithGlobal(MacroRecord* r, const char* name) {
    if (strcmp(name, "RESULT") == 0) return 1;
    // These two names may be declared as parameters or locals even when a global has them;
    // NameLookup then finds the global first.
    if (strcmp(name, "argc") == 0 || strcmp(name, "argv") == 0) return 0;
    return GlobalFind(r, name) != nullptr;
}

MacroVar* Declared(MacroRecord* r, Tok* t) {
    MacroVar* v = NameLookup(r, t->text);
    if (!v) ErrorName(r, t, "'%s' variable not declared", t->text);
    return v;
}

// ---- expressions ----

bool OperandStart(const Tok* t) {
    // A plus or minus sign does not count as a start, so after an operator a signed number such as
    // the -1 in a * -1 is refused.
    return t && (t->cls == MTOK_LITERAL || t->cls == MTOK_VARIABLE || t->cls == MTOK_FUNCTION || IsOp(t, MOP_LPAREN));
}

// Serves as test and translation in one: 0 means no arithmetic operator, which is unambiguous
// because no node type has the value 0.
uint32_t ArithType(const Tok* t) {
    if (!t || t->cls != MTOK_OPERATOR) return 0;
    switch (t->code) {
    case MOP_PLUS: return MST_ADD;
    case MOP_MINUS: return MST_SUB;
    case MOP_STAR: return MST_MUL;
    case MOP_SLASH: return MST_DIV;
    case MOP_PERCENT: return MST_MOD;
    }
    return 0;
}

uint32_t CompareType(const Tok* t) {
    if (!t || t->cls != MTOK_OPERATOR) return 0;
    switch (t->code) {
    case MOP_EQ: return MST_EQ;
    case MOP_NE: return MST_NE;
    case MOP_GT: return MST_GT;
    case MOP_LT: return MST_LT;
    case MOP_GE: return MST_GE;
    case MOP_LE: return MST_LE;
    }
    return 0;
}

// Tokens that end an expression and stay for the caller to take. The closing parenthesis and the
// semicolon are missing here because ExprLevels treats them by its own parenthesis depth.
bool ExprEnd(const Tok* t) {
    if (CompareType(t)) return true;
    return IsOp(t, MOP_AND) || IsOp(t, MOP_OR) || IsOp(t, MOP_NOT) || IsOp(t, MOP_COLON) ||
           IsOp(t, MOP_RBRACKET) || IsOp(t, MOP_COMMA);
}

MacroStmt* CallCompile(MacroRecord* r, Tok** tp);
MacroStmt* ExprCompile(MacroRecord* r, Tok** tp, int condMode, int noNested);

// A variable operand with its optional subscript.
MacroStmt* VarRefParse(MacroRecord* r, Tok** tp, int noNested) {
    Tok* t = *tp;
    if (!Declared(r, t)) return nullptr;
    MacroStmt* node = Node(MST_VAR, t);
    MacroVarRef* ref = MemNew<MacroVarRef>();
    // Longer names are cut to 63 characters here to fit the reference.
    snprintf(ref->name, sizeof ref->name, "%s", t->text);
    node->operand1 = ref;
    t = Next(r, t);
    if (IsOp(t, MOP_LBRACKET)) {
        if (noNested) {
            Error(r, t, "expected array subscript end, ']'");
            MacroStmtFree(node);
            return nullptr;
        }
        ref->hasSubscript = 1;
        t = Next(r, t);
        // Empty brackets are accepted: for a[] hasSubscript is set while subscript stays null,
        // which tells it apart from a plain a.
        if (t && !IsOp(t, MOP_RBRACKET)) ref->subscript = ExprCompile(r, &t, 0, 0);
        if (r->errorCode) {
            MacroStmtFree(node);
            return nullptr;
        }
        if (!IsOp(t, MOP_RBRACKET)) {
            Error(r, t, "expected array subscript end, ']'");
            MacroStmtFree(node);
            return nullptr;
        }
        t = Next(r, t);
    }
    *tp = t;
    return node;
}

MacroStmt* Literal(const Tok* t, const char* text) {
    MacroStmt* n = Node(MST_LITERAL, t);
    n->operand1 = TextCopy(text);
    return n;
}

// Takes one operand and moves the caller's token past it. Parentheses are not known here;
// ExprLevels opens them before it asks for an operand.
MacroStmt* Operand(MacroRecord* r, Tok** tp, int noNested) {
    Tok* t = *tp;
    if (!t) return nullptr;
    if (t->cls == MTOK_LITERAL) {
        MacroStmt* n = Literal(t, t->text);
        *tp = Next(r, t);
        return n;
    }
    if (t->cls == MTOK_VARIABLE) return VarRefParse(r, tp, noNested);
    if (t->cls == MTOK_FUNCTION) return CallCompile(r, tp);
    Error(r, t, "expected element of expression");
    return nullptr;
}

// What is put aside when a parenthesis opens: the left side built so far and the operator that
// will join the group's value to it. A null root means the parenthesis began the expression or
// group.
struct Level {
    MacroStmt* root;
    uint32_t pending;  // operator waiting for its right operand
};

// Joins the waiting left side and a new operand. The first operand of a level has no left side and
// becomes the root itself; after that the old root goes to the left of the new node, which gives a
// - b - c the shape (a - b) - c.
MacroStmt* Combine(MacroStmt* left, uint32_t op, MacroStmt* right, const Tok* at) {
    if (!left) return right;
    MacroStmt* n = Node(op, at);
    n->operand1 = left;
    n->list1First = n->list1Last = right;
    // small2 of a call is its value-used flag: the call stands in an expression here and not as a
    // statement.
    if (right && right->type == MST_CALL) right->small2 = 1;
    return n;
}

// An arithmetic expression: operators of equal precedence applied from left to right. In
// condition mode a comparison or connector may end it inside parentheses it opened; the
// parentheses left open are counted in the record's parenthesis depth.
MacroStmt* ExprLevels(MacroRecord* r, Tok** tp, int condMode, int noNested);

// Expressions nest through call arguments and subscripts, and each operator adds a level to the
// tree that evaluation walks: both are bounded, so that no source can exhaust the stack.
MacroStmt* ExprCompile(MacroRecord* r, Tok** tp, int condMode, int noNested) {
    // Each argument or subscript compiled inside another expression is one recursion and one step
    // of this counter. Plain parentheses cost none, as ExprLevels keeps them in an array.
    if (r->exprNesting >= MACRO_EXPR_NESTING) {
        Error(r, *tp, "expression nested too deeply");
        return nullptr;
    }
    r->exprNesting++;
    MacroStmt* root = ExprLevels(r, tp, condMode, noNested);
    r->exprNesting--;
    return root;
}

// Alternates between expecting an operand and expecting an operator. For 2 + 3 * 4 the root is 2,
// then ADD(2, 3), then MUL(ADD(2, 3), 4), which makes 20 and not 14. The token that ends the
// expression is handed back untaken; after an error the whole tree is freed and the result is
// null.
MacroStmt* ExprLevels(MacroRecord* r, Tok** tp, int condMode, int noNested) {
    Level levels[64];
    int operators = 0;
    int depth = 0;
    Level cur = {nullptr, 0};
    const Tok* opTok = nullptr;
    Tok* t = *tp;
    bool expectOperand = true;
    while (t && !r->errorCode) {
        if (expectOperand) {
            if (IsOp(t, MOP_LPAREN)) {
                // Refusing the 64th open parenthesis keeps depth within the levels array.
                if (depth == 63) {
                    Error(r, t, "expression nested too deeply");
                    break;
                }
                // The outer level waits in the array while the group starts empty. For a - (b - c)
                // the pair a and SUB is stored, SUB(b, c) is built, and the closing parenthesis
                // joins them to SUB(a, SUB(b, c)).
                levels[depth++] = cur;
                cur = {nullptr, 0};
                t = Next(r, t);
                continue;
            }
            MacroStmt* operand = nullptr;
            // A sign is taken only at the start of an expression or group and only before a
            // literal that begins with a digit. It becomes part of the literal's text: -5 is the
            // literal "-5", +5 the literal "5", and -a is an error.
            if (!cur.root && (IsOp(t, MOP_PLUS) || IsOp(t, MOP_MINUS))) {
                Tok* sign = t;
                Tok* number = Next(r, t);
                if (!number) break;
                if (number->cls != MTOK_LITERAL || !number->text || number->text[0] < '0' || number->text[0] > '9') {
                    Error(r, sign, sign->code == MOP_PLUS ? "'+' arithmetic operator must be preceded by left hand side value"
                                                          : "'-' arithmetic operator must be preceded by left hand side value");
                    break;
                }
                char text[300];
                snprintf(text, sizeof text, "%s%s", sign->code == MOP_MINUS ? "-" : "", number->text);
                operand = Literal(number, text);
                t = Next(r, number);
            } else if (!cur.root && ArithType(t)) {
                char text[80];
                snprintf(text, sizeof text, "'%s' arithmetic operator must be preceded by left hand side value",
                         t->code == MOP_STAR ? "*" : t->code == MOP_SLASH ? "/" : "%");
                Error(r, t, text);
                break;
            } else {
                operand = Operand(r, &t, noNested);
                if (!operand) break;
            }
            cur.root = Combine(cur.root, cur.pending, operand, opTok);
            expectOperand = false;
            continue;
        }
        if (uint32_t type = ArithType(t)) {
            // Counts over all parentheses of this expression. An argument or subscript is compiled
            // by its own ExprCompile call and has its own count.
            if (++operators > MACRO_EXPR_OPERATORS) {
                Error(r, t, "expression has too many operators");
                break;
            }
            opTok = t;
            cur.pending = type;
            t = Next(r, t);
            if (!t) break;
            // Looked at here, before the operand is compiled, to give a message that names the
            // right-hand side.
            if (!OperandStart(t)) {
                Error(r, t, "RHS arithmetic operation must be string, variable, function call, or expression");
                break;
            }
            expectOperand = true;
            continue;
        }
        if (IsOp(t, MOP_RPAREN)) {
            // A closing parenthesis that was not opened here belongs to the caller, be it a call,
            // a condition, a switch or a return, and is left for it.
            if (depth == 0) break;
            MacroStmt* inner = cur.root;
            cur = levels[--depth];
            cur.root = Combine(cur.root, cur.pending, inner, opTok);
            t = Next(r, t);
            continue;
        }
        if (IsOp(t, MOP_SEMI)) {
            if (depth > 0) Error(r, t, "open parenthesis without matching close parenthesis");
            break;
        }
        if (ExprEnd(t)) {
            // In condition mode (a == b) is legal: the first expression ends at == with one
            // parenthesis open, and its partner comes only after the right side. Elsewhere an open
            // parenthesis at this point is an error.
            if (depth > 0 && !condMode) Error(r, t, "open parenthesis without matching close parenthesis");
            break;
        }
        // VarRefParse has already taken the subscript that directly follows a name, so a bracket
        // here is a second one or follows something other than a variable.
        if (IsOp(t, MOP_LBRACKET)) {
            Error(r, t, "variable is not an array");
            break;
        }
        if (t->cls == MTOK_LITERAL || t->cls == MTOK_VARIABLE || t->cls == MTOK_FUNCTION) {
            // A second operand without an operator: the expression keeps the first.
            MacroStmt* extra = Operand(r, &t, noNested);
            // It was compiled all the same, so that its tokens are passed over and its errors
            // reported.
            MacroStmtFree(extra);
            continue;
        }
        Error(r, t, "expected semicolon");
        break;
    }
    // Parentheses still open (condition mode only): their contents stand as operands.
    int open = depth;
    // This also runs after an error. Folding every stored level into cur.root lets a single free
    // below release all that was built.
    while (depth > 0) {
        MacroStmt* inner = cur.root;
        cur = levels[--depth];
        cur.root = Combine(cur.root, cur.pending, inner, opTok);
    }
    if (r->errorCode) {
        MacroStmtFree(cur.root);
        *tp = t;
        return nullptr;
    }
    // Only condition mode gets here with parentheses open. For the left side of (a == b) this adds
    // 1, which tells CondCompile that a later closing parenthesis belongs to the term.
    r->parenDepth += open;
    *tp = t;
    return cur.root;
}

// ---- calls ----

MacroStmt* CallCompile(MacroRecord* r, Tok** tp) {
    Tok* name = *tp;
    // Global initialisers and statements thus have to do without calls, also deep inside an
    // expression, since every call is compiled here.
    if (!r->compiling) {
        Error(r, name, "Function call not allowed in global var section.");
        return nullptr;
    }
    MacroStmt* call = Node(MST_CALL, name);
    char upper[256];
    snprintf(upper, sizeof upper, "%s", name->text);
    // Function names do not depend on case: FunctionDef stores its names in upper case as well.
    for (char* c = upper; *c; c++) *c = AsciiUpper(*c);
    call->operand1 = TextCopy(upper);
    // This token is sure to be there, because MacroCompile gives the function class only to a name
    // followed by an opening parenthesis.
    Tok* t = Next(r, name);  // the "("
    t = Next(r, t);
    bool parse = strcmp(upper, "STRPARSE") == 0 || strcmp(upper, "STRPARSEX") == 0;
    if (IsOp(t, MOP_RPAREN)) {
        *tp = Next(r, t);
        return call;
    }
    while (t && !r->errorCode) {
        // Recognises an argument that is nothing but a variable name. If it names an array it is
        // refused, except for STRPARSE and STRPARSEX. An unknown name passes here and is reported
        // when the expression is compiled.
        if (t->cls == MTOK_VARIABLE && !parse && t->next && (IsOp(t->next, MOP_COMMA) || IsOp(t->next, MOP_RPAREN))) {
            MacroVar* v = NameLookup(r, t->text);
            if (v && v->isArray) {
                Error(r, t, "Not allowed to pass arrays to user written functions.");
                break;
            }
        }
        MacroStmt* arg = ExprCompile(r, &t, 0, 0);
        if (!arg) {
            if (!r->errorCode) Error(r, t, "expected element of expression");
            break;
        }
        // Arguments hang on the call as soon as they are compiled, so freeing the call after a
        // later error releases them too.
        Append(&call->list1First, &call->list1Last, arg);
        if (IsOp(t, MOP_COMMA)) {
            t = Next(r, t);
            continue;
        }
        if (IsOp(t, MOP_RPAREN)) {
            *tp = Next(r, t);
            return call;
        }
        Error(r, t, "expected comma, or ')'");
    }
    MacroStmtFree(call);
    return nullptr;
}

// ---- statements ----

Tok* StatementList(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last, int count, int caseMode,
                   int switchBrace);

// Expects ";" after a statement.
Tok* Semicolon(MacroRecord* r, Tok* t) {
    if (!IsOp(t, MOP_SEMI)) {
        Error(r, t, "expected semicolon");
        return nullptr;
    }
    // The semicolon may be the last token of the source. A null result then means the end and not
    // a failure; callers tell the two apart by errorCode.
    return t->next;
}

// Builds the target of a declaration's initialiser from the name alone, without taking tokens or
// looking the name up.
MacroStmt* VarNode(const Tok* at, const char* name) {
    MacroStmt* node = Node(MST_VAR, at);
    MacroVarRef* ref = MemNew<MacroVarRef>();
    snprintf(ref->name, sizeof ref->name, "%s", name);
    node->operand1 = ref;
    return node;
}

// variable [subscript] = expression ;
Tok* AssignCompile(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last) {
    MacroVar* v = Declared(r, t);
    if (!v) return nullptr;
    // A constant gets its value in Declaration and nowhere else. The x++ and x += e forms end up
    // here after their rewriting, so they are refused as well.
    if (v->isConst) {
        Error(r, t, "CONST variable can not be altered");
        return nullptr;
    }
    Tok* at = t;
    MacroStmt* target = VarRefParse(r, &t, 0);
    if (!target) return nullptr;
    MacroVarRef* ref = static_cast<MacroVarRef*>(target->operand1);
    // Refuses a target whose subscript is just another subscripted variable, such as a[b[1]] = 2.
    // A plain a[i] or a[i + 1] passes.
    if (ref->subscript && (ref->subscript->type == MST_VAR &&
                           static_cast<MacroVarRef*>(ref->subscript->operand1)->hasSubscript)) {
        Error(r, at, "expected array subscript end, ']'");
        MacroStmtFree(target);
        return nullptr;
    }
    if (!IsOp(t, MOP_ASSIGN)) {
        Error(r, t, "expected assign or arithmetic operator after variable name");
        MacroStmtFree(target);
        return nullptr;
    }
    t = Next(r, t);
    MacroStmt* value = t ? ExprCompile(r, &t, 0, 0) : nullptr;
    if (!value) {
        if (!r->errorCode) Error(r, t, "expected element of expression");
        MacroStmtFree(target);
        return nullptr;
    }
    if (value->type == MST_CALL) value->small2 = 1;
    MacroStmt* st = Node(MST_ASSIGN, at);
    st->operand1 = target;
    st->list1First = st->list1Last = value;
    // Linked in before the semicolon is checked, so the statement is already owned by its list if
    // that check fails.
    Append(first, last, st);
    return Semicolon(r, t);
}

// The tokens of a target: the variable and a one-token subscript; the token after them, or null
// when the subscript is longer.
Tok* TargetEnd(Tok* v) {
    Tok* t = v->next;
    if (!IsOp(t, MOP_LBRACKET)) return t;
    t = t->next;
    if (!t || IsOp(t, MOP_RBRACKET)) return nullptr;
    t = t->next;
    // For a[i]++ the walk ends on the ++ token. For a[i + 1]++ the token after i is no closing
    // bracket and the result is null, so only a one-token subscript can be rewritten.
    if (!IsOp(t, MOP_RBRACKET)) return nullptr;
    return t->next;
}

// Inserts after `after` a copy of the target tokens [v, end); returns the last inserted.
Tok* TargetCopy(MacroRecord* r, Tok* after, Tok* v, Tok* end) {
    // The copies go in behind `after`, so the range being copied must end at or before that token;
    // otherwise the loop would run into its own copies.
    for (Tok* s = v; s != end; s = s->next) after = TokInsert(r, after, s->cls, s->code, s->text, v);
    return after;
}

// x++ x-- ++x --x x op= e: rewritten in the token list as x = x op ..., then an assignment.
Tok* RewriteCompile(MacroRecord* r, Tok* v, Tok* op, int prefix, MacroStmt** first, MacroStmt** last) {
    Tok* end = TargetEnd(v);
    // After the variable the operator has to follow the target directly. In the prefix form it
    // stands before the variable, so only the target itself is checked.
    if (!end || (!prefix && end != op)) {
        Error(r, op, "variable expected before operation");
        return nullptr;
    }
    // Checked before the token list is changed, so an undeclared name is reported on the source as
    // written.
    if (!Declared(r, v)) return nullptr;
    // Saved now because TokRemove frees the operator token.
    uint32_t code = op->code;
    Tok* tail = end;  // first token after the target
    if (prefix) {
        TokRemove(r, op);
    } else {
        tail = op->next;
        TokRemove(r, op);
    }
    // With the operator gone, the token before tail is the last one of the target; if nothing
    // follows, that is the last token of the macro.
    Tok* lastTarget = tail ? tail->prev : r->tokLast;
    // For x += 2 the tokens x 2 become x = 2, then x = x 2, and with the operator put in x = x +
    // 2. AssignCompile then reads the result like any other assignment.
    Tok* at = TokInsert(r, lastTarget, MTOK_OPERATOR, MOP_ASSIGN, nullptr, v);
    at = TargetCopy(r, at, v, at);
    uint32_t arith = code == MOP_INC || code == MOP_ADDEQ ? MOP_PLUS
                     : code == MOP_DEC || code == MOP_SUBEQ ? MOP_MINUS
                     : code == MOP_MULEQ ? MOP_STAR
                     : code == MOP_DIVEQ ? MOP_SLASH
                                         : MOP_PERCENT;
    at = TokInsert(r, at, MTOK_OPERATOR, arith, nullptr, v);
    // x++ and x-- bring no right side of their own, so a 1 is supplied; for the op= forms the
    // right side is already next in the list.
    if (code == MOP_INC || code == MOP_DEC) TokInsert(r, at, MTOK_LITERAL, 0, "1", v);
    return AssignCompile(r, v, first, last);
}

// A statement that begins with a variable.
Tok* VarStatement(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last) {
    // What follows the variable and its subscript (which runs to the first "]").
    Tok* after = t->next;
    // Only a look ahead to choose the kind of statement. No token is taken, and the chosen
    // function starts again at the variable.
    if (IsOp(after, MOP_LBRACKET)) {
        while (after && !IsOp(after, MOP_RBRACKET)) after = after->next;
        if (!after) {
            Error(r, t, "expected array subscript end, ']'");
            return nullptr;
        }
        after = after->next;
    }
    if (!after) {
        Error(r, t, "expected assign or unary operator after variable name");
        return nullptr;
    }
    if (after->cls != MTOK_OPERATOR) {
        Error(r, after, "expected assign or unary operator after variable name");
        return nullptr;
    }
    switch (after->code) {
    case MOP_ASSIGN: return AssignCompile(r, t, first, last);
    case MOP_INC: case MOP_DEC: case MOP_ADDEQ: case MOP_SUBEQ: case MOP_MULEQ: case MOP_DIVEQ: case MOP_MODEQ:
        return RewriteCompile(r, t, after, 0, first, last);
    }
    Error(r, after, "expected assign or arithmetic operator after variable name");
    return nullptr;
}

void Normalize(MacroStmt** chain) {
    // Every node that is neither a comparison nor a connector becomes a truth test.
    MacroStmt** p = chain;
    while (*p) {
        MacroStmt* n = *p;
        // Depends on the comparison types being numbered without a gap from MST_EQ to MST_LE. A
        // negated term is an MST_NE node and is kept as it is.
        bool keep = (n->type >= MST_EQ && n->type <= MST_LE) || n->type == MST_AND || n->type == MST_OR;
        if (!keep) {
            MacroStmt* test = Node(MST_EQ, nullptr);
            test->line = n->line;
            test->column = n->column;
            memcpy(test->fileName, n->fileName, sizeof test->fileName);
            test->link = n->link;
            // The old node leaves the chain and becomes an operand; its link now lives in the test
            // node. For a && b > 1 the chain becomes a test of a, the connector, and the
            // comparison.
            n->link = nullptr;
            test->operand1 = n;
            *p = test;
            n = test;
        }
        p = &n->link;
    }
}

// A condition: terms joined by && and ||, linked in source order.
MacroStmt* CondCompile(MacroRecord* r, Tok** tp) {
    MacroStmt* first = nullptr;
    MacroStmt* last = nullptr;
    Tok* t = *tp;
    // ExprCompile adds to this count the parentheses a term leaves open, so a new condition has to
    // start from zero.
    r->parenDepth = 0;
    while (t && !r->errorCode) {
        bool negate = false;
        if (IsOp(t, MOP_NOT)) {
            negate = true;
            t = Next(r, t);
            if (!t) break;
        }
        if (IsOp(t, MOP_AND) || IsOp(t, MOP_OR)) {
            Error(r, t, "expected left hand side of relational operator");
            break;
        }
        if (CompareType(t)) {
            Error(r, t, "expected left hand side of conditional expression");
            break;
        }
        Tok* termTok = t;
        MacroStmt* left = ExprCompile(r, &t, 1, 0);
        if (!left) {
            if (!r->errorCode) Error(r, t, "expected left hand side of conditional expression");
            break;
        }
        MacroStmt* term = left;
        if (uint32_t type = CompareType(t)) {
            // The ! applies to a single value only; !a == b is refused instead of being read in
            // one way or the other.
            if (negate) {
                MacroStmtFree(left);
                Error(r, termTok, "expected relational operator");
                break;
            }
            Tok* opTok = t;
            t = Next(r, t);
            MacroStmt* right = t ? ExprCompile(r, &t, 1, 0) : nullptr;
            if (!right) {
                if (!r->errorCode) Error(r, t, "expected element of expression");
                MacroStmtFree(left);
                break;
            }
            term = Node(type, opTok);
            term->operand1 = left;
            term->list1First = term->list1Last = right;
        } else if (negate) {
            // An MST_NE without a right side: the reverse of the MST_EQ truth test that Normalize
            // makes.
            term = Node(MST_NE, termTok);
            term->operand1 = left;
        }
        Append(&first, &last, term);
        if (IsOp(t, MOP_AND) || IsOp(t, MOP_OR)) {
            Append(&first, &last, Node(t->code == MOP_AND ? MST_AND : MST_OR, t));
            t = Next(r, t);
            continue;
        }
        if (IsOp(t, MOP_RPAREN)) {
            // For if ((a == b)) the left side left one parenthesis open, so the first closing one
            // is taken here and the second stays for Condition. With none open the token is the
            // statement's own.
            if (r->parenDepth > 0) {
                r->parenDepth--;
                t = Next(r, t);
            }
            break;
        }
        Error(r, t, "expected relational operator");
    }
    if (r->errorCode) {
        // The chain is not yet attached to a statement, so it is freed here node by node, with the
        // link read before its node goes.
        while (first) {
            MacroStmt* next = first->link;
            MacroStmtFree(first);
            first = next;
        }
        return nullptr;
    }
    Normalize(&first);
    *tp = t;
    return first;
}

// The body of if, else or while: a { } block or exactly one statement.
Tok* Body(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last) {
    if (!t) return nullptr;
    if (!IsOp(t, MOP_LBRACE)) return StatementList(r, t, first, last, 1, 0, 0);
    r->braceDepth++;
    t = Next(r, t);
    if (!t) return nullptr;
    t = StatementList(r, t, first, last, 0, 0, 0);
    if (!t || r->errorCode) return nullptr;
    // StatementList hands back a break whenever a case is open. Inside a braced body it does not
    // end the clause and is refused.
    if (IsWord(t, MRW_BREAK)) {
        Error(r, t, "'break' found without preceding 'case'");
        return nullptr;
    }
    r->braceDepth--;
    // The closing brace may be the last token, so the link is read directly; StatementList reports
    // the early end if there is one.
    t = t->next;  // the "}"
    if (IsOp(t, MOP_SEMI)) t = t->next;
    return t;
}

// "(" condition ")" after if or while; the opening parenthesis is taken as it comes.
Tok* Condition(MacroRecord* r, Tok* kw, MacroStmt* st) {
    Tok* t = Next(r, kw);
    t = Next(r, t);
    if (!t) return nullptr;
    MacroStmt* chain = CondCompile(r, &t);
    if (!chain) return nullptr;
    // Attached at once, so the chain belongs to the statement even when the closing parenthesis
    // turns out to be missing.
    st->operand1 = chain;
    if (!IsOp(t, MOP_RPAREN)) {
        Error(r, t, "missing right parenthesis ')'");
        return nullptr;
    }
    return Next(r, t);
}

// case v1, v2: or default: ; the node without its statements.
MacroStmt* CaseLabel(MacroRecord* r, Tok** tp) {
    Tok* t = *tp;
    MacroStmt* node = Node(MST_CASE, t);
    char** values = static_cast<char**>(MemAlloc(sizeof(char*) * MACRO_CASE_VALUES));
    node->operand1 = values;
    if (IsWord(t, MRW_DEFAULT)) {
        node->small2 = 1;
        t = Next(r, t);
    } else {
        t = Next(r, t);
        while (t && !r->errorCode) {
            Tok* valueTok = t;
            MacroStmt* value = ExprCompile(r, &t, 0, 0);
            if (!value) break;
            // A signed number passes, because ExprLevels folds the sign into the literal, while 1
            // + 2 is an operator node and is refused.
            bool constant = value->type == MST_LITERAL;
            if (!constant) {
                MacroStmtFree(value);
                Error(r, valueTok, "case value must be constant expression");
                break;
            }
            if (node->small1 == (uint32_t)MACRO_CASE_VALUES) {
                MacroStmtFree(value);
                Error(r, valueTok, "too many CASE values");
                break;
            }
            // The text moves from the literal node into the table, and the node's pointer is
            // cleared so that freeing the node does not free the text. After case 1, 2: the table
            // holds "1" and "2" and small1 is 2.
            values[node->small1++] = static_cast<char*>(value->operand1);
            value->operand1 = nullptr;
            MacroStmtFree(value);
            if (!IsOp(t, MOP_COMMA)) break;
            t = Next(r, t);
        }
    }
    if (!r->errorCode && !IsOp(t, MOP_COLON)) Error(r, t, "expected ':'");
    if (r->errorCode) {
        MacroStmtFree(node);
        return nullptr;
    }
    *tp = Next(r, t);
    return node;
}

Tok* SwitchCompile(MacroRecord* r, Tok* kw, MacroStmt** first, MacroStmt** last) {
    MacroStmt* st = Node(MST_SWITCH, kw);
    Append(first, last, st);
    Tok* t = Next(r, kw);
    t = Next(r, t);
    if (!t) return nullptr;
    MacroStmt* expr = ExprCompile(r, &t, 0, 0);
    if (!expr) {
        if (!r->errorCode) Error(r, t, "expected element of expression");
        return nullptr;
    }
    st->operand1 = expr;
    if (!IsOp(t, MOP_RPAREN)) {
        Error(r, t, "missing right parenthesis ')'");
        return nullptr;
    }
    t = Next(r, t);
    if (!IsOp(t, MOP_LBRACE)) {
        Error(r, t, "missing left brace '{'");
        return nullptr;
    }
    // The depth inside the switch's braces, kept so that a clause can tell the brace closing this
    // switch from that of an inner block.
    int brace = ++r->braceDepth;
    r->switchDepth++;
    t = Next(r, t);
    while (t && !r->errorCode) {
        if (IsWord(t, MRW_CASE) || IsWord(t, MRW_DEFAULT)) {
            MacroStmt* clause = CaseLabel(r, &t);
            if (!clause) break;
            Append(&st->list1First, &st->list1Last, clause);
            // While this is above zero StatementList lets a break end the list; outside a clause a
            // break is an error.
            r->caseDepth++;
            t = StatementList(r, t, &clause->list1First, &clause->list1Last, 0, 1, brace);
            r->caseDepth--;
            if (!t || r->errorCode) break;
            // The break has no node of its own: it ends the clause's list and is dropped together
            // with its semicolon.
            if (IsWord(t, MRW_BREAK)) {
                t = t->next;
                if (IsOp(t, MOP_SEMI)) t = t->next;
                if (!t) {
                    Error(r, r->tokLast, "unexpected end of file");
                    break;
                }
            }
            if (r->braceDepth < brace) break;  // the clause took in the switch's "}"
            continue;
        }
        if (IsOp(t, MOP_RBRACE)) {
            r->braceDepth--;
            t = t->next;
            if (IsOp(t, MOP_SEMI)) t = t->next;
            break;
        }
        Error(r, t, "expected reserved word, function call, variable, or unary operator");
    }
    // Every way out of the loop passes here, errors included, which keeps the count right for an
    // enclosing switch.
    r->switchDepth--;
    return r->errorCode ? nullptr : t;
}

Tok* ReturnCompile(MacroRecord* r, Tok* kw, MacroStmt** first, MacroStmt** last) {
    MacroStmt* st = Node(MST_RETURN, kw);
    Append(first, last, st);
    MacroFunction* f = r->compiling;
    // A bare return counts too, so the check at the end of FunctionDef asks for a return statement
    // and not for a value.
    if (f) f->hasReturn = 1;
    Tok* t = Next(r, kw);
    if (IsOp(t, MOP_SEMI)) return t->next;
    if (!t) return nullptr;
    if (f && !f->returnsValue) {
        Error(r, t, "function prototype specifies VOID return, but 'return(...)' found");
        return nullptr;
    }
    // The opening parenthesis is taken here and not by the expression, so parentheses that begin a
    // return value have to enclose all of it.
    bool paren = IsOp(t, MOP_LPAREN);
    if (paren) t = Next(r, t);
    MacroStmt* expr = t ? ExprCompile(r, &t, 0, 0) : nullptr;
    if (!expr) {
        if (!r->errorCode) Error(r, t, "expected element of expression");
        return nullptr;
    }
    if (expr->type == MST_CALL) expr->small2 = 1;
    st->operand1 = expr;
    if (paren) {
        if (!IsOp(t, MOP_RPAREN)) {
            Error(r, t, "missing right parenthesis ')'");
            return nullptr;
        }
        t = Next(r, t);
    }
    return Semicolon(r, t);
}

Tok* StatementOne(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last);

// One statement; the token after it, or null after an error. Statements inside one another are
// bounded as expressions are: no more can run at once than there are status words.
Tok* Statement(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last) {
    // The counter covers if, while and switch bodies alike, since all of them come back through
    // StatementList to this function.
    if (r->stmtNesting >= MACRO_STMT_NESTING) {
        Error(r, t, "statements nested too deeply");
        return nullptr;
    }
    r->stmtNesting++;
    t = StatementOne(r, t, first, last);
    r->stmtNesting--;
    return t;
}

Tok* StatementOne(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last) {
    if (IsOp(t, MOP_SEMI)) return t->next;
    // The global section has no function to run these in, and calls are refused by CallCompile,
    // which leaves assignments in all their forms.
    if (!r->compiling && (IsWord(t, MRW_IF) || IsWord(t, MRW_WHILE) || IsWord(t, MRW_SWITCH) || IsWord(t, MRW_RETURN))) {
        Error(r, t, "only assignments are allowed in global var section");
        return nullptr;
    }
    // A leading * is simply dropped: *p = "x" compiles exactly like p = "x".
    if (IsOp(t, MOP_STAR)) {
        t = Next(r, t);
        if (!t) return nullptr;
        if (t->cls != MTOK_VARIABLE) {
            Error(r, t, "expected var name after '*'");
            return nullptr;
        }
    }
    if (t->cls == MTOK_VARIABLE) return VarStatement(r, t, first, last);
    if (t->cls == MTOK_FUNCTION) {
        MacroStmt* call = CallCompile(r, &t);
        if (!call) return nullptr;
        Append(first, last, call);
        return Semicolon(r, t);
    }
    if (IsOp(t, MOP_INC) || IsOp(t, MOP_DEC)) {
        Tok* v = t->next;
        if (!v || v->cls != MTOK_VARIABLE) {
            Error(r, t, "variable expected before operation");
            return nullptr;
        }
        return RewriteCompile(r, v, t, 1, first, last);
    }
    if (t->cls == MTOK_RESERVED || t->cls == MTOK_TYPE) {
        // A type word gets the code 0, which matches no case and leads to the error below.
        // Declarations therefore have to stand before the first statement of a function.
        switch (t->cls == MTOK_RESERVED ? t->code : 0) {
        case MRW_IF: {
            MacroStmt* st = Node(MST_IF, t);
            // The node joins the list before its parts are compiled, so that what is built up to
            // an error stays reachable. Condition may give null; Body passes that on.
            Append(first, last, st);
            t = Condition(r, t, st);
            t = Body(r, t, &st->list1First, &st->list1Last);
            if (t && IsWord(t, MRW_ELSE)) t = Body(r, Next(r, t), &st->list2First, &st->list2Last);
            return t;
        }
        case MRW_WHILE: {
            MacroStmt* st = Node(MST_WHILE, t);
            Append(first, last, st);
            t = Condition(r, t, st);
            return Body(r, t, &st->list1First, &st->list1Last);
        }
        case MRW_SWITCH: return SwitchCompile(r, t, first, last);
        case MRW_RETURN: return ReturnCompile(r, t, first, last);
        // An else in its proper place is taken along with its if, so one that arrives here has no
        // if directly before it.
        case MRW_ELSE: Error(r, t, "missing '}'"); return nullptr;
        case MRW_CASE:
        case MRW_DEFAULT: {
            if (r->switchDepth == 0) {
                Error(r, t, "CASE found but no SWITCH pending.");
                return nullptr;
            }
            // A label inside a clause: the clause runs on through it.
            MacroStmt* label = CaseLabel(r, &t);
            if (!label) return nullptr;
            // The label becomes an ordinary node in the middle of the clause, and the statements
            // after it go into the same list.
            Append(first, last, label);
            return t;
        }
        }
        Error(r, t, "small 'C' does not handle this construction");
        return nullptr;
    }
    Error(r, t, "expected reserved word, function call, variable, or unary operator");
    return nullptr;
}

// Statements up to the "}" that closes the block (count 0), or exactly one (count 1). Returns the
// token that ended the list ("}" or break, not taken), the token after a single statement, or
// null after an error. A clause of a switch (caseMode) runs to its break: a "}" that closes the
// switch is taken into it.
Tok* StatementList(MacroRecord* r, Tok* t, MacroStmt** first, MacroStmt** last, int count, int caseMode,
                   int switchBrace) {
    while (t && !r->errorCode) {
        if (IsOp(t, MOP_RBRACE)) {
            if (r->braceDepth == 0) {
                Error(r, t, "'}' found without preceding '{'");
                return nullptr;
            }
            // Given case 1: a = 1; } b = 2; the brace is taken, the depth drops below the switch's
            // own, and b = 2 still joins this clause. SwitchCompile sees from the lower depth that
            // its brace is gone.
            if (caseMode && r->braceDepth == switchBrace) {
                r->braceDepth--;
                t = Next(r, t);
                if (IsOp(t, MOP_SEMI)) t = Next(r, t);
                continue;
            }
            if (count == 1) {
                Error(r, t, "expected reserved word, function call, variable, or unary operator");
                return nullptr;
            }
            return t;
        }
        if (IsWord(t, MRW_BREAK)) {
            if (r->caseDepth == 0) {
                Error(r, t, "'break' found without preceding 'case'");
                return nullptr;
            }
            return t;
        }
        t = Statement(r, t, first, last);
        // A statement that ends on the last token gives null without an error. Inside a block or
        // body that is too early, because the function's closing brace is still to come.
        if (!t && !r->errorCode) Error(r, r->tokLast, "unexpected end of file");
        if (count == 1) return t;
    }
    return r->errorCode ? nullptr : t;
}

// ---- declarations and functions ----

// type [const] [*] name — 1 when the tokens at t begin a declaration (not a function).
bool DeclarationAhead(Tok* t) {
    // Void is left out because a variable cannot have that type. A name followed by a parenthesis
    // has the function class, so the test also stops at the first function definition.
    if (!IsType(t) || t->code == MRW_VOID) return false;
    t = t->next;
    if (IsWord(t, MRW_CONST)) t = t->next;
    if (IsOp(t, MOP_STAR)) t = t->next;
    return t && t->cls != MTOK_FUNCTION;
}

// One declaration statement, with every declarator of a comma list; the token after it.
Tok* Declaration(MacroRecord* r, Tok* typeTok) {
    for (;;) {
        // Each round starts again at the type word. For int a = 1, b; the tokens are cut down to
        // int b; after a is done, so a const or * counts for one declarator and has to be repeated
        // for the next.
        Tok* t = Next(r, typeTok);
        bool isConst = false, pointer = false;
        if (IsWord(t, MRW_CONST)) {
            isConst = true;
            t = Next(r, t);
        }
        if (IsOp(t, MOP_STAR)) {
            pointer = true;
            t = Next(r, t);
        }
        if (!t) return nullptr;
        if (t->cls != MTOK_VARIABLE) {
            Error(r, t, "expected reserved word, function call, variable, or unary operator");
            return nullptr;
        }
        Tok* nameTok = t;
        uint32_t type = typeTok->code == MRW_BOOL ? MVAR_BOOL : typeTok->code == MRW_BYTE ? MVAR_STRING : MVAR_INT;
        // The type word BYTE stands for a text and needs the *; the other types are plain values
        // and must not have one.
        if (type == MVAR_STRING && !pointer) {
            Error(r, nameTok, "pointer to ('*') required with this var type");
            return nullptr;
        }
        if (type != MVAR_STRING && pointer) {
            Error(r, nameTok, "pointer to ('*') not allowed with this var type");
            return nullptr;
        }
        if (r->compiling && ClashesWithGlobal(r, nameTok->text)) {
            ErrorName(r, nameTok, "Local variable '%s' is duplicate of global variable.", nameTok->text);
            return nullptr;
        }
        MacroVar* v = VarNew(r, nameTok->text);
        if (!v) return nullptr;
        v->type = type;
        v->isConst = isConst;
        // The cast relies on prev and next being the first two members of MacroVar. The variable
        // is in its list before the initialiser is compiled, so it already has an owner if that
        // fails.
        DListAppend(r->compiling ? &r->compiling->frame : &r->globals, reinterpret_cast<DListNode*>(v));
        t = Next(r, nameTok);
        if (IsOp(t, MOP_LBRACKET)) {
            t = Next(r, t);
            // Only empty brackets are allowed; a size as in int a[10] is an error.
            if (!IsOp(t, MOP_RBRACKET)) {
                Error(r, t ? t : nameTok, "expected ']'");
                return nullptr;
            }
            v->isArray = 1;
            t = Next(r, t);
        }
        if (IsOp(t, MOP_ASSIGN)) {
            t = Next(r, t);
            if (!t) return nullptr;
            // A constant takes its value now, from one literal token, and no assignment node is
            // made for it.
            if (isConst) {
                if (t->cls != MTOK_LITERAL) {
                    Error(r, t, "expected number, boolean, or string");
                    return nullptr;
                }
                MacroVarSetText(v, t->text);
                t = Next(r, t);
            } else {
                if (t->cls == MTOK_FUNCTION) {
                    Error(r, t, "Not allowed to auto initialize var with function call.");
                    return nullptr;
                }
                // Set only around this one expression and cleared before its result is looked at,
                // so an error does not leave it on.
                r->initFlag = 1;
                MacroStmt* value = ExprCompile(r, &t, 0, 0);
                r->initFlag = 0;
                if (!value) {
                    if (!r->errorCode) Error(r, t, "expected element of expression");
                    return nullptr;
                }
                // An initialiser becomes an assignment node. Those of locals are kept apart from
                // the body in the function's init list, those of globals share the list of the
                // global statements.
                MacroStmt* st = Node(MST_ASSIGN, nameTok);
                st->operand1 = VarNode(nameTok, nameTok->text);
                st->list1First = st->list1Last = value;
                if (r->compiling)
                    Append(&r->compiling->initFirst, &r->compiling->initLast, st);
                else
                    Append(&r->globFirst, &r->globLast, st);
            }
        }
        if (IsOp(t, MOP_SEMI)) return t->next;
        if (!IsOp(t, MOP_COMMA)) {
            Error(r, t ? t : nameTok, "expected ';'");
            return nullptr;
        }
        // The next declarator is compiled as a declaration of its own with the same type word.
        while (typeTok->next != t) TokRemove(r, typeTok->next);
        // The comma goes last, because the loop before it uses that token as its end mark. The
        // nodes already built hold copies of names and positions and do not miss the removed
        // tokens.
        TokRemove(r, t);
        if (!typeTok->next) {
            Error(r, typeTok, "unexpected end of file");
            return nullptr;
        }
    }
}

Tok* FunctionDef(MacroRecord* r, Tok* t) {
    if (!IsType(t)) {
        Error(r, t, "expected VOID or VAR return type");
        return nullptr;
    }
    Tok* typeTok = t;
    MacroFunction* f = MemNew<MacroFunction>();
    f->returnsValue = t->code != MRW_VOID;
    // The function is linked into the record before anything can fail, so a half-compiled one
    // still has an owner.
    if (r->fnLast)
        r->fnLast->link = f;
    else
        r->fnFirst = f;
    r->fnLast = f;
    t = Next(r, t);
    if (f->returnsValue && IsOp(t, MOP_STAR)) t = Next(r, t);
    if (!t) return nullptr;
    if (t->cls != MTOK_FUNCTION) {
        Error(r, t, "expected VOID or VAR return type");
        return nullptr;
    }
    // A name of 31 characters and its terminator just fill the field; a longer one is refused
    // because cutting it could make two names equal.
    if (strlen(t->text) > 31) {
        Error(r, t, "function name too long");
        return nullptr;
    }
    snprintf(f->name, sizeof f->name, "%s", t->text);
    for (char* c = f->name; *c; c++) *c = AsciiUpper(*c);
    // The loop stops at f, which is already in the list itself. Both names are in upper case, so
    // Test and TEST are duplicates.
    for (MacroFunction* g = r->fnFirst; g != f; g = g->link)
        if (strcmp(g->name, f->name) == 0) {
            Error(r, t, "duplicate function name");
            return nullptr;
        }
    // From here on lookups include this function's frame, new variables go into it, and calls are
    // allowed.
    r->compiling = f;
    t = Next(r, t);  // "("
    t = Next(r, t);
    if (!t) return nullptr;
    // A function without parameters has to say (void); an empty pair of parentheses is an error.
    if (IsType(t) && t->code == MRW_VOID) {
        t = Next(r, t);
        if (!IsOp(t, MOP_RPAREN)) {
            Error(r, t, "missing right parenthesis ')'");
            return nullptr;
        }
    } else {
        for (;;) {
            if (!IsType(t) || t->code == MRW_VOID) {
                Error(r, t, "expected VOID or TYPE and parameter");
                return nullptr;
            }
            uint32_t code = t->code;
            t = Next(r, t);
            if (IsOp(t, MOP_STAR)) t = Next(r, t);
            if (!t) return nullptr;
            if (t->cls != MTOK_VARIABLE) {
                Error(r, t, "expected VOID or TYPE and parameter");
                return nullptr;
            }
            if (ClashesWithGlobal(r, t->text)) {
                ErrorName(r, t, "Parameter variable '%s' is duplicate of global variable.", t->text);
                return nullptr;
            }
            MacroVar* v = VarNew(r, t->text);
            if (!v) return nullptr;
            v->type = code == MRW_BOOL ? MVAR_BOOL : code == MRW_BYTE ? MVAR_STRING : MVAR_INT;
            // A parameter is recorded twice: as a variable in the frame, and by name in the
            // parameter list, which keeps the order of the source.
            DListAppend(&f->frame, reinterpret_cast<DListNode*>(v));
            MacroVarRef* ref = MemNew<MacroVarRef>();
            snprintf(ref->name, sizeof ref->name, "%s", t->text);
            if (f->parmLast)
                f->parmLast->link = ref;
            else
                f->parmFirst = ref;
            f->parmLast = ref;
            t = Next(r, t);
            if (IsOp(t, MOP_LBRACKET)) {  // a subscript of a parameter is ignored
                while (t && !IsOp(t, MOP_RBRACKET)) t = Next(r, t);
                t = Next(r, t);
            }
            if (!t) return nullptr;
            if (IsOp(t, MOP_COMMA)) {
                t = Next(r, t);
                continue;
            }
            if (IsOp(t, MOP_RPAREN)) break;
            Error(r, t, "expected comma, or ')'");
            return nullptr;
        }
    }
    t = Next(r, t);
    if (!IsOp(t, MOP_LBRACE)) {
        Error(r, t ? t : typeTok, "missing left brace '{'");
        return nullptr;
    }
    // Counts the function's own opening brace. StatementList stops at the matching one without
    // taking it, and the depth is set back to 0 afterwards.
    r->braceDepth = 1;
    t = Next(r, t);
    while (t && !r->errorCode && DeclarationAhead(t)) t = Declaration(r, t);
    if (!t) return nullptr;
    t = StatementList(r, t, &f->bodyFirst, &f->bodyLast, 0, 0, 0);
    if (!t || r->errorCode) return nullptr;
    if (IsWord(t, MRW_BREAK)) {
        Error(r, t, "'break' found without preceding 'case'");
        return nullptr;
    }
    r->braceDepth = 0;
    Tok* closing = t;
    t = t->next;
    if (IsOp(t, MOP_SEMI)) t = t->next;
    // Added at the place of the closing brace, so a body always ends in a leave node and is never
    // empty.
    Append(&f->bodyFirst, &f->bodyLast, Node(MST_LEAVE, closing));
    // One return anywhere in the body is enough; whether every path reaches it is not examined.
    if (f->returnsValue && !f->hasReturn) {
        Error(r, typeTok, "'return(...)' expected but not found");
        return nullptr;
    }
    r->compiling = nullptr;
    return t;
}

}  // namespace

// Works in two steps: the token classes are settled for the whole macro, then declarations, global
// statements and functions are compiled in that fixed order. There is no return value. Success
// shows in errorCode, and after an error the parts already linked stay in the record.
void MacroCompile(MacroRecord* r) {
    for (Tok* t = r->tokFirst; t; t = t->next) {
        // Relies on the four type words having neighbouring codes from MRW_BOOL to MRW_VOID. This
        // pass has to be complete before compiling starts, because the compiler looks ahead at the
        // classes of later tokens.
        if (t->cls == MTOK_RESERVED && t->code >= MRW_BOOL && t->code <= MRW_VOID)
            t->cls = MTOK_TYPE;
        else if (t->cls == MTOK_IDENT)
            t->cls = IsOp(t->next, MOP_LPAREN) ? MTOK_FUNCTION : MTOK_VARIABLE;
    }
    // Made before the first declaration, because NameLookup hands out this variable for the name
    // RESULT.
    r->result = VarNew(r, "RESULT");
    r->result->type = MVAR_STRING;

    Tok* t = r->tokFirst;
    r->compileState = 1;
    while (t && !r->errorCode && DeclarationAhead(t)) t = Declaration(r, t);
    // The first token that begins no declaration ends the declarations for good. After that a type
    // word can only start a function.
    r->compileState = 2;
    while (t && !r->errorCode && !IsType(t) && !IsOp(t, MOP_RBRACE)) t = Statement(r, t, &r->globFirst, &r->globLast);
    r->compileState = 3;
    // FunctionDef gives null both at the end of the tokens and after an error; either ends the
    // loop, and errorCode tells which it was.
    while (t && !r->errorCode) {
        if (IsOp(t, MOP_RBRACE)) {
            Error(r, t, "'}' found without matching '{'");
            break;
        }
        t = FunctionDef(r, t);
    }
    // Needed after an error, when FunctionDef returns early and leaves its function set here.
    r->compiling = nullptr;
}
