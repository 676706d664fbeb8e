// The records of the macro language: the session's macro root, one loaded macro with its source
// lines, tokens, variables, statement nodes and functions, and the interpreter's status words.
#pragma once
#include <cstdint>
#include <cstdio>

#include "core/lists.h"

struct SessionContext;
struct MacroRecord;

const int MACRO_FILE_SLOTS = 32;        // files a macro may hold open through numbered handles
const int MACRO_DLL_SLOTS = 32;         // DLL entry points a macro may register
const int MACRO_SAVED_FRAMES = 15;      // active calls of one function beside its declared frame
const int MACRO_PSW_POOL = 64;          // statement lists active at once, over every running macro
const int MACRO_NEST_MAX = 8;           // macros running one inside another (through commands)
const int MACRO_ARGS_MAX = 32;          // arguments passed to a macro function
const int MACRO_ARGV_MAX = 31;          // words of the argument tail put into argv
const int MACRO_CASE_VALUES = 10;       // values of one case clause
const int MACRO_LITERAL_MAX = 1023;     // characters of one string literal
const int MACRO_ARRAY_MAX = 65536;      // elements of one array
const int MACRO_ELEM_CHUNK = 50;        // element pointers per chunk of an array
const int MACRO_EXPR_NESTING = 32;      // expressions inside one another (arguments, subscripts)
const int MACRO_EXPR_OPERATORS = 1000;  // operators of one expression
const int MACRO_STMT_NESTING = 64;      // statements inside one another, as many as can run at once

// Token classes.
enum {
    MTOK_OPERATOR = 1,  // operators and punctuation
    MTOK_RESERVED = 2,  // reserved words
    MTOK_IDENT = 3,     // identifiers, before the compiler's reclassification
    MTOK_TYPE = 4,      // BOOL bool BYTE char int void
    MTOK_FUNCTION = 5,  // an identifier followed by "("
    MTOK_VARIABLE = 6,  // any other identifier
    MTOK_LITERAL = 7,   // numbers, strings, TRUE, FALSE, NULL
};

// Operator and punctuation codes (class 1) and reserved-word codes (class 2).
enum {
    MOP_EQ = 1, MOP_GT, MOP_LT, MOP_GE, MOP_LE, MOP_NE, MOP_ASSIGN, MOP_PLUS, MOP_MINUS, MOP_STAR,
    MOP_SLASH, MOP_PERCENT, MOP_INC, MOP_DEC, MOP_ADDEQ, MOP_SUBEQ, MOP_MULEQ, MOP_DIVEQ, MOP_MODEQ,
    MOP_AND, MOP_OR, MOP_NOT, MOP_LPAREN, MOP_RPAREN, MOP_COLON, MOP_LBRACE, MOP_RBRACE, MOP_LBRACKET,
    MOP_RBRACKET, MOP_SEMI, MOP_COMMA, MOP_AMP,
    MRW_BOOL = 33, MRW_BYTE, MRW_INT, MRW_VOID, MRW_CONST, MRW_LITERAL, MRW_BREAK, MRW_CASE,
    MRW_DEFAULT, MRW_DO, MRW_ELSE, MRW_FOR, MRW_IF, MRW_RETURN, MRW_SWITCH, MRW_WHILE,
};

// Statement and expression node types.
enum {
    MST_ASSIGN = 2, MST_CALL = 3, MST_ADD = 4, MST_SUB = 5, MST_MUL = 6, MST_DIV = 7, MST_MOD = 8,
    MST_IF = 9, MST_WHILE = 10, MST_SWITCH = 11, MST_CASE = 12, MST_RETURN = 15, MST_LEAVE = 16,
    MST_EQ = 17, MST_NE = 18, MST_GT = 19, MST_LT = 20, MST_GE = 21, MST_LE = 22, MST_AND = 23,
    MST_OR = 24, MST_VAR = 26, MST_LITERAL = 27,
};

// Variable types.
enum { MVAR_BOOL = 0, MVAR_STRING = 1, MVAR_INT = 2 };

struct MacroSourceLine {
    MacroSourceLine* link;  // next line read
    int32_t lineNo;         // 1-based within its file
    char fileName[32];      // the file it came from (main source MYMAC.C, includes upper-cased)
    char text[256];         // the line as read, line end included
};

struct MacroToken {
    MacroToken* prev;
    MacroToken* next;
    char* text;         // owned; null for operators, punctuation and reserved words
    uint32_t cls;       // MTOK_*
    uint32_t code;      // MOP_* / MRW_*, 0 for identifiers and literals
    int32_t line;
    int32_t column;
    uint32_t length;    // length of text
    char fileName[32];
};

struct MacroElemChunk;

struct MacroVar {
    MacroVar* prev;              // links in the list that holds it (globals or a frame)
    MacroVar* next;
    MacroElemChunk* chunkFirst;  // elements of an array
    MacroElemChunk* chunkLast;
    char* value;                 // owned text; null until a non-empty value is set
    uint32_t type;               // MVAR_*
    int32_t elemCount;           // elements of an array
    int32_t valueCap;            // bytes of the value buffer
    uint32_t isArray;            // declared with []
    uint32_t isConst;            // declared const: set at compile time only
    char name[64];               // case-sensitive
};

struct MacroElemChunk {
    MacroElemChunk* link;
    MacroVar* elem[MACRO_ELEM_CHUNK];
};

struct MacroStmt;

// A variable as written in the source.
struct MacroVarRef {
    MacroVarRef* link;     // next parameter of a function
    MacroStmt* subscript;  // subscript expression, or null
    uint32_t hasSubscript; // the name was followed by [
    char name[64];
};

// Statement and expression node. What each field holds depends on the node type:
//   assignment: operand1 the target (a variable node), list1First the value
//   call: operand1 the upper-case name, list1 the arguments, builtinId, valueUsed
//   + - * / %: operand1 left, list1First right
//   if: operand1 the condition chain, list1 then-statements, list2 else-statements
//   while: operand1 the condition chain, list1 the body
//   switch: operand1 the expression, list1 the case nodes
//   case: operand1 the values (char*[MACRO_CASE_VALUES]), list1 the statements, valueCount, isDefault
//   return: operand1 the expression or null
//   comparisons: operand1 left, list1First right or null (truth tests)
//   variable: operand1 the MacroVarRef; literal: operand1 the text
struct MacroStmt {
    MacroStmt* link;  // next statement, next argument or next node of a condition chain
    void* operand1;
    MacroStmt* list1First;
    MacroStmt* list1Last;
    MacroStmt* list2First;
    MacroStmt* list2Last;
    uint32_t small1;  // call: built-in id; case: value count
    uint32_t small2;  // call: value-used flag; case: default flag
    uint32_t type;    // MST_*
    int32_t line;
    int32_t column;
    char fileName[32];
};

struct MacroFunction {
    MacroFunction* link;
    DList frame;                        // current frame of parameters and locals
    DList saved[MACRO_SAVED_FRAMES];    // frames of outer active calls; the oldest is the declared set
    MacroVarRef* parmFirst;
    MacroVarRef* parmLast;
    MacroStmt* initFirst;               // assignments of local declarations with initialisers
    MacroStmt* initLast;
    MacroStmt* bodyFirst;
    MacroStmt* bodyLast;
    int32_t traceSteps;                 // steps left of a counted trace
    uint32_t traceOn;
    uint32_t traceCounted;
    uint32_t returnsValue;              // declared with a value type
    uint32_t hasReturn;                 // a return statement was compiled in it
    uint32_t returned;                  // set by a return while it unwinds
    char name[32];                      // upper case
};

// Program status word: one active statement list.
struct PSW {
    PSW* link;                // the PSW below on the stack
    MacroFunction* function;  // whose statements it runs
    MacroStmt* next;          // next statement to run
    MacroStmt* cont;          // a while body's while statement, run next by the list below
    uint32_t inUse;
};

struct MacroRoot {
    MacroRecord* runHead;                        // running macros, in start order
    MacroRecord* runTail;
    SessionContext* session;
    FILE* files[MACRO_FILE_SLOTS];               // files opened by macros; 0 marks a free slot
    MacroRecord* fileOwner[MACRO_FILE_SLOTS];    // the run that opened each file
    PSW* pswPool;                                // MACRO_PSW_POOL status words, made at first use
    char queued[1024];                           // the command line run when the current run ends
};

struct MacroRecord {
    MacroRecord* link;            // next running macro
    MacroToken* tokFirst;
    MacroToken* tokLast;
    uint32_t tokCount;
    DList globals;                // global variables (MacroVar)
    MacroSourceLine* lineFirst;
    MacroSourceLine* lineLast;
    MacroStmt* globFirst;         // initialisers and statements of the global section
    MacroStmt* globLast;
    MacroFunction* fnFirst;       // in definition order; the first is the entry function
    MacroFunction* fnLast;
    PSW* pswTop;
    PSW* pswBottom;
    void* dllEntries[MACRO_DLL_SLOTS];
    MacroSourceLine* curLine;     // lexer position
    const char* bufPtr;
    MacroVar* result;             // RESULT, in no list
    MacroRoot* root;
    MacroFunction* compiling;     // function being compiled, null in the global section
    FILE* errFile;
    uint32_t compileState;        // 1 global declarations, 2 global statements, 3 functions
    int32_t dllCount;
    int32_t column;               // 1-based column of bufPtr
    int32_t errorCode;            // 0, or -1 once an error was recorded
    int32_t braceDepth;
    int32_t caseDepth;
    int32_t parenDepth;
    int32_t loopNesting;          // active statement loops
    uint32_t initFlag;            // compiling a declaration's initialiser
    uint32_t endMacro;            // the user ended the macro (from the trace prompt, or by ESC)
    uint32_t stepsUnpolled;       // statements run since ESC was last looked for
    int32_t keysDropped;          // keys typed while it ran, left out and not yet reported
    const MacroStmt* current;     // the statement running, or null
    int32_t switchDepth;          // switches being compiled
    int32_t exprNesting;          // expressions being compiled inside one another (calls, subscripts)
    int32_t stmtNesting;          // statements being compiled inside one another (if, while, switch)
    char name[32];                // macro name as typed
    char tail[256];               // argument tail
    char dir[256];                // directory searched first for the source and its includes
    char errPath[256];
    char sourcePath[256];
    char lastError[260];
};
