// File profiles: reading, writing and choosing VynFileProf.<name>.txt.
#include "edit/profile.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/alias.h"
#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/ui.h"
#include "edit/clrspec.h"

// Turns the text settings of a file type into a FileProfile record and back, and works out which
// profile a given file gets. FileProfRead seeds a record, applies the file's lines one by one, and
// only after the last line settles the values that depend on each other, then the tab stops and
// the colorizations. FileProfWrite puts the lines out in an order that the reader can take back.
// FileProfChoose arrives at a name by way of session variables, the extension and aliases. Between
// FileProfRunBegin and FileProfRunEnd, g_profRun keeps parsed records and existence answers for
// both reading and choosing.
static const char PROF_TAG[] = "FILEPROF";
static const char PROF_PATH_VAR[] = "ZPATH.FILEPROFILES";
static const int PROF_LINE_MAX = 511;
static const int PROF_KEYWORD_MAX = 143;
static const int PROF_VALUE_MAX = 255;

// The character sets' names by code, from CHARSET_ISO8859.
static const char* const kCharsetNames[] = {"ASCII-ISO8859", "ASCII-IBMPC", "EBCDIC"};

bool CharsetKnown(int code) { return code >= CHARSET_ISO8859 && code <= CHARSET_EBCDIC; }

const char* CharsetName(uint32_t code) {
    // The codes start at 1 and the table at 0, so code 3 takes index 2, EBCDIC. The range test
    // comes first because code 0, as in a zeroed record, would otherwise index before the table.
    return CharsetKnown(static_cast<int>(code)) ? kCharsetNames[code - CHARSET_ISO8859] : kCharsetNames[0];
}

int CharsetCodeOf(const char* name) {
    // Walks the same code range that CharsetKnown accepts, so a new character set needs its enum
    // value, its table entry and the upper limit changed together.
    for (int code = CHARSET_ISO8859; code <= CHARSET_EBCDIC; code++)
        if (_stricmp(name, kCharsetNames[code - CHARSET_ISO8859]) == 0) return code;
    return 0;
}

// "VynFileProf.<name>.txt"; -1 when the name does not fit.
static int ProfFileName(char* out, size_t size, const char* name) {
    int n = snprintf(out, size, "VynFileProf.%s.txt", name);
    // snprintf returns the length the whole text needs, without the closing zero, so a result
    // equal to size already means a cut name. TXT gives VynFileProf.TXT.txt, 19 characters, which
    // needs a buffer of 20.
    return (n < 0 || static_cast<size_t>(n) >= size) ? -1 : 0;
}

// Decimal value of the leading digits (an optional sign first); 0 without digits. Saturates far
// beyond every accepted range so that a long run of digits cannot wrap into range.
static long ProfNumber(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    int neg = 0;
    if (*p == '-' || *p == '+') neg = (*p++ == '-');
    long long v = 0;
    while (isdigit(static_cast<unsigned char>(*p))) {
        if (v < 1000000000LL) v = v * 10 + (*p - '0');
        ++p;
    }
    return static_cast<long>(neg ? -v : v);
}

// ---------------------------------------------------------------------------------------------
// Reading

// Applies one keyword line to the record: 0 accepted (or unknown keyword), -1 value refused.
static int ProfKeywordApply(FileProfile* p, const char* key, const char* value) {
    // Worked out for every keyword, text ones included; a value without digits simply gives 0
    // here. Keywords and most word values are compared with regard to case, NumberType and Recfm
    // being the exceptions.
    long n = ProfNumber(value);
    auto is = [&](const char* k) { return strcmp(key, k) == 0; };
    auto eq = [&](const char* v) { return strcmp(value, v) == 0; };
    auto boolField = [&](uint32_t* field) {
        if (eq("TRUE")) *field = 1;
        else if (eq("FALSE")) *field = 0;
        else return -1;
        return 0;
    };
    // An unknown name is not refused: the field keeps what it had, and ISO8859 is set only when it
    // had nothing. EBCDIC given for CharsetDisplay is such an unknown name, because allowEbcdic is
    // 0 there, so the display set stays one of the two ASCII ones.
    auto charset = [&](uint32_t* field, int allowEbcdic) {
        if (eq("ASCII-ISO8859")) *field = CHARSET_ISO8859;
        else if (eq("ASCII-IBMPC")) *field = CHARSET_IBMPC;
        else if (allowEbcdic && eq("EBCDIC")) *field = CHARSET_EBCDIC;
        else if (*field == 0) *field = CHARSET_ISO8859;
        return 0;
    };
    auto asciiEor = [&]() {
        if (!eq("CR") && !eq("CR+LF") && !eq("LF")) return -1;
        StrCopyField(p->AsciiRecordTerminator, value);
        return 0;
    };
    // Stores the text alone. The stops are checked against MaxRecLen, which may stand on a later
    // line, so ProfTabStopsParse does that work once the file has been read.
    auto tabText = [&]() {
        StrCopyField(p->TabKeyStopsAt, value);
        return 0;
    };
    // Both limits are included, and a refused value leaves the field as it was.
    auto range = [&](int32_t* field, long lo, long hi) {
        if (n < lo || n > hi) return -1;
        *field = static_cast<int32_t>(n);
        return 0;
    };
    const long BIG = 2147483647L;

    if (is("AnnotationWidth")) {
        p->AnnotationWidth = p->annotationWidthRequested = static_cast<int32_t>(n);
        return 0;
    }
    if (is("Bounds")) {
        // For "5,72" the left number is read as 5, then the sign, digits, commas and blanks are
        // stepped over to reach 72.
        const char* q = value;
        while (*q == ' ') ++q;
        long left = ProfNumber(q);
        if (*q == '-' || *q == '+') ++q;
        while (isdigit(static_cast<unsigned char>(*q))) ++q;
        while (*q == ',' || *q == ' ') ++q;
        long right = ProfNumber(q);
        // A missing second number reads as 0, so "10" alone is refused because 0 is less than 10.
        // The test uses the highest length a profile may have, not this profile's own;
        // ProfEndOfFileRules fits the bounds to MaxRecLen later.
        if (left < 1 || left > PROF_MAXRECLEN_MAX || right < left || right > PROF_MAXRECLEN_MAX) return -1;
        p->boundsLeft = static_cast<int32_t>(left);
        p->boundsRight = static_cast<int32_t>(right);
        return 0;
    }
    if (is("CapsMode")) {
        if (eq("ON")) p->CapsMode = CAPS_ON;
        else if (eq("OFF")) p->CapsMode = CAPS_OFF;
        else if (eq("AUTO")) p->CapsMode = CAPS_AUTO;
        else return -1;
        return 0;
    }
    if (is("Charset") || is("CharsetFile")) return charset(&p->CharsetFile, 1);
    if (is("CharsetDisplay")) return charset(&p->CharsetDisplay, 0);
    if (is("Color")) {
        // Sets all three modes at once. Lines are applied in file order, so a ColorEdit line after
        // this one replaces the value for Edit, while one before it is overwritten.
        StrCopyField(p->ColorBrowse, value);
        StrCopyField(p->ColorEdit, value);
        StrCopyField(p->ColorView, value);
        return 0;
    }
    if (is("ColorBrowse")) return StrCopyField(p->ColorBrowse, value), 0;
    if (is("ColorEdit")) return StrCopyField(p->ColorEdit, value), 0;
    if (is("ColorView")) return StrCopyField(p->ColorView, value), 0;
    if (is("Imacro")) return StrCopyField(p->Imacro, value), 0;
    if (is("LongRecordOption")) return StrCopyField(p->LongRecordOption, value), 0;
    if (is("MaxRecordOption")) return StrCopyField(p->MaxRecordOption, value), 0;
    if (is("MaskLine")) {
        // The first character is taken to be the opening quote and skipped unseen; the text runs
        // to the next quote or, without one, to the end of the line. The quotes let a mask start
        // with blanks, which ProfLineSplit would otherwise drop. At most 130 characters are kept.
        const char* q = *value ? value + 1 : value;
        const char* end = strchr(q, '\'');
        size_t len = end ? static_cast<size_t>(end - q) : strlen(q);
        if (len > sizeof p->MaskLine - 1) len = sizeof p->MaskLine - 1;
        memcpy(p->MaskLine, q, len);
        p->MaskLine[len] = 0;
        return 0;
    }
    if (is("MaxRecLen")) {
        if (range(&p->MaxRecLen, PROF_MAXRECLEN_MIN, PROF_MAXRECLEN_MAX)) return -1;
        // The right bound follows the record length, so a Bounds line counts only when it comes
        // after MaxRecLen. With Bounds=1,72 first and MaxRecLen=80 second, the right bound ends as
        // 80.
        p->boundsRight = p->MaxRecLen;
        return 0;
    }
    if (is("NewFileRecordTerminator") || is("AsciiRecordTerminator")) return asciiEor();
    if (is("EbcdicRecordTerminator")) {
        if (!eq("ASCII_LF") && !eq("ASCII_CRLF") && !eq("EBCDIC_LF") && !eq("EBCDIC_NL")) return -1;
        StrCopyField(p->EbcdicRecordTerminator, value);
        return 0;
    }
    if (is("NumberAuto")) {
        if (eq("Full")) p->NumberAuto = NUMAUTO_FULL;
        else if (eq("Incr")) p->NumberAuto = NUMAUTO_INCR;
        else if (eq("None")) p->NumberAuto = NUMAUTO_NONE;
        else return -1;
        return 0;
    }
    if (is("NumberColEnd")) return range(&p->NumberColEnd, 1, BIG);
    if (is("NumberColStart")) return range(&p->NumberColStart, 1, BIG);
    if (is("NumberIncrement")) return range(&p->NumberIncrement, 0, 10000);
    if (is("NumberStepdownIncrement")) return range(&p->NumberStepdownIncrement, 0, 1000);
    if (is("NumberStart")) return range(&p->NumberStart, 1, BIG);
    if (is("NumberType")) {
        // Compared in upper case, so the "None" that FileProfWrite puts out matches NONE here, and
        // short forms such as cob or std are taken too.
        char up[PROF_VALUE_MAX + 1];
        StrCopyField(up, value);
        StrUpper(up);
        static const struct { const char* word; uint32_t type; } types[] = {
            {"COB", NUMTYPE_COBOL},      {"COBOL", NUMTYPE_COBOL},         {"STD", NUMTYPE_STANDARD},
            {"STANDARD", NUMTYPE_STANDARD}, {"COB+STD", NUMTYPE_COBSTD},   {"HEXOFFSET", NUMTYPE_HEXOFFSET},
            {"OTHER", NUMTYPE_OTHER},    {"NONE", NUMTYPE_NONE}};
        for (const auto& t : types)
            if (strcmp(up, t.word) == 0) {
                p->NumberType = t.type;
                return 0;
            }
        return -1;
    }
    // The limit here is the widest any profile allows; the cut to this profile's own MaxRecLen
    // waits for ProfEndOfFileRules.
    if (is("Offset")) return range(&p->Offset, 0, PROF_MAXRECLEN_MAX - 1);
    if (is("PromptKeystrokeLimit")) return range(&p->PromptKeystrokeLimit, 0, BIG);
    if (is("RDPAddToReclen")) {
        p->RDPAddToReclen = static_cast<int32_t>(n);
        return 0;
    }
    if (is("RDPReclenByteOrder")) return StrCopyField(p->RDPReclenByteOrder, value), 0;
    if (is("RDPStaticBefore")) return StrCopyField(p->RDPStaticBefore, value), 0;
    if (is("RDPStaticAfter")) return StrCopyField(p->RDPStaticAfter, value), 0;
    if (is("Recfm")) {
        char up[PROF_VALUE_MAX + 1];
        StrCopyField(up, value);
        StrUpper(up);
        if (strcmp(up, "FIXED") == 0) p->Recfm = 'F';
        else if (strcmp(up, "RDP") == 0) p->Recfm = 'R';
        else if (strcmp(up, "VARIABLE") == 0) p->Recfm = 'V';
        else return -1;
        return 0;
    }
    if (is("Tabs") || is("TabKeyStopsAt")) return tabText();
    if (is("TabsIn")) return range(&p->TabsIn, 0, 9);
    if (is("TabsOut")) return range(&p->TabsOut, 0, 9);
    if (is("Template")) return StrCopyField(p->Template, value), 0;
    if (is("TrailingBlanksOption")) return StrCopyField(p->TrailingBlanksOption, value), 0;
    if (is("Xmacro")) return StrCopyField(p->Xmacro, value), 0;
    if (is("BOOLbackup")) return boolField(&p->BOOLbackup);
    if (is("BOOLruler")) return p->BOOLruler = eq("TRUE"), 0;  // any value is accepted
    if (is("BOOLhexview")) return boolField(&p->BOOLhexview);
    if (is("BOOLeofread")) return boolField(&p->BOOLeofread);
    if (is("BOOLeofwrite")) return boolField(&p->BOOLeofwrite);
    if (is("BOOLlock")) return boolField(&p->BOOLlock);
    if (is("BOOLnewfileUTF16")) return boolField(&p->BOOLnewfileUTF16);
    if (is("BOOLreadeorstrict")) return boolField(&p->BOOLreadeorstrict);
    return 0;  // unknown keywords are ignored
}

// Splits a line (trailing line feed already dropped) into keyword and value. 0 when the line
// holds a keyword, -1 for an empty or comment line.
static int ProfLineSplit(char* line, char* key, size_t keySize, char** value) {
    // "MaxRecLen = 80" gives the key MaxRecLen and the value 80, since any mix of blanks and equal
    // signs between them is skipped. The value is not copied: it points into the caller's line and
    // is gone once the next line is read into it.
    char* p = line;
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p || (p[0] == '/' && p[1] == '/')) return -1;
    size_t k = 0;
    while (*p && *p != ' ' && *p != '=') {
        // Characters beyond the key buffer are dropped but still stepped over, so the value is
        // found in the right place even after an overlong keyword.
        if (k + 1 < keySize) key[k++] = *p;
        ++p;
    }
    key[k] = 0;
    while (*p == ' ' || *p == '=') ++p;
    if (strlen(p) > static_cast<size_t>(PROF_VALUE_MAX)) p[PROF_VALUE_MAX] = 0;
    *value = p;
    return 0;
}

// Reads the open profile file into the record and closes it; -1 after an invalid value (message
// shown). A line holding a control character is reported as every settings file's is.
static int ProfFileParse(SessionContext* s, FileProfile* p, FILE* f, const char* fileName) {
    OptReader r;
    // From here the function leaves through OptReaderClose on success and on a refused value
    // alike, so the caller must not close f itself.
    OptReaderStart(s, f, fileName, &r, "FILEPROF10");
    char line[PROF_LINE_MAX + 1];
    int rc = 0;
    // A longer line is cut: the rest of it is passed over.
    while (rc == 0 && OptLineReadCut(&r, line, sizeof line)) {
        char key[PROF_KEYWORD_MAX + 1];
        char* value;
        if (ProfLineSplit(line, key, sizeof key, &value)) continue;
        if (ProfKeywordApply(p, key, value)) {
            MsgShowF(s, "", "Invalid file profile keyword or value:\n%s=%s\n\nFile:  %s", key, value, fileName);
            // Ends the loop at the first refused line. Lines applied before it stay in the record,
            // and those after it are not read.
            rc = -1;
        }
    }
    OptReaderClose(&r);
    return rc;
}

// End-of-file rules: terminator defaults, numbering columns, bound clamps.
static void ProfEndOfFileRules(FileProfile* p) {
    if (!p->AsciiRecordTerminator[0]) StrCopyField(p->AsciiRecordTerminator, "CR+LF");
    if (!p->EbcdicRecordTerminator[0]) StrCopyField(p->EbcdicRecordTerminator, "EBCDIC_NL");
    switch (p->NumberType) {
    case NUMTYPE_NONE:
    case NUMTYPE_HEXOFFSET:
        p->NumberAuto = NUMAUTO_NONE;
        // Without line numbers the numbering values and the offset are cleared whatever the file
        // said, so an Offset line has an effect only with one of the other number types.
        p->NumberStart = p->NumberIncrement = p->NumberStepdownIncrement = 0;
        p->NumberColStart = p->NumberColEnd = 0;
        p->Offset = 0;
        break;
    case NUMTYPE_COBOL:
    case NUMTYPE_COBSTD:
    case NUMTYPE_STANDARD:
        // The increment must be settled before the start, which falls back on it: with neither
        // given both become 100, and with NumberIncrement=10 alone numbering starts at 10.
        if (p->NumberIncrement == 0) p->NumberIncrement = 100;
        if (p->NumberStart == 0) p->NumberStart = p->NumberIncrement;
        // These types have fixed columns, which replace any NumberColStart and NumberColEnd from
        // the file. NUMTYPE_OTHER goes to the default branch and keeps the file's own columns.
        if (p->NumberType == NUMTYPE_STANDARD) {
            p->NumberColStart = 73;
            p->NumberColEnd = 80;
        } else {
            p->NumberColStart = 1;
            p->NumberColEnd = 6;
        }
        break;
    default:
        break;
    }
    // MaxRecLen is at least 8 here, from the range check or the 64000 set beforehand, so cut is at
    // least 7. With MaxRecLen 80, an Offset of 200 becomes 79 and the left bound then moves to
    // column 80.
    int cut = p->MaxRecLen - 1;
    // The offset is cut first so that the left bound, placed just past it, stays within the record.
    if (p->Offset > cut) p->Offset = cut;
    if (p->TabsIn > cut) p->TabsIn = cut;
    if (p->TabsOut > cut) p->TabsOut = cut;
    // A left bound beyond the record goes back to column 1 rather than to the end: bounds 100,200
    // with MaxRecLen 80 become 1,80.
    if (p->boundsLeft > p->MaxRecLen) p->boundsLeft = 1;
    if (p->boundsRight > p->MaxRecLen) p->boundsRight = p->MaxRecLen;
    if (p->boundsLeft <= p->Offset) p->boundsLeft = p->Offset + 1;
}

// Parses TabKeyStopsAt into tabStops; 0, or -1 after the error message.
static int ProfTabStopsParse(SessionContext* s, FileProfile* p) {
    const char* err = nullptr;
    char errText[64];
    const char* t = p->TabKeyStopsAt;
    const int maxStops = PROF_TAB_STOPS - 1;
    int n = 0;
    // Clearing the whole array also supplies the 0 that ends the list, as at most 63 of the 64
    // words are filled below. An empty text, or one starting with 0, means no stops and is no
    // error.
    memset(p->tabStops, 0, sizeof p->tabStops);
    p->tabStopsRepeated = 0;
    if (!t[0] || t[0] == '0') return 0;
    while (n < maxStops && isdigit(static_cast<unsigned char>(*t))) {
        long v = ProfNumber(t);
        // Taking 0 as the stop before the first one makes the same test refuse a stop of 0 and any
        // stop that repeats or goes back.
        long prev = n ? p->tabStops[n - 1] : 0;
        if (v <= prev) {
            err = "TAB stop not in ascending order";
            break;
        }
        if (v > p->MaxRecLen) {
            err = "TAB stop greater MaxRecLen";
            break;
        }
        p->tabStops[n++] = static_cast<int32_t>(v);
        while (isdigit(static_cast<unsigned char>(*t))) ++t;
        while (*t == ',') ++t;
        while (*t == ' ') ++t;
    }
    // Text left over must be a repeat element. A digit can be left only when 63 stops are already
    // set, so a 64th number is reported as an unknown type.
    if (!err && *t) {
        if (*t != 'A' && *t != 'a') {
            snprintf(errText, sizeof errText, "Uknown TAB stop type  %c", *t);
            err = errText;
        } else if (n < maxStops) {
            ++t;
            long interval = isdigit(static_cast<unsigned char>(*t)) ? ProfNumber(t) : 0;
            while (isdigit(static_cast<unsigned char>(*t))) ++t;
            if (interval < 2) {
                err = "'An' repeat interval must be greater than 1";
            } else if (*t) {
                err = "'An' must be last element";
            } else {
                // Repeats from the last given stop, or from 0 when there is none. "10,20,A5" with
                // MaxRecLen 40 adds 25, 30 and 35; 40 is left out, although a stop written out may
                // equal MaxRecLen.
                long v = (n ? p->tabStops[n - 1] : 0) + interval;
                while (v < p->MaxRecLen && n < maxStops) {
                    p->tabStops[n++] = static_cast<int32_t>(v);
                    p->tabStopsRepeated = 1;
                    v += interval;
                }
            }
        }
    }
    if (!err) return 0;
    MsgShowF(s, "",
             "File Profile:  %s\nField:  TabKeyStopsAt\nError:  %s\n\nTo remedy, see OPTIONS, item FILE PROFILES",
             p->profileName, err);
    return -1;
}

// A name too long for the path buffer gives null, which FileProfRead treats like a missing file.
static FILE* ProfFileOpen(SessionContext* s, const char* name, const char* mode) {
    char file[VYN_PATH_MAX];
    if (ProfFileName(file, sizeof file, name)) return nullptr;
    return FileOpenByPath(s, PROF_PATH_VAR, file, mode);
}

// What every record starts from, a profile file or not: RECFM V, ASCII-ISO8859 both ways,
// MaxRecLen 64000, bounds 1 to 255.
static void ProfRecordBasics(FileProfile* p) {
    // Must run before the file's lines are applied, since it overwrites these fields without
    // looking at them.
    p->Recfm = 'V';
    p->CharsetFile = CHARSET_ISO8859;
    p->CharsetDisplay = CHARSET_ISO8859;
    p->MaxRecLen = 64000;
    p->boundsLeft = 1;
    p->boundsRight = 255;
}

// The record options a profile file left empty.
static void ProfRecordOptionsFill(FileProfile* p) {
    // Fills empty fields only, so it may run after parsing without losing the file's choices, and
    // a second run after FileProfDefaults changes nothing.
    if (!p->LongRecordOption[0]) StrCopyField(p->LongRecordOption, "Notify");
    if (!p->MaxRecordOption[0]) StrCopyField(p->MaxRecordOption, "Notify");
    if (!p->TrailingBlanksOption[0]) StrCopyField(p->TrailingBlanksOption, "StripBlanksOnWrite");
}

FileProfile* FileProfNew(const char* name) {
    FileProfile* p = MemNew<FileProfile>();
    StrCopyField(p->tag, PROF_TAG);
    StrCopyField(p->profileName, name ? name : "");
    StrUpper(p->profileName);
    return p;
}

void FileProfDefaults(FileProfile* p) {
    ProfRecordBasics(p);
    // Uses the Offset already in the record, which is 0 in one fresh from FileProfNew. Fields not
    // named here are left alone, so a used record does not become a default one by this call.
    p->boundsLeft = p->Offset + 1;
    p->TabsIn = 2;
    p->TabsOut = 0;
    p->BOOLbackup = 1;
    ProfRecordOptionsFill(p);
}

// What a run of background edits keeps (FileProfRunBegin): whether each profile file exists, and a
// parsed copy of each profile read (without its colorizations, which each read makes anew).
namespace {
// The map owns the records in parsed. Both maps use the name exactly as it was passed, so "txt"
// and "TXT" are kept as two entries.
struct ProfRun {
    int active = 0;
    std::map<std::string, int> exists;
    std::map<std::string, FileProfile*> parsed;
};
ProfRun g_profRun;
}  // namespace

void FileProfRunBegin() {
    // Drops what an earlier run kept, so runs do not nest: a second Begin starts the run afresh,
    // and the first End closes it.
    FileProfRunEnd();
    g_profRun.active = 1;
}

void FileProfRunEnd() {
    // The map holds plain pointers, so each record has to be freed before clear forgets it.
    for (auto& kept : g_profRun.parsed) FileProfFree(kept.second);
    g_profRun.parsed.clear();
    g_profRun.exists.clear();
    g_profRun.active = 0;
}

// Overwrites the three pointers without freeing them, so it must be called on a record that has no
// colorizations yet. Each record gets its own, which FileProfFree later releases.
static void ProfColorsRead(SessionContext* s, FileProfile* p) {
    if (p->ColorBrowse[0]) p->clrBrowse = ClrSpecRead(s, p->ColorBrowse);
    if (p->ColorEdit[0]) p->clrEdit = ClrSpecRead(s, p->ColorEdit);
    if (p->ColorView[0]) p->clrView = ClrSpecRead(s, p->ColorView);
}

FileProfile* FileProfRead(SessionContext* s, const char* name) {
    const std::string key = name ? name : "";
    if (g_profRun.active) {
        auto kept = g_profRun.parsed.find(key);
        if (kept != g_profRun.parsed.end()) {
            // The caller gets a copy to change and free as its own, while the kept record stays
            // untouched for the next read of the same name.
            FileProfile* p = MemNew<FileProfile>();
            *p = *kept->second;
            ProfColorsRead(s, p);
            s->keyTranslation = (p->CharsetFile == CHARSET_IBMPC) ? 1 : 0;
            return p;
        }
    }
    // The record carries the requested name even when the default file or the built-in values fill
    // it, so a later FileProfWrite creates a file for that name and leaves the default one alone.
    FileProfile* p = FileProfNew(name);
    // Read as bytes: in text mode a x'1A' would end the read and the keywords after it be ignored.
    const char* fileOf = name && name[0] ? name : "default";
    FILE* f = (name && name[0]) ? ProfFileOpen(s, name, "rb") : nullptr;
    if (!f) {
        fileOf = "default";
        f = ProfFileOpen(s, fileOf, "rb");
    }
    char fileName[VYN_PATH_MAX];
    if (ProfFileName(fileName, sizeof fileName, fileOf)) fileName[0] = 0;
    int error = 0;
    if (!f) {
        FileProfDefaults(p);
    } else {
        // A file that leaves out the record format, length or character sets still gives a
        // record the reader and the painter can work with.
        ProfRecordBasics(p);
        if (ProfFileParse(s, p, f, fileName)) {
            // The caller still gets a record, holding the values applied so far but without the
            // end-of-file rules. It has no colorizations and is not kept for the run, so the next
            // read parses the file again and shows the message again.
            error = 1;
        } else {
            ProfEndOfFileRules(p);
            if (ProfTabStopsParse(s, p)) error = 1;
        }
    }
    ProfRecordOptionsFill(p);
    if (!error) {
        // The copy is taken before ProfColorsRead, while the colorization pointers are still null.
        // Taken afterwards, the copy and the returned record would both own the same ones and
        // FileProfFree would release them twice.
        if (g_profRun.active) {
            FileProfile* kept = MemNew<FileProfile>();
            *kept = *p;
            g_profRun.parsed[key] = kept;
        }
        ProfColorsRead(s, p);
    }
    // Session state follows the profile read last, so the return for a kept record above has to
    // set it too.
    s->keyTranslation = (p->CharsetFile == CHARSET_IBMPC) ? 1 : 0;
    return p;
}

// sizeof counts the closing zero, so the whole 9-byte tag must match, not just its eight letters.
int FileProfIsLive(const FileProfile* p) { return p && memcmp(p->tag, PROF_TAG, sizeof PROF_TAG) == 0; }

void FileProfFree(FileProfile* p) {
    if (!FileProfIsLive(p)) return;
    ClrSpecFree(p->clrBrowse);
    ClrSpecFree(p->clrEdit);
    ClrSpecFree(p->clrView);
    // Wiped before the release, so that the memory handed back no longer carries the mark of a
    // live record.
    memset(p->tag, 0, sizeof p->tag);
    MemFree(p);
}

// ---------------------------------------------------------------------------------------------
// Writing

static const char* BoolText(uint32_t v) { return v ? "TRUE" : "FALSE"; }

int FileProfWrite(SessionContext* s, FileProfile* p, int honourLock) {
    if (!p) return 0;
    assert(FileProfIsLive(p));
    // The lock holds only for callers that ask for it; with honourLock 0 a locked profile is
    // written as well. A skipped write returns 0 just like a finished one.
    if ((honourLock && p->BOOLlock) || !p->profileName[0]) return 0;
    char file[VYN_PATH_MAX];
    PathWriteFile w;
    if (ProfFileName(file, sizeof file, p->profileName) || PathWriteOpen(s, PROF_PATH_VAR, file, &w)) return -1;
    FILE* f = w.stream;
    fprintf(f, "Recfm=%s\n", p->Recfm == 'F' ? "FIXED" : p->Recfm == 'R' ? "RDP" : "VARIABLE");
    fprintf(f, "AnnotationWidth=%d\n", p->AnnotationWidth);
    fprintf(f, "MaxRecLen=%d\n", p->MaxRecLen);
    fprintf(f, "Offset=%d\n", p->Offset);
    // Must stay below the MaxRecLen line, because reading MaxRecLen sets the right bound again.
    fprintf(f, "Bounds=%d,%d\n", p->boundsLeft, p->boundsRight);
    fprintf(f, "TabKeyStopsAt=%s\n", p->TabKeyStopsAt);
    if (p->PromptKeystrokeLimit) fprintf(f, "PromptKeystrokeLimit=%d\n", p->PromptKeystrokeLimit);
    fprintf(f, "CharsetFile=%s\n", CharsetName(p->CharsetFile));
    fprintf(f, "CharsetDisplay=%s\n", p->CharsetDisplay == CHARSET_IBMPC ? "ASCII-IBMPC" : "ASCII-ISO8859");
    // Indexed by the NUMTYPE codes, so the order must follow the enum; a code beyond the last is
    // written as None.
    static const char* const numberTypes[] = {"None", "COBOL", "STANDARD", "COB+STD", "HEXOFFSET", "OTHER"};
    fprintf(f, "NumberType=%s\n", numberTypes[p->NumberType <= NUMTYPE_OTHER ? p->NumberType : 0]);
    if (p->NumberType != NUMTYPE_NONE && p->NumberType != NUMTYPE_HEXOFFSET) {
        static const char* const autos[] = {"None", "Full", "Incr"};
        fprintf(f, "NumberAuto=%s\n", autos[p->NumberAuto <= NUMAUTO_INCR ? p->NumberAuto : 0]);
        // A start or column of 0 has to be left out: the reader accepts these from 1 up and would
        // refuse the whole profile. A missing line reads back as 0 before the end-of-file rules
        // apply.
        if (p->NumberStart) fprintf(f, "NumberStart=%d\n", p->NumberStart);
        if (p->NumberIncrement) fprintf(f, "NumberIncrement=%d\n", p->NumberIncrement);
        if (p->NumberStepdownIncrement) fprintf(f, "NumberStepdownIncrement=%d\n", p->NumberStepdownIncrement);
        if (p->NumberColStart) fprintf(f, "NumberColStart=%d\n", p->NumberColStart);
        if (p->NumberColEnd) fprintf(f, "NumberColEnd=%d\n", p->NumberColEnd);
    }
    static const char* const caps[] = {"OFF", "ON", "AUTO"};
    fprintf(f, "CapsMode=%s\n", caps[p->CapsMode <= CAPS_AUTO ? p->CapsMode : 0]);
    const struct { const char* key; const char* value; } texts[] = {
        {"ColorBrowse", p->ColorBrowse}, {"ColorEdit", p->ColorEdit}, {"ColorView", p->ColorView},
        {"Imacro", p->Imacro},           {"Xmacro", p->Xmacro},       {"Template", p->Template}};
    for (const auto& t : texts)
        if (t.value[0]) fprintf(f, "%s=%s\n", t.key, t.value);
    if (p->MaskLine[0]) {
        // The reader ends the mask at the first quote after the opening one, so such a mask could
        // not come back whole. It is left out with a message, and the rest of the profile is still
        // written.
        if (strchr(p->MaskLine, '\'')) MsgShow(s, "", "Can not write mask line with embedded quote.");
        else fprintf(f, "MaskLine='%s'\n", p->MaskLine);
    }
    fprintf(f, "BOOLbackup=%s\n", BoolText(p->BOOLbackup));
    fprintf(f, "BOOLhexview=%s\n", BoolText(p->BOOLhexview));
    fprintf(f, "BOOLlock=%s\n", BoolText(p->BOOLlock));
    if (p->BOOLruler) fprintf(f, "BOOLruler=TRUE\n");
    // The RDP settings go out for RDP records and the block after it for variable ones. A FIXED
    // profile gets neither, so those fields take their starting values when it is read again.
    if (p->Recfm == 'R') {
        fprintf(f, "RDPAddToReclen=%d\n", p->RDPAddToReclen);
        fprintf(f, "RDPReclenByteOrder=%s\n", p->RDPReclenByteOrder);
        fprintf(f, "RDPStaticBefore=%s\n", p->RDPStaticBefore);
        fprintf(f, "RDPStaticAfter=%s\n", p->RDPStaticAfter);
    }
    if (p->Recfm == 'V') {
        // An unset terminator is written as the one in force, so that the file reads back.
        fprintf(f, "AsciiRecordTerminator=%s\n", p->AsciiRecordTerminator[0] ? p->AsciiRecordTerminator : "CR+LF");
        fprintf(f, "EbcdicRecordTerminator=%s\n",
                p->EbcdicRecordTerminator[0] ? p->EbcdicRecordTerminator : "EBCDIC_NL");
        fprintf(f, "LongRecordOption=%s\n", p->LongRecordOption);
        fprintf(f, "MaxRecordOption=%s\n", p->MaxRecordOption);
        fprintf(f, "TrailingBlanksOption=%s\n", p->TrailingBlanksOption);
        fprintf(f, "TabsIn=%d\n", p->TabsIn);
        fprintf(f, "TabsOut=%d\n", p->TabsOut);
        fprintf(f, "BOOLeofread=%s\n", BoolText(p->BOOLeofread));
        fprintf(f, "BOOLeofwrite=%s\n", BoolText(p->BOOLeofwrite));
        fprintf(f, "BOOLreadeorstrict=%s\n", BoolText(p->BOOLreadeorstrict));
        fprintf(f, "BOOLnewfileUTF16=%s\n", BoolText(p->BOOLnewfileUTF16));
    }
    // A failure reported on closing also gives -1, so that result does not always mean the file
    // could not be opened.
    return PathWriteClose(s, &w) ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Choosing

static int ProfFileExists(SessionContext* s, const char* name) {
    char file[VYN_PATH_MAX], found[PATH_SEARCH_OUT];
    if (!name[0] || ProfFileName(file, sizeof file, name)) return 0;
    if (g_profRun.active) {
        auto kept = g_profRun.exists.find(name);
        if (kept != g_profRun.exists.end()) return kept->second;
    }
    // The search answers through found alone, so it must be empty beforehand for "not found" to
    // show.
    found[0] = 0;
    PathVarSearch(s, PROF_PATH_VAR, file, found);
    // A "no" is kept as well as a "yes", so names without a profile are not searched for again
    // during the run.
    if (g_profRun.active) g_profRun.exists[name] = found[0] != 0;
    return found[0] != 0;
}

// The path-association key of a directory: its text after the last '\' or '.', upper-cased.
static int ProfAssocKey(const char* dir, char* key, size_t size) {
    const char* cut = nullptr;
    for (const char* q = dir; *q; ++q)
        if (*q == '\\' || *q == '.') cut = q;
    if (!cut) return -1;
    StrCopyField(key, size, cut + 1);
    StrUpper(key);
    return 0;
}

static void ProfByAssociation(SessionContext* s, const char* fullName, char* result, size_t size) {
    // The directory is the text before the last backslash. D:\prod\jcl\job1 gives D:\prod\jcl and
    // so the key JCL, which is then looked for in PATH1, PATH2 and so on.
    const char* slash = strrchr(fullName, '\\');
    if (!slash) return;
    char dir[VYN_PATH_MAX];
    size_t dlen = static_cast<size_t>(slash - fullName);
    if (dlen >= sizeof dir) return;
    memcpy(dir, fullName, dlen);
    dir[dlen] = 0;
    char key[VYN_PATH_MAX];
    if (ProfAssocKey(dir, key, sizeof key)) return;
    for (int i = 1;; ++i) {
        char var[64];
        snprintf(var, sizeof var, "ZPATH.ASSOCIATE.PATH%d", i);
        const char* v = VarGet(s, var);
        // The first unset or empty number ends the list, so a gap hides the entries after it.
        // Without a match the result stays as the caller set it.
        if (!v || !v[0]) return;
        if (strcmp(v, key) == 0) {
            snprintf(var, sizeof var, "ZPATH.ASSOCIATE.PROF%d", i);
            const char* prof = VarGet(s, var);
            StrCopyField(result, size, prof ? prof : "");
            return;
        }
    }
}

void FileProfChoose(SessionContext* s, const char* fullName, char* outName) {
    const size_t size = PROF_NAME_MAX + 1;
    char result[PROF_NAME_MAX + 1] = "";
    const char* name = fullName ? fullName : "";
    const char* base = strrchr(name, '\\');
    // The extension is looked for in the last path part only, so a dot in a directory name does
    // not count: C:\a.b\readme has none.
    base = base ? base + 1 : name;
    const char* dot = strrchr(base, '.');
    const char* ext = dot ? dot + 1 : "";

    // A profile picked by name wins over the extension and skips the alias list; "[Auto]" or an
    // empty value leaves the choice to the file name.
    const char* chosen = VarGet(s, "ZFLIST.PROF");
    if (chosen && chosen[0] && strcmp(chosen, "[Auto]") != 0) {
        StrCopyField(result, chosen);
        StrUpper(result);
    } else if (ext[0]) {
        StrCopyField(result, ext);
        StrUpper(result);
        AliasNode* a = AliasFind(&s->profAliases, result);
        if (a) StrCopyField(result, a->actual);
    } else if (s->pathAssociationSet) {
        ProfByAssociation(s, name, result, sizeof result);
    }

    // Tested after aliasing, so an alias can lead PRN elsewhere, and an alias that leads to PRN is
    // caught as well.
    if (strcmp(result, "PRN") == 0) {
        StrCopyField(result, "TXT");
        MsgShowOnce(s, &s->prnAliasMsgShown, "",
                    "File profile PRN automatically aliased to TXT to avoid collision with reserved system name.\n\n"
                    "To set a different alias, click menu OPTIONS, item ALIAS PROFILES.");
    }
    if (result[0] && ProfFileExists(s, result)) {
        StrCopyField(outName, size, result);
        return;
    }

    char fallback[PROF_NAME_MAX + 1];
    // Starts as false for an empty result, which would otherwise pass the loop as all digits. A
    // file report.001 without a profile 001 falls back to NUMBER, and an unknown extension such as
    // xyz to TXT.
    int digits = result[0] != 0;
    for (const char* q = result; *q; ++q)
        if (!isdigit(static_cast<unsigned char>(*q))) digits = 0;
    StrCopyField(fallback, !result[0] ? "NOTYPE" : digits ? "NUMBER" : "TXT");
    // Stored before the policy is looked at, so the early returns below leave a usable name. Its
    // file is not checked; FileProfRead goes on to the default profile when there is none.
    StrCopyField(outName, size, fallback);

    char policy[PROF_NAME_MAX + 1];
    StrCopyField(policy, VarGet(s, "ZEDIT.NOMATCHONFILEPROF"));
    if (!policy[0] || strcmp(policy, "SYSTEM") == 0) return;
    if (strcmp(policy, "PROMPT") == 0) {
        VarPut(s, "ZNOMATCHFILENAME", base);
        // Cleared first so that an answer left from an earlier file is not taken for this one when
        // the dialog is closed without a reply.
        VarPut(s, "ZNOMATCHRESPONSE", "");
        VarPut(s, "ZNOMATCHEXT", ext[0] ? ext : "NONE");
        CallPcmdExecute(s, "DIALOG NOMATCHONFP");
        char response[PROF_NAME_MAX + 1];
        StrCopyField(response, VarGet(s, "ZNOMATCHRESPONSE"));
        if (!response[0])
            MsgShowF(s, "", "You did not specify an alternate File Profile.\n\nFile Profile  %s  will be used.",
                     fallback);
        else if (ProfFileExists(s, response))
            StrCopyField(outName, size, response);
        else
            MsgShowF(s, "",
                     "You specified File Profile  %s  which does not exist.\n\nFile Profile  %s  will be used instead.",
                     response, fallback);
        return;
    }
    if (strcmp(policy, "CREATE") == 0) {
        char ask[MSG_TEXT_MAX + 1];
        snprintf(ask, sizeof ask,
                 "There is no File Profile for file type '%s'.\n\nWould you like to create new File Profile '%s'?", ext,
                 ext);
        if (MsgAskYesNo(s, ask) != UI_ANSWER_YES) {
            MsgShowF(s, "", "You did not create a new File Profile.\n\nFile Profile  %s  will be used.", fallback);
            return;
        }
        VarPut(s, "FPNew.Type", ext);
        CallPcmdExecute(s, "DIALOG FPNEW");
        // Whether the dialog created the profile is judged by looking for its file, not by a
        // result from the call.
        if (ext[0] && ProfFileExists(s, ext))
            StrCopyField(outName, size, ext);
        else
            MsgShowF(s, "", "You did not create File Profile  %s\n\nFile Profile  %s  will be used.", ext, fallback);
        return;
    }
    // Any other policy text is itself the name of the profile to use, and replaces the fallback
    // without a check that its file exists.
    StrCopyField(outName, size, policy);
}
