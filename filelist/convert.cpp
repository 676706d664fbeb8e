// File convert: the CONVERT modes, the tests of the names and record lengths, and the five
// engines. Every engine reads the input as raw bytes and writes a file beside the output name,
// which replaces the output only when the whole pass succeeded.
#include <windows.h>

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/profile.h"
#include "filelist/convert.h"
#include "filelist/convertlength.h"
#include "filelist/convertnames.h"
#include "filelist/filehead.h"

namespace {

// The kind picks the engine in EngineRun and so which ZCONVERT variables count: both lengths for
// CONV_LRECL, the new one for CONV_VTOF, the old one for CONV_FTOV.
enum ConvertKind { CONV_EOR, CONV_CHARSET, CONV_LRECL, CONV_VTOF, CONV_FTOV };

// One CONVERT mode. from and to must be set in the CONV_EOR rows, because ConvertEorPass reads
// them without a null test; the other engines don't use them.
struct ConvertMode {
    const char* mode;
    const char* dialog;
    const char* title;
    ConvertKind kind;
    const char* from;  // terminators of the terminator modes
    const char* to;
};

const char* const TITLE_EOR = "Convert Record Terminators";
const char* const TITLE_CS = "Convert Character Set";

// A character set mode needs a second entry in ConvertCharsetFile, which looks the mode name up
// again to get its two character sets. A new row here alone would end there as an unknown mode.
const ConvertMode kModes[] = {
    {"CRLFTOLF", "CONVERT1", TITLE_EOR, CONV_EOR, "\r\n", "\n"},
    {"CRLFTOCR", "CONVERT1", TITLE_EOR, CONV_EOR, "\r\n", "\r"},
    {"LFTOCRLF", "CONVERT1", TITLE_EOR, CONV_EOR, "\n", "\r\n"},
    {"LFTOCR", "CONVERT1", TITLE_EOR, CONV_EOR, "\n", "\r"},
    {"CRTOCRLF", "CONVERT1", TITLE_EOR, CONV_EOR, "\r", "\r\n"},
    {"CRTOLF", "CONVERT1", TITLE_EOR, CONV_EOR, "\r", "\n"},
    {"CS_EBC_TO_ASCII", "CONVERT1", TITLE_CS, CONV_CHARSET, nullptr, nullptr},
    {"CS_EBC_TO_ASCII2", "CONVERT1", TITLE_CS, CONV_CHARSET, nullptr, nullptr},
    {"CS_ASCII_TO_EBCDIC", "CONVERT1", TITLE_CS, CONV_CHARSET, nullptr, nullptr},
    {"CS_ASCII2_TO_EBCDIC", "CONVERT1", TITLE_CS, CONV_CHARSET, nullptr, nullptr},
    {"FIXED_LRECL", "CONVERT2", "Convert  RECFM=F  Record Length", CONV_LRECL, nullptr, nullptr},
    {"VTOF", "CONVERT3", "Convert  RECFM=V  to  RECFM=F", CONV_VTOF, nullptr, nullptr},
    {"FTOV", "CONVERT4", "Convert  RECFM=F  to  RECFM=V", CONV_FTOV, nullptr, nullptr},
};

const char* const kKept[] = {"ZCONVERT.FILE.OLD", "ZCONVERT.FILE.NEW", "ZCONVERT.CHARSET.OLD",
                             "ZCONVERT.LRECL.OLD", "ZCONVERT.LRECL.NEW"};

// Serves both as the size of one read and as the fill of pending at which IoPut writes it out.
const size_t CONVERT_BLOCK = 1 << 16;

// The two files of one pass. Output goes to `temp` and is moved onto `output` at the end.
struct ConvertIo {
    const char* input;
    const char* output;
    // Room for an output name of MAX_PATH and the eight characters of ".vyn-new". The file lies in
    // the output's directory, hence on the same volume, so the final move is a plain rename.
    char temp[MAX_PATH + 16];
    FILE* in;
    FILE* out;
    std::vector<uint8_t> pending;  // output bytes not yet written
    // Belongs to the caller. Its failure flags steer the pass: once one is set, IoRead delivers
    // nothing more and the engine's loop ends.
    ConvertPass* pass;
};

// Opens both files (as raw bytes). 0, or -1 with the refusal in the pass.
int IoOpen(ConvertIo& io, ConvertPass* pass, const char* input, const char* output) {
    io = ConvertIo{};
    *pass = ConvertPass{};
    io.pass = pass;
    io.input = input;
    io.output = output;
    // Tested before anything is opened: a pass onto its own input would end by replacing that
    // input with the converted copy.
    if (PathsSame(input, output)) {
        pass->refused = CONVERT_SAME_FILE;
        return -1;
    }
    // Binary mode matters here, since text mode on Windows would turn CR LF into LF and hide the
    // very bytes the engines look for.
    io.in = fopen(input, "rb");
    if (!io.in) {
        pass->refused = CONVERT_OPEN_READ;
        return -1;
    }
    // The length is tested first, so a name that does not fit is refused as an open failure and no
    // file is created under a cut-off name.
    if (snprintf(io.temp, sizeof io.temp, "%s.vyn-new", output) >= (int)sizeof io.temp ||
        !(io.out = fopen(io.temp, "wb"))) {
        // The engines return at once on a refusal and do not call IoClose, so the input has to be
        // closed here.
        fclose(io.in);
        io.in = nullptr;
        pass->refused = CONVERT_OPEN_WRITE;
        return -1;
    }
    // Clearing pending keeps its capacity, so this one allocation serves single bytes and line
    // ends for the whole pass; a long run added to a nearly full buffer may still enlarge it.
    io.pending.reserve(CONVERT_BLOCK + 16);
    return 0;
}

// Returns 0 at the end of the input and also after a failure or a record that was too long, so an
// engine's loop needs just this one test. IoClose later tells the cases apart by the flags.
size_t IoRead(ConvertIo& io, uint8_t* buffer, size_t size) {
    if (io.pass->readFailed || io.pass->writeFailed || io.pass->recordLong) return 0;
    size_t got = fread(buffer, 1, size, io.in);
    // A short count alone may simply be the end of the file; ferror tells an error from it. The
    // bytes that came with a failed read are dropped.
    if (got < size && ferror(io.in)) io.pass->readFailed = 1;
    return io.pass->readFailed ? 0 : got;
}

// After a write failure nothing more is written. The engine may still add the rest of its current
// block to pending, until the next IoRead returns 0.
void IoFlush(ConvertIo& io) {
    if (io.pending.empty() || io.pass->writeFailed) return;
    if (fwrite(io.pending.data(), 1, io.pending.size(), io.out) != io.pending.size()) io.pass->writeFailed = 1;
    io.pending.clear();
}

inline void IoPut(ConvertIo& io, uint8_t b) {
    io.pending.push_back(b);
    if (io.pending.size() >= CONVERT_BLOCK) IoFlush(io);
}

// A count of 0 is allowed and happens often, for example between two adjacent terminators or for a
// record that was all fill.
void IoPut(ConvertIo& io, const uint8_t* p, size_t n) {
    io.pending.insert(io.pending.end(), p, p + n);
    if (io.pending.size() >= CONVERT_BLOCK) IoFlush(io);
}

// Ends the pass: the new file replaces the output only when nothing failed or stopped it.
void IoClose(ConvertIo& io) {
    // The order counts: the bytes still pending go out before the file is closed, and both files
    // are closed before the move, because Windows would not rename a file that is still open here.
    IoFlush(io);
    fclose(io.in);
    // The C library may hold back written bytes until the close, so a full disk can show up first
    // here. The result must be known before the output is replaced.
    if (fclose(io.out) != 0) io.pass->writeFailed = 1;
    if (!ConvertPassDone(*io.pass)) {
        DeleteFileA(io.temp);
        return;
    }
    // A failed move is told as a write error on the output, and the temporary file does not stay
    // behind.
    if (!MoveFileExA(io.temp, io.output, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(io.temp);
        io.pass->writeFailed = 1;
    }
}

void Say(SessionContext* s, const char* msgId, const char* text) { MsgShow(s, msgId, text); }

// The File List's own reports of a pass; the record-length engines' open messages are the short ones.
const ConvertTellForm kTellLong = {Say,
                                   {"", "New file name must be different than old file name."},
                                   {"", "Unable to open file for READ:\n%s"},
                                   {"", "Unable to open file for WRITE:\n%s"},
                                   {"", "Error on read:\n%s"},
                                   {"", "Error on write:\n%s"}};
// Copies three entries from kTellLong, so it has to stand below it in this file to find them
// initialised.
const ConvertTellForm kTellShort = {Say,
                                    kTellLong.sameFile,
                                    {"", "Unable to open for READ:\n%s"},
                                    {"", "Unable to open for WRITE:\n%s"},
                                    kTellLong.readFailed,
                                    kTellLong.writeFailed};

int PassReport(SessionContext* s, const ConvertPass& p, const char* input, const char* output, int shortForm) {
    return ConvertPassTell(s, shortForm ? kTellShort : kTellLong, p, input, output);
}

void Complete(SessionContext* s, const char* output) {
    MsgShowF(s, "", "File convert complete, output in file:\n%s", output);
}

// The comparison is exact, including case; FileConvertCmd therefore raises the operand to upper
// case first. The result points into kModes and is null for an unknown mode.
const ConvertMode* ModeFind(const char* mode) {
    for (const ConvertMode& m : kModes)
        if (strcmp(m.mode, mode) == 0) return &m;
    return nullptr;
}

// The names the dialog (or the operands) left, tested in the dialog's order. 0, or -1.
int ConvertValuesCheck(SessionContext* s) {
    char input[MAX_PATH], output[MAX_PATH];
    StrCopyField(input, VarGet(s, "ZCONVERT.FILE.OLD"));
    StrCopyField(output, VarGet(s, "ZCONVERT.FILE.NEW"));
    static const ConvertNamesForm kNames = {Say,
                                            PathIsFullyQualified,
                                            {"", "Old file name must be specified."},
                                            {"", "New file name must be specified."},
                                            {"", "Old file name must be fully qualified."},
                                            {"", "New file name too long:\n%s"},
                                            1};
    char joined[MAX_PATH];
    if (ConvertNamesResolve(s, kNames, input, output, joined, sizeof joined) != 0) return -1;
    // The resolved name goes back into the variable, because EngineRun reads the names from the
    // variables again and would otherwise write to the name as typed.
    if (strcmp(joined, output) != 0) {
        StrCopyField(output, joined);
        VarPut(s, "ZCONVERT.FILE.NEW", output);
    }
    // A file is never converted onto itself (nor asked to be overwritten by its own copy).
    if (_stricmp(input, output) == 0 || PathsSame(input, output)) {
        MsgShow(s, "", "New file name must be different than old file name.");
        return -1;
    }
    if (FileExists(output)) {
        char question[MAX_PATH + 32];
        snprintf(question, sizeof question, "OK to overwrite:\n\n%s", output);
        // The question has to come here, since IoClose replaces an existing output without asking.
        // Every answer other than yes ends the conversion with -1.
        if (MsgAskYesNo(s, question) != UI_ANSWER_YES) return -1;
    }
    return 0;
}

// The record length fields, each a whole number from 1 to the engine's limit, refused by name.
const ConvertLengthForm kOldLength = {Say, {"", "Old record length must be a number from 1 to %d:  '%s'"}, 0};
const ConvertLengthForm kNewLength = {Say, {"", "New record length must be a number from 1 to %d:  '%s'"}, 0};

// Takes its values from the ZCONVERT variables, so ConvertValuesCheck must have passed before. The
// lengths are tested here, one after the other: a bad old length is refused before the new one is
// looked at.
int EngineRun(SessionContext* s, const ConvertMode& m) {
    char input[MAX_PATH], output[MAX_PATH], charset[16];
    StrCopyField(input, VarGet(s, "ZCONVERT.FILE.OLD"));
    StrCopyField(output, VarGet(s, "ZCONVERT.FILE.NEW"));
    StrCopyField(charset, VarGet(s, "ZCONVERT.CHARSET.OLD"));
    int32_t oldLength = 0, newLength = 0;
    switch (m.kind) {
    case CONV_EOR:
        return ConvertEorFile(s, input, output, m.from, m.to);
    case CONV_CHARSET:
        return ConvertCharsetFile(s, input, output, m.mode);
    case CONV_LRECL:
        if (ConvertLengthTake(s, kOldLength, "ZCONVERT.LRECL.OLD", CONVERT_LRECL_MAX, &oldLength) != 0 ||
            ConvertLengthTake(s, kNewLength, "ZCONVERT.LRECL.NEW", CONVERT_LRECL_MAX, &newLength) != 0)
            return -1;
        return ConvertLreclFile(s, input, charset, output, oldLength, newLength);
    case CONV_VTOF:
        if (ConvertLengthTake(s, kNewLength, "ZCONVERT.LRECL.NEW", CONVERT_LRECL_MAX, &newLength) != 0) return -1;
        return ConvertVToFFile(s, input, charset, output, newLength);
    case CONV_FTOV:
        // The limit is two lower than for the other modes, so that a full record together with its
        // CR LF still has at most CONVERT_LRECL_MAX bytes. ConvertFToVFile tests the same bound.
        if (ConvertLengthTake(s, kOldLength, "ZCONVERT.LRECL.OLD", CONVERT_LRECL_MAX - 2, &oldLength) != 0) return -1;
        // The Convf4 dialog's "Delete trailing blanks", when the user cleared it, keeps them.
        return ConvertFToVFile(s, input, charset, oldLength, output,
                               strcmp(VarGet(s, "ZCONVERT.DELETETRAILING"), "FALSE") == 0);
    }
    // Each kind returns inside the switch; this is reached just for a value outside the enum.
    return -1;
}

// Whether the mode's dialog definition is among the installed ones; when it is not, says so as
// every dialog does.
int DialogShipped(SessionContext* s, const char* dialog) {
    FILE* f = DialogDefOpen(s, dialog, SIZE_MAX);
    if (!f) return 0;
    fclose(f);
    return 1;
}

// The end of a conversion whose values are set: the engine runs when they passed (rc 0).
int ConvertFinish(SessionContext* s, const ConvertMode& m, int rc) {
    if (rc == 0) rc = EngineRun(s, m);
    // Done whatever the result, so names and lengths are marked persistent after a cancel or a
    // failed engine too.
    for (const char* name : kKept) VarSetPersistent(s, name, 1);
    return rc;
}

// Without a dialog the values are checked and the engine runs right here. With one, DialogOpenWith
// is given FileConvertAnswer, which does both once the user has answered.
int ConvertModeRun(SessionContext* s, const ConvertMode& m, int withDialog) {
    // Must be set before the dialog opens: FileConvertAnswer is not handed the mode and finds it
    // again through this variable.
    VarPut(s, "ZCONVERT.MODE", m.mode);
    if (!withDialog) return ConvertFinish(s, m, ConvertValuesCheck(s));
    VarPut(s, "ZCONVERT.TITLE", m.title);
    int answered = 0;
    DialogOpenWith(s, m.dialog, FileConvertAnswer, &answered);
    return answered;
}

}  // namespace

// A refused pass gets its one message and nothing else, as no data was read. Otherwise a read and
// a write failure are both told. A stop through recordLong gives no message and the result 0, so a
// caller that lets a pass stop that way has to test the flag itself.
int ConvertPassTell(SessionContext* s, const ConvertTellForm& f, const ConvertPass& p, const char* input,
                    const char* output) {
    char text[MSG_TEXT_MAX + 1];
    auto tell = [&](const MsgForm& m, const char* file) {
        // The text of the form is itself the format, so each form passed to tell must hold exactly
        // one %s, for the file name.
        snprintf(text, sizeof text, m.text, file);
        f.say(s, m.id, text);
    };
    switch (p.refused) {
    case CONVERT_SAME_FILE: f.say(s, f.sameFile.id, f.sameFile.text); return -1;
    case CONVERT_OPEN_READ: tell(f.openRead, input); return -1;
    case CONVERT_OPEN_WRITE: tell(f.openWrite, output); return -1;
    default: break;
    }
    if (p.readFailed) tell(f.readFailed, input);
    if (p.writeFailed) tell(f.writeFailed, output);
    return p.readFailed || p.writeFailed ? -1 : 0;
}

// Called with the dialog's result. The "..." button fills in the input name and opens the dialog
// again; any other OK leads to the checks and the engine; every other result skips the engine.
int FileConvertAnswer(SessionContext* s, const char* name, int result) {
    const ConvertMode* m = ModeFind(VarGet(s, "ZCONVERT.MODE"));
    assert(m);
    // The assert is gone in a build with NDEBUG, so the null case is handled as well.
    if (!m) return -1;
    if (result == DLGRUN_OK) {
        char button[64];
        // For the name CONVERT1 the variable read is "CONVERT1.BtnPushed".
        snprintf(button, sizeof button, "%s.BtnPushed", name);
        if (strcmp(VarGet(s, button), "...") == 0) {
            // The input file from the file chooser (a cancel empties it), and the dialog again.
            char file[VYN_PATH_MAX];
            CallFileBrowseDialog(s, file, sizeof file, s->installDir, "*.*");
            VarPut(s, "ZCONVERT.FILE.OLD", file);
            // ConvertModeRun opens the dialog anew, so the answered one is taken off first,
            // provided that it is the task on top.
            if (DialogTaskOnTop(s, name)) TaskFreeTop(s);
            return ConvertModeRun(s, *m, 1);
        }
    }
    // Cancelled, not shown, or left through HELP or RETURN: no conversion.
    const int rc = result == DLGRUN_OK ? ConvertValuesCheck(s) : -1;
    // The dialog's task goes before the engine runs: a message of the engine shown in a pop-up of
    // its own would otherwise find it on top when the pop-up ends and show the dialog again.
    if (DialogTaskOnTop(s, name)) TaskPop(s);
    // With rc -1 the engine is skipped, but the variables are still marked persistent.
    return ConvertFinish(s, *m, rc);
}

int FileConvertRun(SessionContext* s, const char* mode) {
    const ConvertMode* m = ModeFind(mode ? mode : "");
    if (!m) {
        MsgShowF(s, "", "CONVERT mode unknown:  %s", mode ? mode : "");
        return -1;
    }
    // Tested before ConvertModeRun sets any variable, so a missing dialog leaves the ZCONVERT
    // values as they were.
    if (!DialogShipped(s, m->dialog)) return -1;
    return ConvertModeRun(s, *m, 1);
}

// Blanks after the mode are accepted, anything else is refused: "crlftolf" runs CRLFTOLF, while
// "crlftolf x" is answered with a message that names "x".
void FileConvertCmd(SessionContext* s, const char* operands) {
    const char* p = operands ? operands : "";
    char mode[64];
    OperandTake(&p, mode, sizeof mode);
    StrUpper(mode);
    p += strspn(p, " ");
    if (*p) {
        MsgShowF(s, "", "CONVERT takes only a mode; not expected:  %s", p);
        return;
    }
    FileConvertRun(s, mode);
}

// Runs without a dialog, so the caller sets the ZCONVERT names, lengths and character set
// beforehand. The question about overwriting is still asked.
int FileConvertValuesRun(SessionContext* s, const char* mode) {
    const ConvertMode* m = ModeFind(mode ? mode : "");
    if (!m) {
        MsgShowF(s, "", "CONVERT mode unknown:  %s", mode ? mode : "");
        return -1;
    }
    return ConvertModeRun(s, *m, 0);
}

// from must have one or two characters. A single one is searched for as it is; with two, the
// search is for CR LF whatever the two bytes are. terminators counts the replacements, and the
// other bytes are copied unchanged.
void ConvertEorPass(ConvertPass* pass, const char* input, const char* output, const char* from, const char* to,
                    int lastCrEnds) {
    ConvertIo io;
    if (IoOpen(io, pass, input, output) != 0) return;
    const uint8_t* toBytes = (const uint8_t*)to;
    size_t toLen = strlen(to);
    int pair = from[1] != '\0';
    uint8_t single = (uint8_t)from[0];
    // Set while a CR that ended one block waits for the first byte of the next, which decides
    // whether it was half of a CR LF.
    int crHeld = 0;
    std::vector<uint8_t> block(CONVERT_BLOCK);
    size_t got;
    while ((got = IoRead(io, block.data(), block.size())) > 0) {
        const uint8_t* b = block.data();
        if (!pair) {
            size_t from0 = 0;
            // Copies the run before each hit, then the new terminator. "a LF b" with to as CR LF
            // writes "a", CR LF, and leaves "b" to the put after the loop.
            while (const uint8_t* hit = (const uint8_t*)memchr(b + from0, single, got - from0)) {
                size_t i = (size_t)(hit - b);
                IoPut(io, b + from0, i - from0);
                IoPut(io, toBytes, toLen);
                pass->terminators++;
                from0 = i + 1;
            }
            IoPut(io, b + from0, got - from0);
            continue;
        }
        size_t i = 0;
        if (crHeld) {  // a CR at the end of the block before
            crHeld = 0;
            if (b[0] == '\n') {
                IoPut(io, toBytes, toLen);
                pass->terminators++;
                i = 1;
            } else {
                // The held CR was plain data and goes out before this block. i stays 0, so b[0] is
                // examined normally, even when it is another CR.
                IoPut(io, '\r');
            }
        }
        while (i < got) {
            const uint8_t* cr = (const uint8_t*)memchr(b + i, '\r', got - i);
            size_t j = cr ? (size_t)(cr - b) : got;
            IoPut(io, b + i, j - i);
            if (!cr) break;
            // Without this test the next line would read past the bytes just delivered.
            if (j + 1 == got) {
                crHeld = 1;
                break;
            }
            // CR CR LF with to as LF becomes CR LF: the first CR is data, the second one pairs
            // with the LF and is replaced.
            if (b[j + 1] == '\n') {
                IoPut(io, toBytes, toLen);
                pass->terminators++;
                i = j + 2;
            } else {
                IoPut(io, '\r');  // written unchanged; the next byte is taken afresh
                i = j + 1;
            }
        }
    }
    // A CR as the very last byte has no successor to decide its case, so the caller does through
    // lastCrEnds. ConvertEorFile passes 0 and thereby keeps it as data.
    if (crHeld && lastCrEnds) {
        IoPut(io, toBytes, toLen);
        pass->terminators++;
    } else if (crHeld) {
        IoPut(io, '\r');
    }
    IoClose(io);
}

int ConvertEorFile(SessionContext* s, const char* input, const char* output, const char* from, const char* to) {
    ConvertPass pass;
    ConvertEorPass(&pass, input, output, from, to, 0);
    if (PassReport(s, pass, input, output, 0) != 0) return -1;
    if (pass.terminators == 0) {
        MsgShowF(s, "", "Input file did not have any matching record terminators:\n%s", input);
        return -1;
    }
    Complete(s, output);
    return 0;
}

// table is indexed with the byte itself and needs 256 entries. Line ends are handled apart from
// the table, by the direction in lineEnds; with CONVERT_LINES_NONE each byte goes through the
// table.
void ConvertCharsetPass(ConvertPass* pass, const char* input, const char* output, const uint8_t* table,
                        int lineEnds) {
    ConvertIo io;
    if (IoOpen(io, pass, input, output) != 0) return;
    int crHeld = 0;
    std::vector<uint8_t> block(CONVERT_BLOCK);
    size_t got;
    while ((got = IoRead(io, block.data(), block.size())) > 0) {
        for (size_t i = 0; i < got; i++) {
            uint8_t c = block[i];
            if (lineEnds == CONVERT_LINES_NONE) {
                IoPut(io, table[c]);
            } else if (lineEnds == CONVERT_LINES_FROM_EBCDIC) {
                if (c == 0x25) {
                    IoPut(io, '\r');
                    IoPut(io, '\n');
                } else {
                    IoPut(io, table[c]);
                }
            } else if (c == '\r') {
                // A second CR proves that the held one was a line end by itself. CR CR LF thus
                // gives two 0x25 bytes, one here and one at the LF.
                if (crHeld) IoPut(io, 0x25);
                crHeld = 1;
            } else if (c == '\n') {
                // Covers LF alone and CR LF alike; clearing crHeld without a put makes the pair
                // count as one line end.
                IoPut(io, 0x25);
                crHeld = 0;
            } else {
                // A lone CR ends a line too, so its 0x25 is written ahead of the byte that
                // followed it.
                if (crHeld) IoPut(io, 0x25);
                crHeld = 0;
                IoPut(io, table[c]);
            }
        }
    }
    if (crHeld) IoPut(io, 0x25);
    IoClose(io);
}

int ConvertCharsetFile(SessionContext* s, const char* input, const char* output, const char* mode) {
    static const struct {
        const char* mode;
        int from, to;
    } kCharsetModes[] = {
        {"CS_EBC_TO_ASCII", CHARSET_EBCDIC, CHARSET_ISO8859},
        {"CS_EBC_TO_ASCII2", CHARSET_EBCDIC, CHARSET_IBMPC},
        {"CS_ASCII_TO_EBCDIC", CHARSET_ISO8859, CHARSET_EBCDIC},
        {"CS_ASCII2_TO_EBCDIC", CHARSET_IBMPC, CHARSET_EBCDIC},
    };
    int table = 0, lineEnds = CONVERT_LINES_NONE;
    for (const auto& m : kCharsetModes)
        if (strcmp(mode, m.mode) == 0) table = ConvertCharsetTable(m.from, m.to, &lineEnds);
    // 0 is no valid table number; it stays when no row matched the mode.
    if (!table) {
        MsgShowF(s, "", "CONVERT mode unknown:  %s", mode);
        return -1;
    }
    // Comes before the pass, so that a missing table is refused before any file is opened.
    if (XlateTblRequire(s, table) != 0) return -1;
    ConvertPass pass;
    ConvertCharsetPass(&pass, input, output, XlateTblGet(table), lineEnds);
    if (PassReport(s, pass, input, output, 0) != 0) return -1;
    Complete(s, output);
    return 0;
}

namespace {

// Reads up to length bytes into record; the count (less only at the end of the input).
size_t RecordRead(ConvertIo& io, uint8_t* record, size_t length) {
    size_t total = 0;
    while (total < length) {
        // One IoRead can deliver less than asked, so the loop goes on until the record is full or
        // IoRead returns 0.
        size_t got = IoRead(io, record + total, length - total);
        if (got == 0) break;
        total += got;
    }
    return total;
}

}  // namespace

// Records are cut purely by count, without looking for line ends. From 80 to 100, an input of 200
// bytes is read as 80, 80 and 40; the last is filled up to 80, each gets 20 more fill bytes, and
// 300 bytes are written.
void ConvertLreclPass(ConvertPass* pass, const char* input, const char* output, uint8_t fill, int32_t oldLength,
                      int32_t newLength) {
    assert(oldLength >= 1 && newLength >= 1 && oldLength <= CONVERT_LRECL_MAX && newLength <= CONVERT_LRECL_MAX);
    ConvertIo io;
    if (IoOpen(io, pass, input, output) != 0) return;
    std::vector<uint8_t> record((size_t)oldLength);
    std::vector<uint8_t> pad(newLength > oldLength ? (size_t)(newLength - oldLength) : 0, fill);
    size_t got;
    while ((got = RecordRead(io, record.data(), record.size())) > 0) {
        // Clears what the previous record left behind in the buffer, which would otherwise be
        // written as part of a short last record.
        if (got < record.size()) memset(record.data() + got, fill, record.size() - got);
        if (newLength <= oldLength) {
            IoPut(io, record.data(), (size_t)newLength);
        } else {
            IoPut(io, record.data(), record.size());
            IoPut(io, pad.data(), pad.size());
        }
    }
    IoClose(io);
}

int ConvertLreclFile(SessionContext* s, const char* input, const char* charset, const char* output,
                     int32_t oldLength, int32_t newLength) {
    if (oldLength < 1 || newLength < 1 || oldLength > CONVERT_LRECL_MAX || newLength > CONVERT_LRECL_MAX) {
        MsgShowF(s, "", "Record lengths must be from 1 to %d.", (int)CONVERT_LRECL_MAX);
        return -1;
    }
    // Counts as success, but no pass runs and no output file is made.
    if (oldLength == newLength) {
        MsgShow(s, "FILESERV245", "Input record length same as output record length. No convert to do");
        return 0;
    }
    MsgShow(s, "", oldLength > newLength
                       ? "Input record length longer than output record length. Output records will be truncated."
                       : "Input record length shorter than output record length. Output records will be padded.");
    ConvertPass pass;
    // The fill byte is 0x40 just for the exact text "EBCDIC"; any other value gives 0x20.
    ConvertLreclPass(&pass, input, output, strcmp(charset, "EBCDIC") == 0 ? 0x40 : 0x20, oldLength, newLength);
    if (PassReport(s, pass, input, output, 1) != 0) return -1;
    Complete(s, output);
    return 0;
}

// Collects data bytes in a buffer of the fixed length and writes it at each line end, filled up.
// With fold a longer record goes on in further output records; without it the pass stops with
// recordLong and the output is not replaced.
void ConvertVToFPass(ConvertPass* pass, const char* input, const char* output, int ends, int32_t length, int fold) {
    assert(length >= 1 && length <= CONVERT_LRECL_MAX);
    assert(ends == CONVERT_ENDS_EBCDIC || ends == CONVERT_ENDS_CR_LF || ends == CONVERT_ENDS_LF);
    const int ebcdic = ends == CONVERT_ENDS_EBCDIC;
    uint8_t fill = ebcdic ? 0x40 : 0x20;
    ConvertIo io;
    if (IoOpen(io, pass, input, output) != 0) return;
    std::vector<uint8_t> record((size_t)length);
    size_t n = 0;
    int crHeld = 0;
    // An empty input record has n at 0 and becomes a whole record of fill.
    auto recordEnd = [&]() {
        memset(record.data() + n, fill, record.size() - n);
        IoPut(io, record.data(), record.size());
        n = 0;
    };
    // A data byte of the record: false when the record is too long and the pass stops.
    auto byteAdd = [&](uint8_t c) {
        // Folding waits for a byte that no longer fits, so a record of exactly the fixed length
        // gives no extra blank one. With length 4, "abcdefgh" is written as "abcd" when the "e"
        // arrives and as "efgh" at the line end.
        if (n == record.size()) {
            if (!fold) {
                pass->recordLong = 1;
                return false;
            }
            IoPut(io, record.data(), record.size());
            n = 0;
            // Counts continuations: ten bytes at length 4 add 2.
            pass->folds++;
        }
        record[n++] = c;
        return true;
    };
    std::vector<uint8_t> block(CONVERT_BLOCK);
    size_t got;
    while ((got = IoRead(io, block.data(), block.size())) > 0) {
        for (size_t i = 0; i < got && !pass->recordLong; i++) {
            uint8_t c = block[i];
            if (ebcdic) {
                if (c == 0x25) {
                    recordEnd();
                    continue;
                }
            } else if (ends == CONVERT_ENDS_CR_LF) {
                // CR, LF and CR LF each end a record here. The record is written at the CR
                // already, so an LF right behind it must be skipped or it would add a blank
                // record, also when it opens the next block.
                if (crHeld) {
                    crHeld = 0;
                    if (c == '\n') continue;  // completes the CR's terminator
                }
                if (c == '\r' || c == '\n') {
                    recordEnd();
                    crHeld = c == '\r';
                    continue;
                }
            } else {
                // A CR is held until the next byte tells whether it begins a CR LF.
                if (crHeld) {
                    crHeld = 0;
                    if (c == '\n') {
                        recordEnd();
                        continue;
                    }
                    // The held CR becomes data, then c is handled below as usual. In "a CR CR LF"
                    // the first CR is data, the second is held, and the record is "a CR".
                    if (!byteAdd('\r')) break;
                }
                if (c == '\r') {
                    crHeld = 1;
                    continue;
                }
                if (c == '\n') {
                    recordEnd();
                    continue;
                }
            }
            // Leaves just the inner loop; the outer one ends because IoRead returns 0 once
            // recordLong is set.
            if (!byteAdd(c)) break;
        }
    }
    // A CR that ends the input is data of the last record.
    if (crHeld && ends == CONVERT_ENDS_LF && !pass->recordLong) byteAdd('\r');
    // Writes a last record that has no line end. After a final line end n is 0 and nothing is
    // added. recordLong is tested again because the held CR may just have set it.
    if (n > 0 && !pass->recordLong) recordEnd();
    IoClose(io);
}

int ConvertVToFFile(SessionContext* s, const char* input, const char* charset, const char* output, int32_t length) {
    if (length < 1 || length > CONVERT_LRECL_MAX) {
        MsgShowF(s, "", "Record length must be from 1 to %d.", (int)CONVERT_LRECL_MAX);
        return -1;
    }
    ConvertPass pass;
    // Passes fold as 1, so a long record is continued and recordLong cannot be set by this caller.
    ConvertVToFPass(&pass, input, output, strcmp(charset, "EBCDIC") == 0 ? CONVERT_ENDS_EBCDIC : CONVERT_ENDS_CR_LF,
                    length, 1);
    if (PassReport(s, pass, input, output, 1) != 0) return -1;
    if (pass.folds) MsgShowF(s, "", "Folded %lld input records that were longer than fixed record length %d.",
                             (long long)pass.folds, (int)length);
    Complete(s, output);
    return 0;
}

// Cuts the input by count, drops trailing fill bytes unless keepTrailing is set, and adds a line
// end. With length 8, "AB" and six fill bytes become "AB" and the line end; a record of fill alone
// becomes a bare line end. A short last record is not padded.
void ConvertFToVPass(ConvertPass* pass, const char* input, const char* output, int ebcdic, int32_t length,
                     int keepTrailing) {
    assert(length >= 1 && length <= CONVERT_LRECL_MAX - 2);
    uint8_t fill = ebcdic ? 0x40 : 0x20;
    ConvertIo io;
    if (IoOpen(io, pass, input, output) != 0) return;
    std::vector<uint8_t> record((size_t)length);
    size_t got;
    while ((got = RecordRead(io, record.data(), record.size())) > 0) {
        while (!keepTrailing && got > 0 && record[got - 1] == fill) got--;
        IoPut(io, record.data(), got);
        if (ebcdic) {
            IoPut(io, 0x25);
        } else {
            IoPut(io, '\r');
            IoPut(io, '\n');
        }
    }
    IoClose(io);
}

int ConvertFToVFile(SessionContext* s, const char* input, const char* charset, int32_t length, const char* output,
                    int keepTrailing) {
    // The pass merely asserts this range, so a direct caller with a bad length has to be refused
    // here.
    if (length < 1 || length > CONVERT_LRECL_MAX - 2) {
        MsgShowF(s, "", "Record length must be from 1 to %d.", (int)CONVERT_LRECL_MAX - 2);
        return -1;
    }
    ConvertPass pass;
    ConvertFToVPass(&pass, input, output, strcmp(charset, "EBCDIC") == 0, length, keepTrailing);
    if (PassReport(s, pass, input, output, 1) != 0) return -1;
    Complete(s, output);
    return 0;
}

// Returns the table number, or 0 when a character set is unknown or both are the same. lineEnds is
// left untouched for an unknown set, so the caller gives it a value beforehand.
int ConvertCharsetTable(int from, int to, int* lineEnds) {
    if (!CharsetKnown(from) || !CharsetKnown(to)) return 0;
    // The table of each direction: from ASCII-ISO8859, ASCII-IBMPC and EBCDIC (rows) to each.
    static const int kTable[3][3] = {{0, 6, 2}, {5, 0, 4}, {1, 3, 0}};
    // Records end in 0x25 on the EBCDIC side and in CR LF on the ASCII side.
    *lineEnds = from == CHARSET_EBCDIC ? CONVERT_LINES_FROM_EBCDIC
                : to == CHARSET_EBCDIC ? CONVERT_LINES_TO_EBCDIC
                                       : CONVERT_LINES_NONE;
    // Relies on the three CHARSET constants being consecutive, in the order of the rows and
    // starting with CHARSET_ISO8859. EBCDIC to ISO8859 is row 2, column 0, hence table 1.
    return kTable[from - CHARSET_ISO8859][to - CHARSET_ISO8859];
}
