// The macro interpreter: status words, the statement loop, calls, frames of locals and the trace
// prompt.
#include "macro/macroexec.h"

#include <cassert>
#include <cstring>
#include <string>

#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "macro/macrorun.h"
#include "macro/macrovar.h"
#include "macro/runtime.h"

// Runs compiled macros as a stack of PSWs, each holding the next statement of one list. MacroStart
// sets up the arguments and initial values and enters MacroExec, which takes statements from the
// top PSW. Branches, loop bodies and called functions push a PSW and enter MacroExec again, so
// nesting in the macro is also nesting on the C++ stack. Values come back through RESULT, while
// errorCode and endMacro in the record stop the loops at every level. Each call of a function with
// locals gets a fresh frame, and traced functions ask before each statement.
static void NodeError(MacroRecord* r, const MacroStmt* at, const char* text) {
    if (at)
        MacroError(r, at->fileName, at->line, at->column, text);
    else
        MacroError(r, "", 0, 0, text);
}

// ---------------------------------------------------------------------------------------------
// Built-in functions

static const char* const kBuiltins[] = {
    "BEEP", "DATE", "DLLEPCALL", "DLLEPREGISTER", "FILECLOSE", "FILECOPY", "FILEDELETE", "FILEEXIST",
    "FILEISDIR", "FILEOPEN", "FILEPRINT", "FILERECREAD", "FILERECWRITE", "FILERENAME", "FILESTATUS",
    "GETENV", "MSG", "MSGWITHID", "NEGATE", "PUTENV", "RANDINRANGE", "VYNSERVICE", "STRCAT", "STRCENTER",
    "STRCMP", "STRCOMPOSE", "STRCPY", "STRDELSUBSTR", "STRFINDLAST", "STRFINDSUBSTR", "STRGENSTR",
    "STRGETSUBSTR", "STRINSSUBSTR", "STRINTEGRATE", "STRISALNUM", "STRISALPHA", "STRISDIGIT", "STRISINSET",
    "STRISLOWER", "STRISUPPER", "STRLEN", "STRLWR", "STRNCMP", "STRNCPY", "STROVLSUBSTR", "STRPARSE",
    "STRPARSEWORD", "STRPARSEX", "STRREV", "STRSTRIPLEADING", "STRSTRIPTRAILING", "STRTRANSPOSE", "STRUPR",
    "TIME", "TRACE",
};
static const int kBuiltinCount = (int)(sizeof kBuiltins / sizeof kBuiltins[0]);
// Ids are positions in the table plus one, so adding, removing or moving a name changes the ids
// that RuntimeHandler is called with.
static_assert(sizeof kBuiltins / sizeof kBuiltins[0] == 55, "the RUNTIME library has 55 functions");

// The match is case-sensitive. 0 is free to mean not found because ids start at 1: BEEP is 1 and
// TRACE is 55.
int MacroBuiltinId(const char* name) {
    for (int i = 0; i < kBuiltinCount; i++)
        if (strcmp(kBuiltins[i], name) == 0) return i + 1;
    return 0;
}

const char* MacroBuiltinName(int id) { return id >= 1 && id <= kBuiltinCount ? kBuiltins[id - 1] : nullptr; }

// A built-in runs through its handler in the RUNTIME library.
static const char* BuiltinRun(MacroRecord* r, MacroFunction* frame, MacroStmt* node, int id) {
    RuntimeFn handler = RuntimeHandler(id);
    assert(handler);
    // The assert is gone in a build with NDEBUG, where a missing handler then yields a null value
    // instead of a call through null.
    return handler ? handler(r, frame, node) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Status words

static PSW* Pool(MacroRecord* r) {
    // Allocated on first use and held by the root record, so records with the same root share one
    // pool. PswNew reads inUse in the new block straight away and so depends on MemAlloc returning
    // zeroed memory.
    if (!r->root->pswPool) r->root->pswPool = static_cast<PSW*>(MemAlloc(sizeof(PSW) * MACRO_PSW_POOL));
    return r->root->pswPool;
}

// Takes the first free slot and makes it the top of the stack. The pool has a fixed size, which
// bounds how deep branches, loops and calls can nest. A null return has already been reported, so
// callers just give up.
PSW* PswNew(MacroRecord* r, MacroFunction* function, MacroStmt* first, MacroStmt* at) {
    PSW* pool = Pool(r);
    for (int i = 0; i < MACRO_PSW_POOL; i++) {
        PSW* p = &pool[i];
        if (p->inUse) continue;
        p->inUse = 1;
        p->function = function;
        p->next = first;
        p->cont = nullptr;
        p->link = r->pswTop;
        // On an empty stack the new PSW is the bottom as well as the top; PswPop checks this
        // pairing.
        if (!r->pswTop) r->pswBottom = p;
        r->pswTop = p;
        return p;
    }
    NodeError(r, at, "RUNTIME: out of PSWs, look for infinite recursion or circularity");
    return nullptr;
}

// Frees the slot but does not unlink it: a PSW still on a stack has to go through PswPop, which
// moves the top first.
void PswDestroy(MacroRecord* r, PSW* psw) {
    if (!psw) {
        MacroError(r, "", 0, 0, "RUNTIME: passed NULL to PswDestroy");
        return;
    }
    if (!psw->inUse) {
        MacroError(r, "", 0, 0, "RUNTIME: PSW passed to PswDestroy is not allocated");
        return;
    }
    // Clearing the whole slot resets inUse, which frees it, and leaves no old cont or link for the
    // next user.
    memset(psw, 0, sizeof *psw);
}

// Pops the top PSW off the record's stack and returns it to the pool.
static void PswPop(MacroRecord* r) {
    PSW* p = r->pswTop;
    if (!p) return;
    // The bottom PSW is the one without a link, and no other may lack one.
    assert(p->inUse && (p->link != nullptr) == (p != r->pswBottom));
    r->pswTop = p->link;
    if (!r->pswTop) r->pswBottom = nullptr;
    PswDestroy(r, p);
}

void MacroPswUnwind(MacroRecord* r) {
    while (r->pswTop) PswPop(r);
}

// ---------------------------------------------------------------------------------------------
// Frames of locals

static int SavedInUse(MacroFunction* f) {
    // Saved frames are kept packed from index 0, so the first slot with an empty list is also
    // their count.
    int n = 0;
    while (n < MACRO_SAVED_FRAMES && f->saved[n].head) n++;
    return n;
}

// Gives a called function new locals and keeps the caller's for recursion. saved[0] is the newest
// saved frame, and the last one in use is the frame the function started with, which serves as the
// pattern for new ones. On the first call the current frame becomes saved[0] and is the pattern; a
// recursive call shifts it to saved[1] and puts the first call's locals in saved[0]. A function
// without locals needs no frame.
void MacroFramePush(MacroRecord* r, MacroFunction* f, MacroStmt* node) {
    if (!f->frame.head) return;
    int used = SavedInUse(f);
    if (used == MACRO_SAVED_FRAMES) {
        NodeError(r, node, "RUNTIME: stack overflow, check for recursion or circularity.");
        return;
    }
    for (int i = used; i > 0; i--) f->saved[i] = f->saved[i - 1];
    f->saved[0] = f->frame;
    // The saved slot now owns the old list; without this reset the new variables would be appended
    // to it.
    f->frame = DList{};
    DList* pattern = &f->saved[used];
    assert(pattern->head && !f->frame.head);
    // Names, types and flags are copied from the pattern but not the values of ordinary variables,
    // so a local does not inherit a value from an earlier call.
    for (DListNode* n = pattern->head; n; n = n->next) {
        MacroVar* d = reinterpret_cast<MacroVar*>(n);
        MacroVar* v = VarNew(r, d->name);
        if (!v) return;
        v->type = d->type;
        v->isArray = d->isArray;
        v->isConst = d->isConst;
        // A constant keeps its value in every call: it is set at compile time only.
        if (d->isConst) MacroVarSetText(v, d->value);
        // The casts need the list node to sit at the very start of MacroVar.
        DListAppend(&f->frame, reinterpret_cast<DListNode*>(v));
    }
}

void MacroFramePop(MacroRecord* r, MacroFunction* f) {
    // The entry function is started without a push, so its return finds no saved frame and its
    // variables stay in place.
    if (!f || !f->frame.head || !f->saved[0].head) return;
    MacroVarListFree(r, &f->frame);
    f->frame = f->saved[0];
    // Moves the older frames down to keep them packed; the last slot is then emptied so that
    // SavedInUse sees it as free.
    for (int i = 0; i < MACRO_SAVED_FRAMES - 1; i++) f->saved[i] = f->saved[i + 1];
    f->saved[MACRO_SAVED_FRAMES - 1] = DList{};
}

// ---------------------------------------------------------------------------------------------
// Trace

// A value as the trace shows it: numbers, TRUE and FALSE as they are, other texts quoted.
static std::string Shown(const char* v, int type) {
    if (!v || !*v) return type == MVAR_BOOL ? "FALSE" : type == MVAR_INT ? "0" : "\"\"";
    if (MacroIsIntegerText(v) || strcmp(v, "TRUE") == 0 || strcmp(v, "FALSE") == 0) return v;
    return std::string("\"") + v + "\"";
}

// Both texts grow in the same walk over a statement: line shows the statement itself, vars lists
// the variables met with their present values.
struct TraceText {
    std::string line;
    std::string vars;
};

// Declared ahead because a subscript is itself an expression: TraceVar and TraceNode call each
// other.
static void TraceNode(MacroRecord* r, MacroFunction* f, MacroStmt* n, TraceText* out);

static void TraceVar(MacroRecord* r, MacroFunction* f, MacroStmt* n, TraceText* out) {
    MacroVarRef* ref = static_cast<MacroVarRef*>(n->operand1);
    std::string name = ref->name;
    std::string sub;
    if (ref->hasSubscript && ref->subscript) {
        TraceText inner;
        TraceNode(r, f, ref->subscript, &inner);
        sub = "[ " + inner.line + " ]";
        out->vars += inner.vars;
    }
    MacroVar* v = MacroVarLookup(r, f, ref->name);
    if (!v) {
        out->line += name + sub + "?unresolved?";
        return;
    }
    out->line += name + sub;
    // The element's value without growing the array: the trace only looks.
    MacroVar* shown = v;
    // Only a literal subscript is followed to its element. Computing any other one could run calls
    // before the statement itself does.
    if (!sub.empty() && ref->subscript && ref->subscript->type == MST_LITERAL) {
        MacroVar* e = MacroVarElem(v, atoi(static_cast<const char*>(ref->subscript->operand1)));
        if (e) shown = e;
    }
    out->vars += (out->vars.empty() ? "" : "\n") + name + sub + " = " + Shown(shown->value, v->type);
}

static void TraceNode(MacroRecord* r, MacroFunction* f, MacroStmt* n, TraceText* out) {
    if (!n) {
        out->line += "NULL";
        return;
    }
    // Both tables are indexed by node type minus the first type of the group, so their order must
    // follow the enum: ADD to MOD and EQ to LE.
    static const char* const arith[] = {"  +  ", "  -  ", "  *  ", "  /  ", "  %  "};
    static const char* const cmp[] = {"  ==  ", "  !=  ", "  >  ", "  <  ", "  >=  ", "  <=  "};
    switch (n->type) {
    case MST_VAR: TraceVar(r, f, n, out); break;
    case MST_LITERAL: {
        const char* t = static_cast<const char*>(n->operand1);
        out->line += Shown(t, MVAR_STRING);
        break;
    }
    case MST_CALL: {
        out->line += std::string(" ") + static_cast<const char*>(n->operand1) + "( ";
        for (MacroStmt* a = n->list1First; a; a = a->link) {
            if (a != n->list1First) out->line += " , ";
            TraceNode(r, f, a, out);
        }
        out->line += " )";
        break;
    }
    case MST_ADD: case MST_SUB: case MST_MUL: case MST_DIV: case MST_MOD:
        out->line += " ";
        TraceNode(r, f, static_cast<MacroStmt*>(n->operand1), out);
        out->line += arith[n->type - MST_ADD];
        TraceNode(r, f, n->list1First, out);
        break;
    case MST_EQ: case MST_NE: case MST_GT: case MST_LT: case MST_GE: case MST_LE: {
        MacroStmt* left = static_cast<MacroStmt*>(n->operand1);
        out->line += " ";
        TraceNode(r, f, left, out);
        // An == or != node without a right side is a truth test and is shown with the comparison
        // it implies. A lone INT variable X under MST_EQ appears as X != 0, under MST_NE as X ==
        // 0.
        if (n->list1First || n->type > MST_NE) {
            out->line += cmp[n->type - MST_EQ];
            TraceNode(r, f, n->list1First, out);
            break;
        }
        int type = -1;
        if (left && left->type == MST_VAR) {
            MacroVar* v = MacroVarLookup(r, f, static_cast<MacroVarRef*>(left->operand1)->name);
            if (v) type = (int)v->type;
        }
        bool eq = n->type == MST_EQ;
        out->line += type == MVAR_BOOL ? (eq ? " == TRUE" : " != TRUE")
                     : type == MVAR_INT ? (eq ? " != 0" : " == 0")
                                        : (eq ? " != \"\"" : " == \"\"");
        break;
    }
    case MST_AND: out->line += "  &&  "; break;
    case MST_OR: out->line += "  ||  "; break;
    }
}

static std::string StatementTrace(MacroRecord* r, MacroFunction* f, MacroStmt* st, std::string* vars) {
    TraceText t;
    switch (st->type) {
    case MST_ASSIGN:
        t.line = " ";
        TraceNode(r, f, static_cast<MacroStmt*>(st->operand1), &t);
        t.line += "  =  ";
        TraceNode(r, f, st->list1First, &t);
        break;
    case MST_IF: case MST_WHILE: case MST_SWITCH:
        t.line = st->type == MST_IF ? " IF ( " : st->type == MST_WHILE ? " WHILE ( " : " SWITCH ( ";
        // A switch has one operand, while IF and WHILE have a chain in which comparisons and
        // connectors follow each other through link.
        if (st->type == MST_SWITCH)
            TraceNode(r, f, static_cast<MacroStmt*>(st->operand1), &t);
        else
            for (MacroStmt* c = static_cast<MacroStmt*>(st->operand1); c; c = c->link) TraceNode(r, f, c, &t);
        t.line += " )";
        break;
    case MST_RETURN:
        t.line = "return( ";
        if (st->operand1) TraceNode(r, f, static_cast<MacroStmt*>(st->operand1), &t);
        t.line += " )";
        break;
    default:
        TraceNode(r, f, st, &t);
        break;
    }
    *vars = t.vars;
    return t.line;
}

// Shows one trace prompt; a line given whole (a case label, the function's exit) or built from
// the statement.
static void TracePrompt(MacroRecord* r, MacroFunction* f, const std::string& line, const std::string& vars) {
    // Limits the size of the prompt: 255 characters of the statement and 4000 of the variable
    // list.
    std::string text = line.substr(0, 255);
    if (!vars.empty()) text += "\n\nVars used in this statement and values prior to execution:\n\n" + vars.substr(0, 4000);
    SessionContext* s = r->root->session;
    const char* question = Edition().traceQuestion;
    const int answer = question ? MsgAskYesNoCancel(s, (question + text).c_str())
                                : UiMessageBox(s, text.c_str(), "YES=step,  NO=trace-off,  CANCEL=end-macro",
                                               UI_BOX_YESNOCANCEL);
    if (answer == UI_ANSWER_NO) {
        f->traceOn = 0;
    } else if (answer == UI_ANSWER_CANCEL) {
        f->traceOn = 0;
        r->endMacro = 1;
    }
    // Counts prompts, not statements, so a case label uses one up too. With traceSteps at 3 the
    // count goes 2, 1, 0 and tracing ends after the third prompt.
    if (f->traceOn && f->traceCounted && --f->traceSteps <= 0) f->traceOn = 0;
    UiFocus(s, nullptr, UI_FOCUS_MAIN);
}

// Runs before the statement does. A CANCEL sets endMacro, which MacroExec tests right after, so
// the statement shown is not executed.
void MacroTraceStep(MacroRecord* r, MacroFunction* f, MacroStmt* st) {
    char head[80];
    snprintf(head, sizeof head, "%s(%d): ", f->name, st->line);
    std::string vars;
    std::string line;
    if (st->type == MST_LEAVE)
        line = std::string("Exit function: ") + f->name;
    else
        line = head + StatementTrace(r, f, st, &vars);
    TracePrompt(r, f, line, vars);
}

// ---------------------------------------------------------------------------------------------
// Statements

static void IfExec(MacroRecord* r, PSW* psw, MacroStmt* st) {
    int yes = MacroCondEval(r, psw->function, static_cast<MacroStmt*>(st->operand1));
    if (r->errorCode) return;
    MacroStmt* list = yes ? st->list1First : st->list2First;
    // The nested MacroExec returns when the branch's PSW is popped. The caller's PSW already
    // points past the IF, so the macro goes on from there.
    if (list && PswNew(r, psw->function, list, st)) MacroExec(r);
}

static void WhileExec(MacroRecord* r, PSW* psw, MacroStmt* st) {
    int yes = MacroCondEval(r, psw->function, static_cast<MacroStmt*>(st->operand1));
    if (r->errorCode || !yes || !st->list1First) return;
    PSW* body = PswNew(r, psw->function, st->list1First, st);
    if (!body) return;
    // When the body ends, MacroExec puts this statement back as the next one of the list below.
    // Each round thus returns to the outer loop and tests the condition again, and the nesting
    // does not grow with the number of rounds.
    body->cont = st;
    MacroExec(r);
}

// Case values and the switch value: numbers when both are empty or all digits, else texts.
static bool CaseMatches(const char* value, const char* v) {
    auto digits = [](const char* t) {
        for (; *t; t++)
            if (*t < '0' || *t > '9') return false;
        return true;
    };
    // An empty text counts as digits and reads as 0. A sign does not count: 05 matches 5, but -05
    // and -5 are compared as texts and differ.
    if (digits(value) && digits(v)) return atol(value) == atol(v);
    return strcmp(value, v) == 0;
}

static void SwitchExec(MacroRecord* r, PSW* psw, MacroStmt* st) {
    MacroFunction* f = psw->function;
    MacroEvalToResult(r, f, static_cast<MacroStmt*>(st->operand1));
    if (r->errorCode) return;
    std::string v = MacroVarText(r->result);
    MacroStmt* run = nullptr;
    std::string label;
    // Without a value no case is compared, and the first default is taken wherever it stands.
    if (!r->result->value) {
        for (MacroStmt* c = st->list1First; c && !run; c = c->link)
            if (c->type == MST_CASE && c->small2) run = c, label = "default:";
    } else {
        bool afterUnmatchedCase = false;
        for (MacroStmt* c = st->list1First; c && !run; c = c->link) {
            if (c->type != MST_CASE) continue;
            if (c->small2) {
                // A default is taken once a case above it has failed to match. That ends the
                // search, so the order of the cases and the default matters.
                if (afterUnmatchedCase) run = c, label = "default:";
                continue;
            }
            // One case node can carry several values: small1 is their number.
            char** values = static_cast<char**>(c->operand1);
            for (uint32_t i = 0; i < c->small1 && !run; i++) {
                if (!CaseMatches(values[i], v.c_str())) continue;
                run = c;
                const char* t = values[i];
                label = std::string("case ") + (MacroIsIntegerText(t) || !strcmp(t, "TRUE") || !strcmp(t, "FALSE") ? t
                                                : std::string("\"") + t + "\"") + ":";
            }
            afterUnmatchedCase = true;
        }
    }
    if (!run) return;
    if (f && f->traceOn) {
        TracePrompt(r, f, label, "");
        if (r->endMacro) return;
    }
    // Only the chosen case's own list is run; it does not fall through into the next one.
    if (run->list1First && PswNew(r, f, run->list1First, st)) MacroExec(r);
}

// Leaves the value in RESULT, where the calling expression reads it; a bare return leaves an empty
// text. The returned flag then makes MacroExec abandon the function's remaining lists.
static void ReturnExec(MacroRecord* r, PSW* psw, MacroStmt* st) {
    if (st->operand1)
        MacroEvalToResult(r, psw->function, static_cast<MacroStmt*>(st->operand1));
    else
        MacroVarSetText(r->result, "");
    if (psw->function) psw->function->returned = 1;
}

// Statements run between two looks for an ESC: a look costs about as much as a few hundred
// statements, and a loop that never ends is still stopped at once.
static const uint32_t MACRO_ESC_POLL_STEPS = 512;

// ESC or Ctrl+Break stops a running macro, as it stops SORT and the File List passes: 1 when it
// did, after a message naming the key, the macro and the line it stopped at. A request to close
// the window stops it too, without a message. Keys typed meanwhile never hide either: the macro
// takes none, and those it leaves out are told (MacroKeysDroppedTell).
static int EscapeStops(MacroRecord* r, const MacroStmt* st) {
    // The counter lives in the record, so statements in nested loops and called functions add to
    // the same count.
    if (++r->stepsUnpolled < MACRO_ESC_POLL_STEPS) return 0;
    r->stepsUnpolled = 0;
    SessionContext* s = r->root->session;
    int dropped = 0;
    const int key = UiBusyInputTake(s, &dropped);
    r->keysDropped += dropped;
    if (key == UI_STOP_NONE) return 0;
    r->endMacro = 1;
    // Set along with endMacro because the evaluators test errorCode alone; this way an expression
    // that was waiting for a call stops too.
    r->errorCode = -1;
    if (key == UI_STOP_CLOSE) {
        // The close goes on once the macro has ended, asking about unsaved edits; the keys typed
        // before it are no answers to its questions, and no message comes in their way.
        r->keysDropped = 0;
        return 1;
    }
    MsgShowF(s, "MACRO10", "Macro %s stopped by %s at line %d of %s.%s", r->name,
             key == UI_STOP_BREAK ? "Ctrl+Break" : "ESC", st->line, st->fileName[0] ? st->fileName : r->sourcePath,
             r->keysDropped ? " The keys typed while it ran were left out." : "");
    // The message has told about the dropped keys, so MacroKeysDroppedTell must not do so again.
    r->keysDropped = 0;
    return 1;
}

void MacroKeysDroppedTell(MacroRecord* r) {
    if (!r->keysDropped) return;
    MsgShowF(r->root->session, "MACRO11",
             "The keys typed while macro %s ran were left out: a running macro takes no keys (ESC or Ctrl+Break "
             "stops it).",
             r->name);
    r->keysDropped = 0;
}

// The outermost loop runs until the stack is empty. A nested one returns after popping a single
// PSW, the one its caller pushed, and so acts as a call to run one list. On an error or a stop the
// loops leave their PSWs on the stack, where MacroPswUnwind can collect them.
void MacroExec(MacroRecord* r) {
    r->loopNesting++;
    bool outermost = r->loopNesting == 1;
    while (r->pswTop && !r->errorCode && !r->endMacro) {
        PSW* psw = r->pswTop;
        MacroStmt* st = psw->next;
        if (st) {
            if (EscapeStops(r, st)) break;
            r->current = st;
            MacroFunction* f = psw->function;
            if (f && f->traceOn) MacroTraceStep(r, f, st);
            if (r->endMacro) break;
            // Moved on before the statement runs, because a finished loop body writes its WHILE
            // statement back into this field. Advancing afterwards would skip the next round.
            psw->next = st->link;
            switch (st->type) {
            case MST_ASSIGN: MacroAssignExec(r, f, st); break;
            case MST_CALL: MacroCall(r, f, st); break;
            case MST_IF: IfExec(r, psw, st); break;
            case MST_WHILE: WhileExec(r, psw, st); break;
            case MST_SWITCH: SwitchExec(r, psw, st); break;
            case MST_RETURN:
                ReturnExec(r, psw, st);
                // The frame goes only after ReturnExec has evaluated the value, which may read the
                // function's locals.
                MacroFramePop(r, f);
                break;
            case MST_LEAVE: MacroFramePop(r, f); break;
            }
            if (r->errorCode || r->endMacro) break;
            // A return inside nested lists ends them one by one: each level drops its remaining
            // statements and pops. Clearing cont keeps a surrounding WHILE from starting another
            // round.
            if (f && f->returned) {
                psw->next = nullptr;
                psw->cont = nullptr;
            }
            if (psw->next) continue;
        }
        // The list is done: a while body hands its while statement to the list below.
        if (psw->cont && psw->link) psw->link->next = psw->cont;
        // Comes after the step above, since popping clears cont and link.
        PswPop(r);
        if (!outermost) break;
    }
    r->loopNesting--;
}

void MacroStart(MacroRecord* r) {
    // argv: the source path, then the words of the tail (quoted words keep their quotes).
    std::string words[MACRO_ARGV_MAX + 1];
    int count = 0;
    words[count++] = r->sourcePath;
    const char* p = r->tail;
    // The array has room for the path and MACRO_ARGV_MAX words; further words are left out. A
    // quote matters only at the start of a word, and an unclosed one takes the rest: A "B C" D
    // gives three words and, with the path, an argc of 4.
    while (count <= MACRO_ARGV_MAX) {
        while (*p == ' ') p++;
        if (!*p) break;
        const char* start = p;
        if (*p == '"' || *p == '\'') {
            const char* end = strchr(p + 1, *p);
            p = end ? end + 1 : p + strlen(p);
        } else {
            p += strcspn(p, " ");
        }
        words[count++] = std::string(start, (size_t)(p - start));
    }
    // Filled in before any statement runs, so global assignments and initialisers can already read
    // them.
    MacroVar* argc = MacroVarFind(&r->globals, "argc");
    MacroVar* argv = MacroVarFind(&r->globals, "argv");
    if (argc && argv) {
        char n[16];
        snprintf(n, sizeof n, "%d", count);
        MacroVarSetText(argc, n);
        for (int i = 0; i < count; i++) {
            while (argv->elemCount <= i) MacroVarElemAdd(r, argv);
            MacroVarSetText(MacroVarElem(argv, i), words[i].c_str());
        }
    }
    for (MacroStmt* st = r->globFirst; st && !r->errorCode; st = st->link)
        if (st->type == MST_ASSIGN) MacroAssignExec(r, nullptr, st);
    // The first function is the entry. Its initialisers are run here because it is not started
    // through MacroCall, which does this for other functions.
    MacroFunction* entry = r->fnFirst;
    for (MacroStmt* st = entry->initFirst; st && !r->errorCode; st = st->link) MacroAssignExec(r, entry, st);
    if (!r->errorCode) MacroExec(r);
}

void MacroCall(MacroRecord* r, MacroFunction* frame, MacroStmt* node) {
    const char* name = static_cast<const char*>(node->operand1);
    // A built-in's id is kept in the node, so the name is searched once per call site. Built-ins
    // are tried first and win over a macro function of the same name, which is looked up again at
    // each call.
    if (node->small1 == 0) node->small1 = (uint32_t)MacroBuiltinId(name);
    if (node->small1) {
        const char* value = BuiltinRun(r, frame, node, (int)node->small1);
        // A call used as a statement does not have its return value stored here. The value is
        // copied first, as it may point into RESULT itself.
        if (node->small2 && !r->errorCode) {
            std::string copy = value ? value : "";
            MacroVarSetText(r->result, copy.c_str());
        }
        return;
    }
    MacroFunction* f = r->fnFirst;
    while (f && strcmp(f->name, name) != 0) f = f->link;
    if (!f) {
        NodeError(r, node, "RUNTIME: unknown function");
        return;
    }
    // Arguments in the caller's frame, each copied: a later argument may change what an earlier
    // one read (RESULT above all).
    std::string args[MACRO_ARGS_MAX];
    int count = 0;
    for (MacroStmt* a = node->list1First; a && count < MACRO_ARGS_MAX; a = a->link) {
        const char* v = MacroOperandValue(r, frame, a);
        if (r->errorCode) return;
        args[count++] = v ? v : "";
    }
    // Must follow the evaluation of the arguments: in a recursive call the caller's frame belongs
    // to this same function and is replaced here.
    MacroFramePush(r, f, node);
    if (r->errorCode) return;
    int i = 0;
    MacroVarRef* parm = f->parmFirst;
    // Arguments are matched to parameters by position. The loop ends when either side runs out, so
    // whatever is left over shows the mismatch: 3 arguments for 2 parameters stop at i = 2.
    for (; parm && i < count; parm = parm->link, i++) {
        MacroVar* v = MacroVarFind(&f->frame, parm->name);
        if (v) MacroVarSetText(v, args[i].c_str());
    }
    if (i < count) {
        NodeError(r, node, "RUNTIME: more parms passed than required");
    } else if (parm) {
        NodeError(r, node, "RUNTIME: fewer parms passed than required");
    }
    // Run on every call and after the parameters are set, so an initialiser can use them.
    for (MacroStmt* st = f->initFirst; st && !r->errorCode; st = st->link) MacroAssignExec(r, f, st);
    if (r->errorCode) {
        MacroFramePop(r, f);
        return;
    }
    if (f->bodyFirst) {
        // Normally the body's RETURN or LEAVE removes the frame. Without a PSW the body never
        // runs, so the frame is removed here.
        if (PswNew(r, f, f->bodyFirst, node))
            MacroExec(r);
        else
            MacroFramePop(r, f);
    }
    // The flag belongs to the function, not to one call of it. Left set, it would also end the
    // outer call of a recursive function.
    f->returned = 0;
}
