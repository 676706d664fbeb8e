// The Edit command switch: runs an Edit primary command on the edit of the head task. Settings
// commands are carried out here; the rest go to their handlers. Every command ends in the common
// exit, which renumbers, repaints and places the caret once.
#include "editcmd/editcmddispatch.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/boundseor.h"
#include "edit/clrspec.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/lineset.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/paint.h"
#include "edit/profcmd.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "edit/seqnum.h"
#include "edit/sidefile.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "edit/xstack.h"
#include "edit/selection.h"
#include "editcmd/change.h"
#include "editcmd/clipboard.h"
#include "editcmd/colscmd.h"
#include "editcmd/copyexcl.h"
#include "editcmd/editcmdcodes.h"
#include "editcmd/export.h"
#include "editcmd/find.h"
#include "editcmd/flip.h"
#include "editcmd/lcmd.h"
#include "editcmd/match.h"
#include "editcmd/mergemsg.h"
#include "editcmd/saveas.h"
#include "editcmd/scroll.h"
#include "editcmd/select.h"
#include "editcmd/selcmds.h"
#include "editcmd/sort.h"
#include "editcmd/tagfind.h"
#include "editcmd/template.h"

// Size of the word and text buffers in this file, terminator included, so at most 1023 characters
// of a word or a tail are kept. FirstWord writes up to this many bytes without being told the
// size: a caller must not hand it a smaller buffer.
static const int TAIL_MAX = 1024;
// Counts digits only; the array in InsertLineCmd is one byte larger for the terminator.
static const int INSERTLINE_DIGITS = 23;
// Upper limit for ANNOTATION WIDTH. The refusal in AnnotationCmd spells out 80 in its text, so the
// two must be changed together.
static const int ANNOTATION_WIDTH_MAX = 80;
// Longest colorization type in characters. ColormapCmd copies a type with a limit of one more
// byte, so the profile's three colour name fields must each hold at least 8 bytes.
static const int COLOR_TYPE_MAX = 7;


// The tail's first word, upper-cased, into word (TAIL_MAX bytes); returns what follows its blanks.
static const char* FirstWord(const char* tail, char* word) {
    // A null tail is read as an empty one, which gives an empty word and a pointer to an empty
    // string, so callers need no null test before comparing.
    const char* p = tail ? tail : "";
    while (*p == ' ') ++p;
    size_t n = 0;
    // Only a blank or the end closes a word. With "width  40" the word becomes "WIDTH" and the
    // pointer returned stands on "40". The rest keeps its own case, because only the copy in word
    // is upper-cased.
    while (p[n] && p[n] != ' ' && n < static_cast<size_t>(TAIL_MAX - 1)) {
        word[n] = AsciiUpper(p[n]);
        ++n;
    }
    word[n] = 0;
    // Moves on by the characters copied, so a word longer than the buffer is split: its remainder
    // is returned as if it were the next operand.
    p += n;
    while (*p == ' ') ++p;
    return p;
}

// The ON/OFF operand of a settings command: its first word.
enum { OPERAND_NONE = -1, OPERAND_OFF = 0, OPERAND_ON = 1, OPERAND_OTHER = 2 };
// Sorts the operand into four cases so that each command can decide what a missing word means:
// HEX, RULER and SHOWEOL toggle on it, CAPS and FINDHK refuse it. Words after the first are
// ignored, and a tail of blanks alone counts as OTHER, not NONE.
static int OnOffOperand(const char* tail) {
    if (!tail) return OPERAND_NONE;
    char word[TAIL_MAX];
    FirstWord(tail, word);
    if (strcmp(word, "ON") == 0) return OPERAND_ON;
    if (strcmp(word, "OFF") == 0) return OPERAND_OFF;
    return OPERAND_OTHER;
}

// Decimal value of the leading digits (at most max; larger values give max + 1).
static long DigitsValue(const char* p, long max) {
    // No digits at all gives 0, so a caller that must tell a missing number from a typed 0 has to
    // look at the first character itself, as AnnotationCmd does.
    long v = 0;
    // Digits past the limit are still stepped over but no longer added, which keeps a long number
    // from overflowing. With max 80, "999" goes 9, then 99, then stays there, and 81 is returned.
    // The value can reach max * 10 + 9 before it stops, so max must leave room for that in a long.
    for (; isdigit(static_cast<unsigned char>(*p)); ++p)
        if (v <= max) v = v * 10 + (*p - '0');
    return v > max ? max + 1 : v;
}

// ANNOTATION WIDTH nnn sets the width in the edit's profile. Every check comes before the first
// assignment, so a refused command leaves the profile and the screen as they were.
static void AnnotationCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (!tail) {
        MsgShow(s, "", "ANNOTATION command requires one parameter:\n\nP1 = WIDTH nnn");
        return;
    }
    char word[TAIL_MAX];
    const char* p = FirstWord(tail, word);
    if (strcmp(word, "WIDTH") != 0) {
        MsgShowF(s, "", "ANNOTATION invalid parameter:  %s", tail);
        return;
    }
    // Needed because DigitsValue returns 0 for text without digits, and 0 is a valid width here
    // that switches the annotations off.
    if (!isdigit(static_cast<unsigned char>(*p))) {
        MsgShow(s, "", "ANNOTATION width value absent or invalid.");
        return;
    }
    long n = DigitsValue(p, ANNOTATION_WIDTH_MAX);
    if (n > ANNOTATION_WIDTH_MAX) {
        MsgShow(s, "", "ANNOTATION width value may not exceed 80.");
        return;
    }
    // The width is kept twice, as the current and as the requested one, and both have to be set
    // together here. A width of 0 also clears annotationsShown, before the layout is worked out
    // again.
    e->profile->AnnotationWidth = static_cast<int32_t>(n);
    e->profile->annotationWidthRequested = static_cast<int32_t>(n);
    e->annotationsShown = n != 0;
    EditWndLayout(s);
    EditFieldbarRepaint(e);
    e->repaintAll = 1;
}

// CAPS needs an explicit ON or OFF; without a word it does not toggle. Both refusals return before
// the profile is touched or written.
static void CapsCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    const int operand = OnOffOperand(tail);
    if (operand == OPERAND_NONE) {
        MsgShow(s, "", "CAPS requires one parameter:\n\np1 = ON or OFF");
        return;
    }
    if (operand == OPERAND_OTHER) {
        MsgShow(s, "", "CAPS parameter must be ON or OFF");
        return;
    }
    const int on = operand == OPERAND_ON;
    // CapsMode holds the setting and capsInEffect the state derived from it. They are changed
    // together so that the command acts on the open edit as well as on the written profile.
    e->profile->CapsMode = on ? CAPS_ON : CAPS_OFF;
    e->profile->capsInEffect = on ? 1 : 0;
    FileProfWrite(s, e->profile, 1);
}

// COLORMAP names the colour type for one of the three ways a file is opened. It replaces that map
// in the profile, writes the profile, then recolours the lines already loaded.
static void ColormapCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    static const char kNeedTwo[] =
        "COLORMAP requires two parameters:\n\nP1 = BROWSE | EDIT | VIEW\nP2 = colorization-type";
    char text[TAIL_MAX];
    // Works on an upper-cased copy, so both operands may be typed in any case. For "edit cobol"
    // the type pointer stands on "COBOL" inside this copy and is valid only as long as the copy
    // is.
    StrCopyField(text, tail ? tail : "");
    StrUpper(text);
    char* blank = strchr(text, ' ');
    const char* type = blank ? blank : "";
    while (*type == ' ') ++type;
    if (!tail || !blank || !*type) {
        MsgShow(s, "", kNeedTwo);
        return;
    }
    FileProfile* p = e->profile;
    ClrSpec** spec = nullptr;
    char* name = nullptr;
    // Each keyword is compared with its blank, so a longer word that merely begins with EDIT does
    // not match. The branch picks the map pointer and the name field as a pair, and the code below
    // changes both through them.
    if (strncmp(text, "BROWSE ", 7) == 0) {
        spec = &p->clrBrowse, name = p->ColorBrowse;
    } else if (strncmp(text, "EDIT ", 5) == 0) {
        spec = &p->clrEdit, name = p->ColorEdit;
    } else if (strncmp(text, "VIEW ", 5) == 0) {
        spec = &p->clrView, name = p->ColorView;
    } else {
        MsgShow(s, "", kNeedTwo);
        return;
    }
    // Measures everything after the keyword's blanks, so a second word or trailing blanks count
    // towards the 7 characters.
    if (strlen(type) > static_cast<size_t>(COLOR_TYPE_MAX)) {
        MsgShowF(s, "", "COLORMAP colorization-type may not exceed %d characters:  %s", COLOR_TYPE_MAX, type);
        return;
    }
    // The old map is released and its name emptied before the new one is read. NONE stops at that
    // state, and so does a type that can not be read: the profile then names no type instead of
    // one without a map.
    ClrSpecFree(*spec);
    *spec = nullptr;
    name[0] = 0;
    if (strcmp(type, "NONE") != 0) {
        ClrSpec* read = ClrSpecRead(s, type);
        if (read) {
            *spec = read;
            StrCopyField(name, COLOR_TYPE_MAX + 1, type);
        }
    }
    FileProfWrite(s, p, 1);
    // Asked for only after the change, so the lines follow the map now in force for this edit.
    // When there is none, the colour buffers left from the earlier map are freed instead of being
    // filled again.
    ClrSpec* own = EditClrSpec(e);
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        if (own)
            LineColorize(e, l);
        else
            LineColorBufsFree(e, l);
    }
    e->repaintAll = 1;
}

// COPY has two forms. X or NX takes hidden or shown lines of the whole file and is tested first;
// any other tail goes to SelectionCopy with the selection or the cursor position.
static void CopyCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    char word[TAIL_MAX];
    FirstWord(tail, word);
    if (strcmp(word, "X") == 0 || strcmp(word, "NX") == 0) {
        // A whole-file copy would silently pass over the user's selection, so the combination is
        // refused and the selection is kept.
        if (e->selAnchorLine) {
            MsgShowF(s, "",
                     "COPY %s  can not be used on a selection, this command applies to the entire file.\n\n"
                     "Command ignored.",
                     word);
            return;
        }
        EditCopyExclCmd(e, word);
        return;
    }
    // Without a selection, a cursorRow above 0 is enough to try the copy. The selection is cleared
    // whether or not the copy succeeded.
    if (e->selAnchorLine || e->cursorRow > 0) {
        SelectionCopy(e, tail);
        SelectionClear(e);
        return;
    }
    MsgShow(s, "EPCMD35", "No selection");
}

// CUT tests the selection and the cursor row before the word, the reverse of COPY: X and NX act on
// the whole file only when nothing is selected and cursorRow is not above 0.
static void CutCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (e->selAnchorLine || e->cursorRow > 0) {
        // Nothing is removed unless its text reached the clipboard.
        if (SelectionCopy(e, tail) == 0) SelectionCut(e, tail);
        return;
    }
    char word[TAIL_MAX];
    FirstWord(tail, word);
    if (strcmp(word, "X") == 0 || strcmp(word, "NX") == 0) {
        // Tested before the copy, so a refused CUT in BROWSE leaves the clipboard alone too.
        if (e->mode == 'B') {
            MsgShow(s, "BROWSE05", "In BROWSE, no modify allowed");
            return;
        }
        // The lines go only once their copies are on the clipboard.
        if (EditCopyExclCmd(e, word) == 0) EditDeleteCmd(e, word);
        return;
    }
    MsgShow(s, "EPCMD35", "No selection");
}

// DELETE tries three targets in turn: the selection, then the lines named by the operands, then
// the line under the cursor. A selection wins over operands, which are then merely passed along to
// SelectionCut.
static void DeleteCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (e->selAnchorLine) {
        SelectionCut(e, tail);
        return;
    }
    if (tail) {
        EditDeleteCmd(e, tail);
        return;
    }
    LineRecord* line = EditCursorLine(e);
    if (!line) {
        MsgShow(s, "EPCMD35", "No selection.");
        return;
    }
    // The top and bottom lines frame the data and are no data lines themselves, so they are
    // refused here before LineDelete is reached.
    if (line->type == LINE_TOP) {
        MsgShow(s, "EPCMD54", "Not allowed to delete TOF line.");
        return;
    }
    if (line->type == LINE_BOTTOM) {
        MsgShow(s, "EPCMD54", "Not allowed to delete BOF line.");
        return;
    }
    LineDelete(e, line, 1, 0);
    e->undoSequence++;
}

// Sets whether highlights survive the next FIND or CHANGE. A missing word and an unknown one get
// the same message, and the setting then stays as it was.
static void FindhkCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    const int operand = OnOffOperand(tail);
    if (operand == OPERAND_ON) {
        e->keepFindHighlights = 1;
        MsgShow(s, "FINDHK05", "FIND/CHANGE highlights will be kept across multiple FIND/CHANGE commands.");
    } else if (operand == OPERAND_OFF) {
        e->keepFindHighlights = 0;
        MsgShow(s, "FINDHK10",
                "FIND/CHANGE highlights will be reset on each new FIND/CHANGE command.\n\n"
                "RFIND / RCHANGE commands do not reset.");
    } else {
        MsgShow(s, "", "FINDHK requires one parameter:  P1 = ON | OFF");
    }
}

static void HexCmd(EditRecord* e, const char* tail) {
    // ON sets HEX mode, any other word clears it, no word toggles it.
    const int operand = OnOffOperand(tail);
    // Here an unknown word counts as OFF, unlike SHOWEOL and RULER, which answer it with a
    // message.
    if (operand == OPERAND_NONE)
        e->hexMode = !e->hexMode;
    else
        e->hexMode = operand == OPERAND_ON;
    // Switching on first loads the rest of the file, so that the steps after it work on all its
    // lines. EditHexOff runs in both branches; a repeated HEX ON therefore passes through the off
    // state before EditHexOn.
    if (e->hexMode) {
        FileLoadAll(e);
        EditResetCmd(e, "HX");
        EditHexOff(e);
        EditHexOn(e);
    } else {
        EditHexOff(e);
    }
    // The frame is rebuilt after the mode and its lines have changed, and the window is placed
    // last.
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    EditWndPlace(e->session);
}

static void HideCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (!tail) {
        MsgShow(s, "", "HIDE requires one parameter:\n\nP1 = X or EX");
        return;
    }
    char word[TAIL_MAX];
    FirstWord(tail, word);
    // X and EX mean the same. The command only sets hideX; it has no operand that clears it.
    if (strcmp(word, "X") != 0 && strcmp(word, "EX") != 0) {
        MsgShow(s, "", "Valid parameter for HIDE is X or EX");
        return;
    }
    e->hideX = 1;
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
}

// INSERTLINE combines two commands: LOCATE brings the numbered line to the top, then the data line
// command inserts the text there. "25 some text" locates 25 and inserts "some text". Blanks
// between number and text are skipped but not required.
static void InsertLineCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    static const char kNeedTwo[] = "INSERTLINE requires two parameters:\n\nP1 = line-number\nP2 = line-data";
    if (!tail) {
        MsgShow(s, "", kNeedTwo);
        return;
    }
    const char* p = tail;
    char digits[INSERTLINE_DIGITS + 1];
    int nd = 0;
    long n = 0;
    for (; isdigit(static_cast<unsigned char>(*p)); ++p) {
        // Tested before the digit is stored, so nd never passes 23 and the terminator fits in the
        // last byte of the array.
        if (nd >= INSERTLINE_DIGITS) {
            MsgShowF(s, "", "INSERTLINE line number may have at most %d digits.", INSERTLINE_DIGITS);
            return;
        }
        digits[nd++] = *p;
        if (n < 1000000000L) n = n * 10 + (*p - '0');
    }
    digits[nd] = 0;
    if (n > 0) {
        // LOCATE is given the digits as typed, leading zeros included, not the value converted
        // from them.
        LocateCmd(e, digits);
        while (*p == ' ') ++p;
        if (*p) {
            // The new line takes the number given: it goes in before the line LOCATE put at the top.
            e->cursorRow = 1;
            e->cursorMoved = 1;
            // Calls the standard handler directly, so an edition's own DATALINE command, which the
            // switch would choose, does not apply to INSERTLINE.
            EditDataLineCmd(e, p);
            return;
        }
    }
    MsgShow(s, "", kNeedTwo);
}

static void LabelsCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (!tail) {
        MsgShow(s, "", "LABELS requires one parameter:\n\nP1 = SHOW | SAVE | RESTORE");
        return;
    }
    char word[TAIL_MAX];
    FirstWord(tail, word);
    if (strcmp(word, "SHOW") == 0) {
        CallPcmdExecute(s, "DIALOG LABELS");
    } else if (strcmp(word, "SAVE") == 0) {
        // Asked for by name: the labels as they are now are written, changed or not.
        e->labelsChanged = 1;
        LabelsFileSave(e);
    } else if (strcmp(word, "RESTORE") == 0) {
        LabelsFileRestore(e);
        // Relies on labelsChanged being set by a restore that found labels; the flag is read only
        // after the restore has run.
        if (!e->labelsChanged) MsgShowF(s, "EDIT62", "No labels found for file:\n%s", e->fullName);
    }
}

// MAXRECLEN can only raise the record length. Both refusals come before any change, so the profile
// keeps its length and its bounds.
static void MaxReclenCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    FileProfile* p = e->profile;
    const char* t = tail ? tail : "";
    while (*t == ' ') ++t;
    // A missing or non-numeric operand becomes 0 and is refused by the first test below as not
    // greater than the current length. Any number over the limit becomes the limit plus 1, which
    // the second test catches.
    long n = DigitsValue(t, PROF_MAXRECLEN_MAX);
    if (n <= p->MaxRecLen) {
        MsgShowF(s, "", "MAXRECLEN command ignored,\nmust be greater than current value:  %d", p->MaxRecLen);
        return;
    }
    if (n > PROF_MAXRECLEN_MAX) {
        MsgShowF(s, "", "MAXRECLEN command ignored,\nmay not exceed:  %d", PROF_MAXRECLEN_MAX);
        return;
    }
    // Must come before MaxRecLen is replaced, since it compares with the old length. A right bound
    // at the record's end moves with it: 80 of 80 becomes 133 of 133. A bound set narrower, such
    // as 72, stays where it is.
    if (p->boundsRight == p->MaxRecLen) p->boundsRight = static_cast<int32_t>(n);
    p->MaxRecLen = static_cast<int32_t>(n);
    // RULER ON is run again so that a ruler already on screen is laid out and drawn anew for the
    // longer record.
    if (e->fieldBarRuler) CallPcmdExecute(s, "RULER ON");
    e->repaintAll = 1;
    EditWndPlace(s);
}

// Sets all numbering fields of the profile in one go, so no value of the previous type remains.
// One argument serves as start and increment: 100 means start at 100 and step by 100. Renumbering
// the lines and writing the profile are left to the caller.
static void NumberSet(FileProfile* p, uint32_t type, uint32_t autoMode, int start, int colStart, int colEnd,
                      int left, int right, int offset) {
    p->NumberType = type;
    p->NumberAuto = autoMode;
    p->NumberStart = start;
    p->NumberIncrement = start;
    p->NumberColStart = colStart;
    p->NumberColEnd = colEnd;
    p->boundsLeft = left;
    p->boundsRight = right;
    p->Offset = offset;
}

// Each accepted type sets number columns, bounds and offset that fit together, renumbers, and then
// reaches the shared end that writes the profile. Each refusal returns earlier, before NumberSet,
// so nothing is half changed.
static void NumberCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (!tail) {
        MsgShow(s, "", "NUMBER requires one parameter:\n\nP1 = COBOL | STANDARD | COB+STD | OFF");
        return;
    }
    char text[TAIL_MAX];
    StrCopyField(text, tail);
    StrUpper(text);
    const char* p = text;
    while (*p == ' ') ++p;
    // ON is an optional lead word: "ON COBOL" leaves " COBOL", whose blank FirstWord skips. ON
    // alone leaves an empty word, which ends in the message of the last branch.
    if (strncmp(p, "ON", 2) == 0) p += 2;
    char word[TAIL_MAX];
    FirstWord(p, word);
    FileProfile* prof = e->profile;
    const int reclen = prof->MaxRecLen;
    if (strcmp(word, "COB") == 0 || strcmp(word, "COBOL") == 0) {
        // Numbers take columns 1 to 6, so text starts at 7 and the offset of 6 moves the view past
        // them. The right bound is the record length, so this type works with any length.
        NumberSet(prof, NUMTYPE_COBOL, NUMAUTO_INCR, 100, 1, 6, 7, reclen, 6);
        EditRenumber(e);
    } else if (strcmp(word, "STD") == 0 || strcmp(word, "STANDARD") == 0) {
        // The numbers of this type sit in columns 73 to 80, so only a record of exactly 80 has the
        // place for them. Text keeps columns 1 to 72.
        if (reclen != 80) {
            MsgShow(s, "", "File profile record length must be set to 80 for number type STANDARD.");
            return;
        }
        NumberSet(prof, NUMTYPE_STANDARD, NUMAUTO_INCR, 100, 73, 80, 1, 72, 0);
        EditRenumber(e);
    } else if (strcmp(word, "COB+STD") == 0) {
        if (reclen != 80) {
            MsgShow(s, "", "File profile record length must be set to 80 for number type COB+STD.");
            return;
        }
        // Text is bounded on both sides, 7 to 72, leaving columns 1 to 6 and 73 to 80 outside it.
        // NumberColStart and NumberColEnd describe the left field only.
        NumberSet(prof, NUMTYPE_COBSTD, NUMAUTO_INCR, 100, 1, 6, 7, 72, 6);
        EditRenumber(e);
    } else if (strcmp(word, "OTHER") == 0) {
        MsgShow(s, "", "Use menu OPTIONS, item FILE PROFILES to set line number type OTHER.");
        return;
    } else if (strcmp(word, "OFF") == 0) {
        // Removes the number columns and the offset and opens the bounds to the whole record, from
        // column 1 to its length.
        NumberSet(prof, NUMTYPE_NONE, NUMAUTO_NONE, 0, 0, 0, 1, reclen, 0);
        DataLinesRenumber(e);
    } else {
        MsgShow(s, "", "NUMBER parameter must be one of COBOL | STANDARD | COB+STD | OFF");
        return;
    }
    FileProfWrite(s, prof, 1);
    // The view has to follow the offset just set, otherwise it would still start at the column
    // that suited the previous type.
    e->horizOffset = prof->Offset;
    e->repaintAll = 1;
}

// The edit's own profile is in use by it: the sheet shows it for viewing only, and says so when a
// value is to be edited.
static void ProfileCmd(EditRecord* e, const char* verb) {
    SessionContext* s = e->session;
    if (CallFileProfileEditBegin(s, e->profile->profileName) != 0) PcmdNotAvailable(s, verb);
}

static void RulerCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    const int operand = OnOffOperand(tail);
    if (operand == OPERAND_OTHER) {
        MsgShow(s, "", "RULER has one optional parameter:  P1 = ON | OFF");
        return;
    }
    // The toggle looks at the ruler, not at the field bar: a bar shown without a ruler gets one,
    // and is not closed. Switching the ruler off hides the bar as well.
    const int on = operand == OPERAND_NONE ? !e->fieldBarRuler : operand == OPERAND_ON;
    // The bar and the ruler in it are separate flags, each followed by its own layout pass: first
    // the bar is shown or hidden, then the ruler is switched.
    e->fieldBarShown = on;
    EditWndLayout(s);
    e->fieldBarRuler = on;
    EditWndLayout(s);
    if (on)
        EditFieldbarRepaint(e);
    else
        EditFrameBuild(e);
    EditWndPlace(s);
}

// Saves in place, or, for a file to be encrypted, ends the edit and opens the encrypted file as a
// new one. After EDIT_SAVE_ENDED the caller must not use e again. An unmodified edit returns
// EDIT_SAVED without writing.
int EditSaveCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (tail) {
        MsgShow(s, "EPCMD100", "SAVE does not take parameters. Use SAVEAS to save under new name.");
        return EDIT_SAVE_FAILED;
    }
    if (!e->modified) {
        MsgShow(s, "FILE91", "File not modified since last SAVE, command ignored.");
        return EDIT_SAVED;
    }
    // A file of a folder registered for encryption is saved the same way: a plain save would
    // leave its text on disk in clear.
    if (e->mode == 'E' && ((e->encryptOnEnd >= 1 && e->encryptOnEnd <= 4) || CallEncryptPathCovers(s, e->fullName))) {
        // The end of the edit writes the encrypted file, always in format 4, which is then opened
        // again (a file of an older format keeps its old contents: opening it would show those).
        char encrypted[VYN_PATH_MAX + 16];
        // The name is built before EditEnd, because it is taken from the record, which is gone
        // once the edit has ended. From there on only s and local copies are used.
        snprintf(encrypted, sizeof encrypted, "%s.vynenc4", e->fullName);
        // The save failed and the edit stays open: nothing to open again.
        if (!EditEnd(e, EDIT_END_SAVE)) return EDIT_SAVE_FAILED;
        // Quoted so that no character of the name ends it and runs the rest as commands.
        char quoted[VYN_PATH_MAX + 24], command[VYN_PATH_MAX + 32];
        // The edit has already ended and been saved when the name turns out too long to quote, so
        // the result is still EDIT_SAVE_ENDED; only the reopening is left out.
        if (PathQuoteForCommand(encrypted, quoted, sizeof quoted) != 0) {
            MsgShowF(s, "", "Drive+Path+Filename too long:\n%s", encrypted);
            return EDIT_SAVE_ENDED;
        }
        snprintf(command, sizeof command, "EDIT %s", quoted);
        CallPcmdExecute(s, command);
        return EDIT_SAVE_ENDED;
    }
    // The plain path keeps the edit open, so its record stays valid whether or not the save
    // succeeded.
    return FileSave(e, 0) == 0 ? EDIT_SAVED : EDIT_SAVE_FAILED;
}

static void ShowEolCmd(EditRecord* e, const char* tail) {
    const int operand = OnOffOperand(tail);
    if (operand == OPERAND_NONE)
        e->showEol = !e->showEol;
    else if (operand == OPERAND_OTHER)
        MsgShow(e->session, "", "SHOWEOL parameter must be ON or OFF");
    else
        e->showEol = operand == OPERAND_ON;
    e->repaintAll = 1;
}

// Hands one value of an &-variable to the substitution whole; a tail that would not fit is refused.
static int SysVarValueWhole(const char* value, int, char* out, int outSize) {
    // A value cut to fit is turned into -1, so a shortened file name is not passed on as if it
    // were the whole one.
    return StrCopyField(out, static_cast<size_t>(outSize), value) == 0 ? 0 : -1;
}

// MERGEMSG alone gets its tail with the &-variables replaced by their values.
static void MergeMsgCmd(EditRecord* e, const char* tail) {
    // Without a tail there is nothing to substitute; the null is handed on so that the handler can
    // tell this case itself.
    if (!tail) {
        EditMergeMsgCmd(e, nullptr);
        return;
    }
    char expanded[TAIL_MAX];
    if (SysVarsExpandFor(e->session, tail, expanded, sizeof expanded, SysVarValueWhole, nullptr, 0) < 0) {
        MsgShowF(e->session, "", "MERGEMSG file name too long after substitution (at most %d characters):\n\n%s",
                 TAIL_MAX - 1, tail);
        return;
    }
    EditMergeMsgCmd(e, expanded);
}

// EXPORT typed by the user asks before it replaces a file.
static void ExportCmd(EditRecord* e, const char* tail) {
    char parms[TAIL_MAX + 16];
    // The rule is put in front because the EXPORT parser keeps the last IFEXIST word it meets.
    // Typed as "IFEXISTOVERWRITE a.txt", the tail therefore replaces the default given here.
    snprintf(parms, sizeof parms, "IFEXISTPROMPT %s", tail ? tail : "");
    EditExportCmd(e, parms);
}

// Whether the edit is still one of the session's tasks (a command may have ended it).
static int EditIsOpen(SessionContext* s, EditRecord* e) {
    // Only compares the pointer and never reads through it, so e may already have been freed. The
    // cast relies on the list node being the first part of a TaskNode.
    for (DListNode* n = s->taskList.head; n; n = n->next)
        if (reinterpret_cast<TaskNode*>(n)->edit == e) return 1;
    return 0;
}

static void EditCmdExit(SessionContext* s) {
    // Looks the edit up afresh, since the command may have ended the one it started on or opened
    // another. With no edit on top there is nothing to finish.
    EditRecord* e = EditOfTopTask(s);
    if (!e) return;
    // Renumbering is checked on both sides of FileLoadChunk: the first settles what the command
    // left pending, the second what loading more lines may have added. The flags are applied last,
    // so the screen is drawn from final line numbers.
    if (e->renumberPending) DataLinesRenumber(e);
    FileLoadChunk(e);
    if (e->renumberPending) DataLinesRenumber(e);
    EditFlagsApply(s, e);
}

// Runs one command between UndoCommandBegin and its end, then the common exit. Handlers mostly set
// flags such as repaintAll and cursorMoved and leave the drawing to that exit. They use e->profile
// without a test, which is why an edit without a profile is turned away here.
void EditCmdDispatch(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    EditRecord* e = EditOfTopTask(s);
    if (!e || !e->profile || code < PCMD_EDIT_FIRST || code > PCMD_EDIT_LAST) {
        EditCmdExit(s);
        return;
    }
    // An empty tail is no tail at all.
    const char* tail = (params && params[0]) ? params : nullptr;
    // A command that would pass the allocator's limit stops short of it and is taken back whole.
    UndoCommandBegin(e);
    // Results of the handlers are ignored here; they report failures by their own messages, and
    // whether the edit still exists is checked after the switch.
    switch (code) {
    case PCMD_EDIT_ANNOTATION: AnnotationCmd(e, tail); break;
    case PCMD_EDIT_BOTTOM:
        EditBottomCmd(e, Edition().bottomBackOnlyAtEdge);
        if (Edition().bottomTitleShown) CallMainTitleUpdate(s, nullptr);
        break;
    case PCMD_EDIT_BOUNDS: EditBoundsCmd(e, tail); break;
    case PCMD_EDIT_CAPS: CapsCmd(e, tail); break;
    case PCMD_EDIT_CHANGE: EditChangeCmd(e, tail); break;
    case PCMD_EDIT_CHANGEFP: ChangeFpCmd(e, tail); break;
    case PCMD_EDIT_CHARSET: CharsetCmd(e, tail); break;
    case PCMD_EDIT_COLORMAP: ColormapCmd(e, tail); break;
    case PCMD_EDIT_COLSALIGN: ColsAlign(e, tail); break;
    case PCMD_EDIT_COLSCOPY:
        // The selection is cleared here and not counted on from the handler, because COLSCUT needs
        // it after its copy: with no tail, the deletion that follows reads the same rectangle.
        EditColsCopyCmd(e, tail);
        SelectionClear(e);
        break;
    case PCMD_EDIT_COLSCUT: EditColsCutCmd(e, tail); break;
    case PCMD_EDIT_COLSDELETE: EditColsDeleteCmd(e, tail); break;
    case PCMD_EDIT_COLSINSERT: EditColsInsertCmd(e, tail); break;
    case PCMD_EDIT_COLSMOVE: EditColsMoveCmd(e, tail); break;
    case PCMD_EDIT_COLSPASTE: EditColsPasteCmd(e, tail); break;
    case PCMD_EDIT_COPY: CopyCmd(e, tail); break;
    case PCMD_EDIT_COPYL: EditCopylCmd(e, tail); break;
    case PCMD_EDIT_CREATE: EditCreateCmd(e, tail); break;
    case PCMD_EDIT_CURSORMOVE: CursorMoveCmd(e, tail); break;
    case PCMD_EDIT_CUT: CutCmd(e, tail); break;
    case PCMD_EDIT_DATA: EditDataCmd(e, tail); break;
    case PCMD_EDIT_DELEOL: EditDelEolCmd(e); break;
    // An edition may supply its own DATALINE handler; a null entry means the standard one. SORT
    // below is chosen in the same way.
    case PCMD_EDIT_DATALINE: (Edition().dataLineCmd ? Edition().dataLineCmd : EditDataLineCmd)(e, tail); break;
    case PCMD_EDIT_DELETE: DeleteCmd(e, tail); break;
    case PCMD_EDIT_DELWORD: EditDelWordCmd(e); break;
    case PCMD_EDIT_DOWN: EditDownCmd(e, tail); break;
    case PCMD_EDIT_EXCLUDE: EditExcludeCmd(e, tail, Edition().excludedCount); break;
    case PCMD_EDIT_EXPORT: ExportCmd(e, tail); break;
    case PCMD_EDIT_FIND: EditFindCmd(e, tail); break;
    case PCMD_EDIT_FINDHK: FindhkCmd(e, tail); break;
    case PCMD_EDIT_FLIP: EditFlipCmd(e); break;
    case PCMD_EDIT_FUZZYDATE: EditFuzzyDateCmd(e); break;
    case PCMD_EDIT_HELP:
        // HELP without operands reports the pending line commands, or else offers the Edit help
        // pages to choose from.
        if (tail)
            CallHelpCmd(s, tail);
        else if (LcmdPendingAny(e))
            LcmdPendingReport(e);
        else {
            char command[48];
            // An edition without its own help dialog name gets EDITHELP. The name has to be short,
            // since the whole command must fit in 48 bytes.
            snprintf(command, sizeof command, "DIALOG %s",
                     Edition().editHelpDialog ? Edition().editHelpDialog : "EDITHELP");
            CallPcmdExecute(s, command);
        }
        break;
    case PCMD_EDIT_HEX: HexCmd(e, tail); break;
    case PCMD_EDIT_HEXIN: EditHexInCmd(e, tail); break;
    case PCMD_EDIT_HIDE: HideCmd(e, tail); break;
    case PCMD_EDIT_IMPORT: EditImportCmd(e, tail); break;
    case PCMD_EDIT_INSERTLINE: InsertLineCmd(e, tail); break;
    case PCMD_EDIT_LABELS: LabelsCmd(e, tail); break;
    case PCMD_EDIT_LEFT: EditLeftCmd(e, tail); break;
    case PCMD_EDIT_LOCATE: LocateCmd(e, tail); break;
    case PCMD_EDIT_MATCH: EditMatchCmd(e); break;
    case PCMD_EDIT_MAXRECLEN: MaxReclenCmd(e, tail); break;
    case PCMD_EDIT_MERGEMSG: MergeMsgCmd(e, tail); break;
    // Does no work of its own, but still passes through the common exit, so pending renumbering
    // and repainting are carried out.
    case PCMD_EDIT_NO_WORD: break;
    case PCMD_EDIT_NOTELINE: EditNoteLineCmd(e, tail); break;
    case PCMD_EDIT_NUMBER: NumberCmd(e, tail); break;
    case PCMD_EDIT_PASTE: EditPasteCmd(e, tail); break;
    case PCMD_EDIT_PRINT: EditPrintCmd(e, tail); break;
    case PCMD_EDIT_PROFILE: ProfileCmd(e, verb); break;
    case PCMD_EDIT_RCHANGE: EditRchangeCmd(e); break;
    case PCMD_EDIT_RECOLOR: EditColorsLoad(e); break;
    case PCMD_EDIT_RENUMBER: EditRenumber(e); break;
    case PCMD_EDIT_REPLACE: EditReplaceCmd(e, tail); break;
    case PCMD_EDIT_RESET: EditResetCmd(e, tail); break;
    case PCMD_EDIT_RFIND: EditRfindCmd(e, tail); break;
    case PCMD_EDIT_RIGHT: EditRightCmd(e, tail); break;
    case PCMD_EDIT_RULER: RulerCmd(e, tail); break;
    // This may end the edit and open another in its place, so e can be invalid from here on; the
    // check after the switch allows for that.
    case PCMD_EDIT_SAVE: EditSaveCmd(e, tail); break;
    case PCMD_EDIT_SAVEAS: EditSaveAsCmd(s, tail); break;
    case PCMD_EDIT_SELECT: EditSelectCmd(e, tail); break;
    case PCMD_EDIT_SETEOR: EditSetEorCmd(e, tail); break;
    case PCMD_EDIT_SHOWEOL: ShowEolCmd(e, tail); break;
    case PCMD_EDIT_SHOWRAM: EditStatsMsg(e); break;
    case PCMD_EDIT_SORT:
        if (Edition().sortCmd) Edition().sortCmd(e, tail);
        else EditSortCmd(e, tail);
        break;
    case PCMD_EDIT_STOLOWER: EditStoCaseCmd(e, tail, "Lower"); break;
    case PCMD_EDIT_STOUPPER: EditStoCaseCmd(e, tail, "Upper"); break;
    case PCMD_EDIT_SXCLUDE: EditSxcludeCmd(e); break;
    case PCMD_EDIT_TABS:
        MsgShow(s, "",
                "Edit does not support the TABS primary command.\n"
                "Use PROFILE command to view current file profile (see field 'TabKeyStopsAt').");
        break;
    case PCMD_EDIT_TAGFIND: TagFind(e, tail); break;
    case PCMD_EDIT_TEMPLATE: EditTemplateCmd(e, tail); break;
    case PCMD_EDIT_TOP: EditTopCmd(e); break;
    case PCMD_EDIT_UNDO: UndoCmd(s, tail); break;
    case PCMD_EDIT_UNNUMBER: UnnumberCmd(e, tail); break;
    case PCMD_EDIT_UP: EditUpCmd(e, tail); break;
    case PCMD_EDIT_XSTACK: EditXstackCmd(e, tail); break;
    // Reached by a code that lies within the range tested at the top but has no case of its own.
    default: PcmdNotAvailable(s, verb); break;
    }
    // A command that ended its edit (a save that encrypts opens the file anew) has nothing to take
    // back; a new edit in the old one's place holds no command.
    if (EditIsOpen(s, e) && e->undoCommandDepth > 0) UndoCommandEnd(e, verb);
    else MemWatchEnd();
    // Takes the session and not e, which may no longer exist at this point.
    EditCmdExit(s);
}
