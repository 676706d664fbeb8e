// The conversion dialogs' answers: their fields checked, the shared pass run, and its outcome
// told under the conversion's own message ids.
#include "dialogs/convertdlg.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "dialogs/listwalk.h"
#include "edit/profile.h"
#include "filelist/convert.h"
#include "filelist/convertlength.h"
#include "filelist/convertnames.h"

namespace {

// The message ids of one conversion. `values` also names the refusals of its file names and
// record lengths; `notFull` is its text for an old file without a directory.
struct ConvertIds {
    const char* readError;
    const char* writeError;
    const char* openWrite;
    const char* openRead;
    const char* values;
    const char* notFull;
};

const ConvertIds kReclen = {"DLGCNVRT5", "DLGCNVRT10", "DLGCNVRT15", "DLGCNVRT20", "DLGCNVRT25",
                            "'Old file' must be fully qualified file name"};
// V to F: a read error has no id of its own, the read side's is taken; a write error, which
// leaves no new file, is told under the write side's.
const ConvertIds kVToF = {"DLGCNVRT55", "DLGCNVRT50", "DLGCNVRT50", "DLGCNVRT55", "DLGCNVRT60",
                          "'RECFM=V file' must be fully qualified file name"};
const ConvertIds kFToV = {"DLGCNVRT70", "DLGCNVRT75", "DLGCNVRT80", "DLGCNVRT85", "DLGCNVRT90",
                          "'RECFM=F file' must be fully qualified file name"};
const ConvertIds kTerm = {"DLGCNVRT100", "DLGCNVRT105", "DLGCNVRT110", "DLGCNVRT115", "DLGCNVRT120",
                          "'Old file' must be fully qualified file name"};
const ConvertIds kCharset = {"DLGCNVRT135", "DLGCNVRT140", "DLGCNVRT145", "DLGCNVRT150", "DLGCNVRT155",
                             "'Old file' must be fully qualified file name"};

// The fields that get a default when the dialog of their kind is shown with them empty.
const struct {
    int kind;
    const char* var;
    const char* value;
} kDefaults[] = {
    {CONVERT_DLG_TERMINATORS, "ZCONVERT.TERMINATOR.OLD", "CR/LF"},
    {CONVERT_DLG_TERMINATORS, "ZCONVERT.TERMINATOR.NEW", "LF"},
    {CONVERT_DLG_CHARSET, "ZCONVERT.CHARSET.OLD", "EBCDIC"},
    {CONVERT_DLG_CHARSET, "ZCONVERT.CHARSET.NEW", "ASCII-ISO8859"},
};

// A conversion refused or stopped, under msgId: -1 after the message.
int Refused(SessionContext* s, const DialogDialect& d, const char* msgId, const char* text) {
    d.say(s, msgId, text);
    return -1;
}

// A name names its directory when it holds a backslash.
int HasFolder(const char* path) { return strchr(path, '\\') != nullptr; }

// How a record length is taken and refused, under the conversion's id: a field without its blanks.
ConvertLengthForm LengthForm(const DialogDialect& d, const ConvertIds& ids) {
    return {d.say, {ids.values, "Record length must be a number from 1 to %d:  '%s'"}, 1};
}

int LengthValid(SessionContext* s, const DialogDialect& d, const ConvertIds& ids, int32_t length) {
    if (length >= 1 && length <= CONVERT_DLG_LRECL_MAX) return 1;
    char text[16];
    snprintf(text, sizeof text, "%d", (int)length);
    ConvertLengthRefuse(s, LengthForm(d, ids), CONVERT_DLG_LRECL_MAX, text);
    return 0;
}

// The pass's refusal or failures, each under its id. 0 when it is done, else -1 after them.
int PassTell(SessionContext* s, const DialogDialect& d, const ConvertIds& ids, const ConvertPass& p,
             const char* oldFile, const char* newFile) {
    const ConvertTellForm form = {d.say,
                                  {ids.values, "New file name must be different than old file name."},
                                  {ids.openRead, "Unable to open for READ:\n\n%s"},
                                  {ids.openWrite, "Unable to open for WRITE:\n\n%s"},
                                  {ids.readError, "Error reading:\n\n%s"},
                                  {ids.writeError, "Error writing:\n\n%s"}};
    return ConvertPassTell(s, form, p, oldFile, newFile);
}

// One conversion once its own values passed: the new file's name resolved, the display translate
// table the pass needs loaded (table 0: none), the pass run into the new file, its outcome told
// and, when done, "<done>, new file:" and the new file under doneId. 0, or -1 after the message of
// the refusal or failure.
int Convert(SessionContext* s, const DialogDialect& d, const ConvertIds& ids, const char* oldFile,
            const char* newFile, const char* doneId, const char* done,
            const std::function<void(ConvertPass*, const char*)>& run, int table = 0) {
    const ConvertNamesForm names = {d.say, HasFolder, {}, {ids.values, "New file name must be specified."},
                                    {ids.values, ids.notFull}, {ids.values, "New file name too long:\n\n%s"}, 0};
    char newPath[MAX_PATH];
    if (ConvertNamesResolve(s, names, oldFile, newFile, newPath, sizeof newPath) != 0) return -1;
    if (table && XlateTblRequire(s, table) != 0) return -1;
    ConvertPass pass;
    run(&pass, newPath);
    if (PassTell(s, d, ids, pass, oldFile, newPath) != 0) return -1;
    // Only a pass that does not fold stops at a record longer than the length.
    if (pass.recordLong)
        return Refused(s, d, "DLGCNVRT40",
                       "RECFM=V record longer than specified output record length, can not continue.");
    DialectSayF(d, s, doneId, "%s, new file:\n\n%s", done, newPath);
    return 0;
}

// A record length field: 0 with the value, or -1 after the refusal naming what it holds.
int LengthField(SessionContext* s, const DialogDialect& d, const ConvertIds& ids, const char* var,
                int32_t* value) {
    return ConvertLengthTake(s, LengthForm(d, ids), var, CONVERT_DLG_LRECL_MAX, value);
}

const char* Terminator(const char* field) { return _stricmp(field, "CR/LF") == 0 ? "\r\n" : "\n"; }

// A field's value, kept while messages are shown (they set variables of their own).
std::string Field(SessionContext* s, const char* var) { return VarGet(s, var); }

// CONVERT2 and CONVERT3: their one record length field, then the conversion of the dialog's fields.
void LengthAnswer(SessionContext* s, const DialogDialect& d, const ConvertIds& ids,
                  int (*convert)(SessionContext*, const DialogDialect&, const char*, const char*, int32_t)) {
    int32_t length = 0;
    if (LengthField(s, d, ids, "ZCONVERT.LRECL", &length) != 0) return;
    convert(s, d, Field(s, "ZCONVERT.FILE.OLD").c_str(), Field(s, "ZCONVERT.FILE.NEW").c_str(), length);
}

// CONVERT4: both record lengths, then the conversion.
void ReclenAnswer(SessionContext* s, const DialogDialect& d) {
    int32_t oldLength = 0, newLength = 0;
    if (LengthField(s, d, kReclen, "ZCONVERT.LRECL.OLD", &oldLength) != 0 ||
        LengthField(s, d, kReclen, "ZCONVERT.LRECL.NEW", &newLength) != 0)
        return;
    FileConvertReclen(s, d, Field(s, "ZCONVERT.FILE.OLD").c_str(), Field(s, "ZCONVERT.FILE.NEW").c_str(),
                      oldLength, newLength);
}

// CONVERT5: both charset names, each refused by name when it is none of the three, then the
// conversion.
void CharsetAnswer(SessionContext* s, const DialogDialect& d) {
    const std::string names[2] = {Field(s, "ZCONVERT.CHARSET.OLD"), Field(s, "ZCONVERT.CHARSET.NEW")};
    for (const std::string& name : names) {
        if (!CharsetCodeOf(name.c_str())) {
            DialectSayF(d, s, kCharset.values, "Character set must be EBCDIC, ASCII-IBMPC or ASCII-ISO8859:  '%s'",
                        name.c_str());
            return;
        }
    }
    FileConvertCharset(s, d, Field(s, "ZCONVERT.FILE.OLD").c_str(), Field(s, "ZCONVERT.FILE.NEW").c_str(),
                       CharsetCodeOf(names[0].c_str()), CharsetCodeOf(names[1].c_str()));
}

}  // namespace

int FileConvertTerminators(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                           const char* oldEnd, const char* newEnd) {
    if (strcmp(oldEnd, newEnd) == 0)
        return Refused(s, d, "DLGCNVRT125", "New terminator must be different than old terminator");
    const char* done = strcmp(oldEnd, "\n") == 0 ? "Converted LF to CR/LF" : "Converted CR/LF to LF";
    return Convert(s, d, kTerm, oldFile, newFile, "DLGCNVRT130", done, [&](ConvertPass* pass, const char* newPath) {
        ConvertEorPass(pass, oldFile, newPath, oldEnd, newEnd, 1);
    });
}

int FileConvertVToF(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                    int32_t length) {
    if (!LengthValid(s, d, kVToF, length)) return -1;
    // The old file is read as text: its lines end in LF or CR LF, and a lone CR is data.
    return Convert(s, d, kVToF, oldFile, newFile, "DLGCNVRT65", "Converted RECFM=V to RECFM=F",
                   [&](ConvertPass* pass, const char* newPath) {
                       ConvertVToFPass(pass, oldFile, newPath, CONVERT_ENDS_LF, length, 0);
                   });
}

int FileConvertFToV(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                    int32_t length) {
    if (!LengthValid(s, d, kFToV, length)) return -1;
    return Convert(s, d, kFToV, oldFile, newFile, "DLGCNVRT95", "Converted RECFM=F to RECFM=V",
                   [&](ConvertPass* pass, const char* newPath) {
                       ConvertFToVPass(pass, oldFile, newPath, 0, length, 0);
                   });
}

int FileConvertReclen(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                      int32_t oldLength, int32_t newLength) {
    if (oldLength == newLength) return Refused(s, d, "DLGCNVRT30", "New reclen must be different than old reclen");
    if (!LengthValid(s, d, kReclen, oldLength) || !LengthValid(s, d, kReclen, newLength)) return -1;
    char done[96];
    snprintf(done, sizeof done, "Converted fixed reclen %d to %d", (int)oldLength, (int)newLength);
    return Convert(s, d, kReclen, oldFile, newFile, "DLGCNVRT35", done, [&](ConvertPass* pass, const char* newPath) {
        ConvertLreclPass(pass, oldFile, newPath, ' ', oldLength, newLength);
    });
}

int FileConvertCharset(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                       int oldCode, int newCode) {
    if (!CharsetKnown(oldCode) || !CharsetKnown(newCode)) return Refused(s, d, kCharset.values, "Character sets are EBCDIC, ASCII-IBMPC and ASCII-ISO8859.");
    if (oldCode == newCode) return Refused(s, d, "DLGCNVRT160", "New charset must be different than old charset");
    int lineEnds = CONVERT_LINES_NONE;
    const int table = ConvertCharsetTable(oldCode, newCode, &lineEnds);
    char done[96];
    snprintf(done, sizeof done, "Converted %s to %s", CharsetName(oldCode), CharsetName(newCode));
    const auto run = [&](ConvertPass* pass, const char* newPath) {
        ConvertCharsetPass(pass, oldFile, newPath, XlateTblGet(table), lineEnds);
    };
    return Convert(s, d, kCharset, oldFile, newFile, "DLGCNVRT165", done, run, table);
}

void ConvertDialogDefaults(SessionContext* s, int kind) {
    for (const auto& field : kDefaults)
        if (field.kind == kind && !*VarGet(s, field.var)) VarPut(s, field.var, field.value);
}

void ConvertDialogAnswer(SessionContext* s, const DialogDialect& d, int kind) {
    switch (kind) {
    case CONVERT_DLG_TERMINATORS:
        FileConvertTerminators(s, d, Field(s, "ZCONVERT.FILE.OLD").c_str(), Field(s, "ZCONVERT.FILE.NEW").c_str(),
                               Terminator(Field(s, "ZCONVERT.TERMINATOR.OLD").c_str()),
                               Terminator(Field(s, "ZCONVERT.TERMINATOR.NEW").c_str()));
        return;
    case CONVERT_DLG_VTOF: return LengthAnswer(s, d, kVToF, FileConvertVToF);
    case CONVERT_DLG_FTOV: return LengthAnswer(s, d, kFToV, FileConvertFToV);
    case CONVERT_DLG_RECLEN: return ReclenAnswer(s, d);
    case CONVERT_DLG_CHARSET: return CharsetAnswer(s, d);
    default: assert(!"a conversion dialog of no kind"); return;
    }
}
