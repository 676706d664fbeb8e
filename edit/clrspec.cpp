// Colorizations: reading, writing, words and the consistency check.
#include "edit/clrspec.h"

#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/profile.h"

// Colorizations are kept as one text file per type name, read line by line into a ClrSpec and
// written back from it in a form the reader accepts. Words go into numbered sets, each with a
// bucket per first byte, sorted by rising length; insertion keeps that order and lookup relies on
// it. The same lookup serves the duplicate test and the check of words against delimiters. A spec
// with column fields is saved as fields alone, without its words, delimiters and comments.
static const char CLR_PATH_VAR[] = "ZPATH.COLORIZATION";

// A type name that can stand in a file name as it is: 1 to 7 characters, none of them a path
// separator, a drive or stream colon, or a character Windows refuses in file names.
static int ClrTypeNameUsable(const char* name) {
    // A null name counts as empty and is refused.
    size_t n = name ? strlen(name) : 0;
    if (n < 1 || n > static_cast<size_t>(CLR_TYPE_MAX)) return 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 32 || strchr("\\/:*?\"<>|", c)) return 0;
    }
    return 1;
}

// "vynclrsource.<type>.txt": the stored name lower-cased.
static void ClrFileName(const char* typeName, char* out, size_t size) {
    // The result is a bare file name; the folder comes from the search or the open through
    // CLR_PATH_VAR.
    StoredObjFileName("VynClrSource", typeName, out, size);
}

ClrSpec* ClrSpecNew(const char* typeName) {
    // The caller owns the spec and gives it back with ClrSpecFree. A blank counts as a delimiter
    // until a line of the file says NO.
    ClrSpec* spec = MemNew<ClrSpec>();
    StrCopyField(spec->typeName, typeName ? typeName : "");
    StrUpper(spec->typeName);
    spec->blankIsDelimiter = 1;
    return spec;
}

void ClrSpecFree(ClrSpec* spec) {
    if (!spec) return;
    for (ClrWordSet& set : spec->wordSets) {
        // ClrWordAddOne sets this flag before it links a word, so a set without it has no nodes to
        // free.
        if (!set.hasWords) continue;
        for (DList& bucket : set.buckets) {
            for (DListNode* n = bucket.head; n;) {
                // The link is read before its node is freed, as it lies inside that memory.
                DListNode* next = n->next;
                MemFree(n);
                n = next;
            }
            bucket = DList{};
        }
    }
    MemFree(spec);
}

int ClrSpecFieldCount(const ClrSpec* spec) { return spec ? spec->fieldCount : 0; }

ClrSpec* EditClrSpec(EditRecord* e) {
    FileProfile* p = e ? e->profile : nullptr;
    if (!p) return nullptr;
    // Modes other than B and V use the edit colorization. The result belongs to the profile, so
    // callers must not free it.
    return e->mode == 'B' ? p->clrBrowse : e->mode == 'V' ? p->clrView : p->clrEdit;
}

// ---------------------------------------------------------------------------------------------
// Words

void ClrEscapeParse(char** out, const char** in) {
    const char* p = *in;
    // One call writes exactly one byte and moves on by at least one, so the output is never longer
    // than the input. "\d065" gives 'A'. A code of 0 or above 255 is no escape: for "\d999" the
    // backslash is copied as it is and the rest follows in later calls. Call it only before the
    // end of the text, or it would copy the final null and step past it.
    if (p[0] == '\\' && (p[1] == 'd' || p[1] == 'D') && p[2] >= '0' && p[2] <= '9') {
        int code = 0, digits = 0;
        while (digits < 3 && p[2 + digits] >= '0' && p[2 + digits] <= '9') code = code * 10 + (p[2 + digits++] - '0');
        if (code >= 1 && code <= 255) {
            *(*out)++ = static_cast<char>(code);
            *in = p + 2 + digits;
            return;
        }
    }
    *(*out)++ = *p;
    *in = p + 1;
}

// The word of `length` bytes in the bucket of its first byte, or null.
static const ClrWord* ClrWordFind(const ClrWordSet* set, const char* text, uint32_t length) {
    for (const DListNode* n = set->buckets[static_cast<unsigned char>(text[0])].head; n; n = n->next) {
        const ClrWord* w = reinterpret_cast<const ClrWord*>(n);
        // The bucket is sorted by length, so after the first longer word no match can follow. The
        // comparison is byte for byte: for a spec without case sense the caller must pass
        // capitals, as the words are stored that way.
        if (w->length > length) break;
        if (w->length == length && memcmp(w->text, text, length) == 0) return w;
    }
    return nullptr;
}

int ClrOneCharWordSet(const ClrSpec* spec, uint8_t c) {
    // The byte is looked up as given, without folding its case, and the lowest set that has it
    // wins.
    const char text = static_cast<char>(c);
    for (int i = 0; i < CLR_WORD_SETS; ++i)
        if (spec->wordSets[i].hasWords && ClrWordFind(&spec->wordSets[i], &text, 1)) return i;
    return -1;
}

// One word (already decoded): refused when made only of digits, cut to 31 characters, and put
// into its bucket unless some set already holds it.
static void ClrWordAddOne(SessionContext* s, ClrSpec* spec, ClrWordSet* set, const char* word, size_t length,
                          int caseSense) {
    if (length == 0) return;
    if (strspn(word, "0123456789") >= length) {
        MsgShow(s, "", "Colorization word consisting of all digits is not allowed.");
        return;
    }
    // The flag is only ever switched on here, even when the word then turns out to be a duplicate.
    if (length == 1 && ClrCharIsLetter(static_cast<uint8_t>(word[0]))) spec->oneLetterWords = 1;
    if (length > static_cast<size_t>(CLR_WORD_MAX)) length = CLR_WORD_MAX;
    set->hasWords = 1;
    ClrWord* w = MemNew<ClrWord>();
    w->length = static_cast<uint32_t>(length);
    // Folding comes before the duplicate test, so without case sense "if" and "IF" are one word.
    for (size_t i = 0; i < length; ++i) w->text[i] = caseSense ? word[i] : AsciiUpper(word[i]);
    // All sets are searched, the target included, so a word stays in the set that had it first and
    // a later set cannot recolor it.
    for (const ClrWordSet& other : spec->wordSets) {
        if (other.hasWords && ClrWordFind(&other, w->text, w->length)) {
            MemFree(w);
            return;
        }
    }
    DList* bucket = &set->buckets[static_cast<unsigned char>(w->text[0])];
    // The word goes before the first longer one, which keeps the order ClrWordFind needs. With
    // lengths 2, 3 and 5 in the bucket, a new word of 3 lands just before the 5.
    for (DListNode* n = bucket->head; n; n = n->next) {
        if (reinterpret_cast<ClrWord*>(n)->length > w->length) {
            DListInsertBefore(bucket, n, &w->link);
            return;
        }
    }
    DListAppend(bucket, &w->link);
}

void ClrWordAdd(SessionContext* s, ClrSpec* spec, ClrWordSet* set, const char* text, int caseSense) {
    if (!set) {
        MsgShowOnce(s, &s->colorWordSetMsgShown, "", "COLOR_WORD_SET must be specified before COLOR_WORD.");
        return;
    }
    // The text may hold several words with blanks between them. Splitting comes before decoding,
    // so "\d032" can put a blank inside a word.
    for (const char* p = text; *p;) {
        while (*p == ' ') ++p;
        size_t n = strcspn(p, " ");
        if (n == 0) break;
        char word[CLR_LINE_MAX + 1];
        if (n > static_cast<size_t>(CLR_LINE_MAX)) {  // longer than any line of the file
            p += n;
            continue;
        }
        size_t length = n;
        if (memchr(p, '\\', n)) {
            // The copy ends at the word's last byte, which gives the decoding loop its end. The
            // decoded word always fits, because an escape only shrinks.
            char raw[CLR_LINE_MAX + 1];
            memcpy(raw, p, n);
            raw[n] = '\0';
            char* out = word;
            for (const char* in = raw; *in;) ClrEscapeParse(&out, &in);
            length = static_cast<size_t>(out - word);
        } else {
            memcpy(word, p, n);
        }
        word[length] = '\0';
        ClrWordAddOne(s, spec, set, word, length, caseSense);
        p += n;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

// The keyword the line begins with, all in capitals or all in lower case.
static int ClrKeywordIs(const char* line, const char* keyword) {
    size_t n = strlen(keyword);
    // Only the beginning of the line is compared, so a keyword also matches a longer one that
    // starts with it. Mixed case such as "Color_Word" matches neither form.
    if (strncmp(line, keyword, n) == 0) return 1;
    char lower[32];
    // The loop runs to n inclusive to copy the final null as well; a keyword therefore has to be
    // shorter than this buffer.
    for (size_t i = 0; i <= n && i < sizeof lower; ++i) lower[i] = AsciiLower(keyword[i]);
    return strncmp(line, lower, n) == 0;
}

// Decimal value of the leading digits after blanks; 0 without digits. Saturates far beyond any
// column or colour so that a long run of digits cannot wrap.
static int32_t ClrNumber(const char* p) {
    while (*p == ' ') ++p;
    int32_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (v < 100000000) v = v * 10 + (*p - '0');
    return v;
}

// The text after the next comma, or the end of the text.
static const char* ClrNextItem(const char* p) {
    const char* c = strchr(p, ',');
    // At the end of the text it stays there, so calls can be chained: a missing item is empty and
    // its number 0.
    return c ? c + 1 : p + strlen(p);
}

// "YES"/"yes" 1, "NO"/"no" 0, else -1.
static int ClrYesNo(const char* v) {
    // Only the first letters count, and "Yes" in mixed case is neither answer.
    if (strncmp(v, "YES", 3) == 0 || strncmp(v, "yes", 3) == 0) return 1;
    if (strncmp(v, "NO", 2) == 0 || strncmp(v, "no", 2) == 0) return 0;
    return -1;
}

// Sets a comment text of at most 15 characters; a longer one is reported and the line ignored.
static int ClrCommentSet(SessionContext* s, const char* file, const char* keyword, const char* text, size_t n,
                         char* out, int32_t* length) {
    // A refused text leaves the output and its length untouched, so an earlier valid line keeps
    // its effect.
    if (n > static_cast<size_t>(CLR_COMMENT_MAX)) {
        MsgShowF(s, "", "Colorization file %s, %s, comment text longer than %d characters is ignored.", file, keyword,
                 CLR_COMMENT_MAX);
        return -1;
    }
    // The text may be a piece of a longer line with no null at its end, hence the copy by length
    // and the null added after it.
    memcpy(out, text, n);
    out[n] = '\0';
    *length = static_cast<int32_t>(n);
    return 0;
}

// What one line of the file must know about the lines before it; it lives for a single
// ClrSpecRead.
struct ClrReadState {
    const char* file;   // the file name, for messages
    int wordLines;      // COLOR_WORD lines seen
    int setsStarted;    // COLOR_WORD_SET lines that started a set (at most 8)
    ClrWordSet* set;    // current word set, null before the first COLOR_WORD_SET
};

// Applies one line (leading blanks skipped): 0, or -1 when the colorization is to be dropped.
static int ClrLineApply(SessionContext* s, ClrSpec* spec, ClrReadState* st, const char* line) {
    // The enum below must list the same keywords in the same order. COLOR_WORD has to stay behind
    // COLOR_WORD_SET, whose lines it would otherwise match first.
    static const char* const kKeywords[] = {
        "COLOR_ALIAS",    "COLOR_DELIMITERS", "COLOR_BLANK_IS_DELIMITER", "COLOR_CASE_SENSE",
        "COLOR_LITERALS", "COLOR_BEGEND",     "COLOR_TO_END",             "COLOR_COL_TO_END",
        "COLOR_INTEGERS", "COLOR_WORD_SET",   "COLOR_FIELD",              "COLOR_WORD"};
    enum { ALIAS, DELIMITERS, BLANKDELIM, CASESENSE, LITERALS, BEGEND, TOEND, COLTOEND, INTEGERS, WORDSET, FIELD,
           WORD, NONE };
    int k = 0;
    while (k < NONE && !ClrKeywordIs(line, kKeywords[k])) ++k;
    // Lines without a keyword are skipped, which lets comment lines such as the writer's "//"
    // headings pass.
    if (k == NONE) return 0;
    // The value: after the keyword, past the first blank and the blanks after it.
    const char* v = line + strcspn(line, " ");
    while (*v == ' ') ++v;
    const char* item3 = ClrNextItem(ClrNextItem(v));
    switch (k) {
    case ALIAS:
        MsgShow(s, "", "COLOR_ALIAS no longer supported.");
        return -1;
    case DELIMITERS: {
        int n = 0;
        for (const char* p = v; *p && n < CLR_DELIMITERS_MAX;) {
            // A plain blank only separates; a blank meant as a delimiter has to be written
            // "\d032". A later COLOR_DELIMITERS line replaces the whole list.
            if (*p == ' ') {
                ++p;
                continue;
            }
            char c[2];
            char* out = c;
            ClrEscapeParse(&out, &p);
            spec->delimiters[n++] = c[0];
        }
        spec->delimiters[n] = '\0';
        return 0;
    }
    case BLANKDELIM:
    case CASESENSE: {
        const char* name = kKeywords[k];
        // Words are folded when they are added, so a change of case sense after them would leave
        // the stored words in the wrong form. COLOR_BLANK_IS_DELIMITER is held to the same order.
        if (st->wordLines > 0) {
            MsgShowF(s, "", "Colorization file %s, %s, must precede words.", st->file, name);
            return -1;
        }
        int yes = ClrYesNo(v);
        if (yes < 0) {
            MsgShowF(s, "", "Colorization file %s, %s, must be YES or NO.", st->file, name);
            return -1;
        }
        (k == BLANKDELIM ? spec->blankIsDelimiter : spec->caseSense) = static_cast<uint32_t>(yes);
        return 0;
    }
    case LITERALS:
        spec->literalsFg = ClrNumber(v);
        spec->literalsBg = ClrNumber(ClrNextItem(v));
        return 0;
    case INTEGERS:
        spec->integersFg = ClrNumber(v);
        spec->integersBg = ClrNumber(ClrNextItem(v));
        return 0;
    case BEGEND: {
        const char* end = ClrNextItem(item3);
        size_t beginLength = strcspn(item3, ",");
        // The opening text waits here until the closing one is accepted too, so a refused line
        // does not leave half a pair behind. The closing text runs to the end of the line, further
        // commas included.
        char begin[CLR_COMMENT_MAX + 1];
        int32_t length = 0;
        if (ClrCommentSet(s, st->file, kKeywords[k], item3, beginLength, begin, &length) ||
            ClrCommentSet(s, st->file, kKeywords[k], end, strlen(end), spec->endText, &spec->endLength))
            return 0;
        StrCopyField(spec->beginText, begin);
        spec->beginLength = length;
        spec->begEndFg = ClrNumber(v);
        spec->begEndBg = ClrNumber(ClrNextItem(v));
        return 0;
    }
    case TOEND:
        if (ClrCommentSet(s, st->file, kKeywords[k], item3, strlen(item3), spec->toEndText, &spec->toEndLength))
            return 0;
        spec->toEndFg = ClrNumber(v);
        spec->toEndBg = ClrNumber(ClrNextItem(v));
        return 0;
    case COLTOEND:
        // This text stops at its comma because a column follows: "4,0,*,7" gives the text "*" and
        // column 7.
        if (ClrCommentSet(s, st->file, kKeywords[k], item3, strcspn(item3, ","), spec->colToEndText,
                          &spec->colToEndLength))
            return 0;
        spec->colToEndFg = ClrNumber(v);
        spec->colToEndBg = ClrNumber(ClrNextItem(v));
        spec->colToEndColumn = ClrNumber(ClrNextItem(item3));
        return 0;
    case WORDSET:
        // When all sets are in use the line changes nothing, and the words after it go on into the
        // last set.
        if (st->setsStarted < CLR_WORD_SETS) {
            st->set = &spec->wordSets[st->setsStarted++];
            st->set->fg = ClrNumber(v);
            st->set->bg = ClrNumber(ClrNextItem(v));
        }
        return 0;
    case FIELD: {
        if (spec->fieldCount >= CLR_FIELDS) {
            MsgShowF(s, "", "Colorization file %s, COLOR_FIELD, more than %d fields; the field is ignored.", st->file,
                     CLR_FIELDS);
            return 0;
        }
        ClrField* f = &spec->fields[spec->fieldCount++];
        f->fg = ClrNumber(v);
        f->bg = ClrNumber(ClrNextItem(v));
        // "2,0,1,8,Name, first" gives colors 2 and 0, columns 1 to 8 and the name "Name, first",
        // as the name runs to the end of the line.
        f->from = ClrNumber(item3);
        const char* to = ClrNextItem(item3);
        f->to = ClrNumber(to);
        StrCopyField(f->name, ClrNextItem(to));  // a longer name is cut to 63 characters
        return 0;
    }
    case WORD:
        // Counted even when no set has started and the word is dropped, so the two settings that
        // must precede words are refused from here on.
        st->wordLines++;
        ClrWordAdd(s, spec, st->set, v, static_cast<int>(spec->caseSense));
        return 0;
    }
    return 0;
}

ClrSpec* ClrSpecRead(SessionContext* s, const char* typeName) {
    // The name is checked before it becomes part of a file name. Null comes back for an unusable
    // name, a file that cannot be opened and a colorization that was dropped; otherwise the caller
    // owns the spec.
    if (!ClrTypeNameUsable(typeName)) return nullptr;
    char file[64];
    ClrFileName(typeName, file, sizeof file);
    // Read as bytes: a x'1A' would end a read in text mode, and the lines after it would be lost
    // (and then the next save of the colorization). A line holding a control character is
    // reported by file and line and left out.
    OptReader r;
    OptReaderStart(s, FileOpenByPath(s, CLR_PATH_VAR, file, "rb"), file, &r);
    if (!r.f) return nullptr;
    ClrSpec* spec = ClrSpecNew(typeName);
    // The state points at the local file name, so it must not outlive this call.
    ClrReadState st = {file, 0, 0, nullptr};
    char line[CLR_LINE_MAX + 1];
    int failed = 0;
    // The rest of a longer line is never taken for a line of its own.
    while (!failed && OptLineReadCut(&r, line, sizeof line)) {
        const char* p = line;
        while (*p == ' ') ++p;
        if (*p && ClrLineApply(s, spec, &st, p) != 0) failed = 1;
    }
    // The reader is closed on both ways out, before the result is decided. A failure discards the
    // lines already applied too, so no half-read colorization gets out.
    OptReaderClose(&r);
    if (failed) {
        ClrSpecFree(spec);
        return nullptr;
    }
    return spec;
}

// ---------------------------------------------------------------------------------------------
// Writing

// A delimiter or word text as the reader reads it back: blanks, control characters and the
// backslash itself are written as \d escapes, everything else as it is.
static void ClrTextEscapedWrite(FILE* f, const char* text, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes above 127 are not negative and taken for control characters. The
        // code always has three digits, because the reader takes up to three: a blank followed by
        // '5' becomes "\d0325" and reads back as those two characters.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= ' ' || c == 127 || c == '\\')
            fprintf(f, "\\d%03d", c);
        else
            fputc(c, f);
    }
}

int ClrSpecWrite(SessionContext* s, const ClrSpec* spec) {
    char file[64];
    ClrFileName(spec->typeName, file, sizeof file);
    PathWriteFile w;
    // The name is tested first, so an unusable one never reaches the open; both cases give the
    // same message.
    if (!ClrTypeNameUsable(spec->typeName) || PathWriteOpen(s, CLR_PATH_VAR, file, &w) != 0) {
        MsgShowF(s, "", "Unable to open '%s' for write.", file);
        return -1;
    }
    FILE* f = w.stream;
    int setsWritten = 0;
    if (spec->fieldCount > 0) {
        for (int i = 0; i < spec->fieldCount && i < CLR_FIELDS; ++i) {
            const ClrField& fd = spec->fields[i];
            fprintf(f, "COLOR_FIELD %d,%d,%d,%d,%s\n", fd.fg, fd.bg, fd.from, fd.to, fd.name);
        }
    } else {
        if (spec->delimiters[0]) {
            fputs("COLOR_DELIMITERS ", f);
            ClrTextEscapedWrite(f, spec->delimiters, strlen(spec->delimiters));
            fputc('\n', f);
        }
        // These two settings are written before the words, since the reader drops a colorization
        // that has them later.
        fprintf(f, "COLOR_BLANK_IS_DELIMITER %s\n", spec->blankIsDelimiter ? "YES" : "NO");
        fprintf(f, "COLOR_CASE_SENSE %s\n", spec->caseSense ? "YES" : "NO");
        fprintf(f, "COLOR_LITERALS %d,%d\n", spec->literalsFg, spec->literalsBg);
        if (spec->beginText[0])
            fprintf(f, "COLOR_BEGEND %d,%d,%s,%s\n", spec->begEndFg, spec->begEndBg, spec->beginText, spec->endText);
        if (spec->toEndText[0]) fprintf(f, "COLOR_TO_END %d,%d,%s\n", spec->toEndFg, spec->toEndBg, spec->toEndText);
        if (spec->colToEndText[0])
            fprintf(f, "COLOR_COL_TO_END %d,%d,%s,%d\n", spec->colToEndFg, spec->colToEndBg, spec->colToEndText,
                    spec->colToEndColumn);
        // Equal foreground and background count as no color, so the line is left out.
        if (spec->integersFg != spec->integersBg)
            fprintf(f, "COLOR_INTEGERS %d,%d\n", spec->integersFg, spec->integersBg);
        for (const ClrWordSet& set : spec->wordSets) {
            // Sets left out here close up the numbering: when only the first and third are
            // written, they read back as the first and second.
            if (set.fg == set.bg || !set.hasWords) continue;
            fprintf(f, "\n//**** WORD SET ****\nCOLOR_WORD_SET %d,%d\n", set.fg, set.bg);
            for (const DList& bucket : set.buckets) {
                // Words come out by first byte and then by length, not in the order of the file
                // they were read from.
                for (const DListNode* n = bucket.head; n; n = n->next) {
                    const ClrWord* word = reinterpret_cast<const ClrWord*>(n);
                    fputs("COLOR_WORD ", f);
                    ClrTextEscapedWrite(f, word->text, word->length);
                    fputc('\n', f);
                }
            }
            setsWritten++;
        }
    }
    // The save counts as done only when the close succeeds too, so its result must be tested.
    if (PathWriteClose(s, &w) != 0) {
        MsgShowF(s, "", "Unable to open '%s' for write.", file);
        return -1;
    }
    // This is a notice only: the file has been written and the result stays 0.
    if (spec->fieldCount == 0 && setsWritten == 0)
        MsgShowF(s, "", "Colorspec  %s  has no fields and no words.", spec->typeName);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Consistency check

int ClrCommentDelimConflict(SessionContext* s, const char* comment, int length, char delimiter) {
    // An empty comment text never conflicts. The length drives the search while the message prints
    // the text up to its null, so the two must belong together.
    if (length < 1 || !memchr(comment, delimiter, static_cast<size_t>(length))) return 0;
    MsgShowF(s, "",
             "%s specification  '%s'  conflicts with %s  '%c'\n\nFor correct colorization, change or delete %s "
             "specification or %s.",
             "Comment", comment, "Delimiter", delimiter, "Comment", "Delimiter");
    return -1;
}

int ClrWordDelimCheck(SessionContext* s, const ClrSpec* spec) {
    const size_t count = strlen(spec->delimiters);
    for (int i = 0; i < CLR_WORD_SETS; ++i) {
        if (!spec->wordSets[i].hasWords) continue;
        for (size_t d = 0; d < count; ++d) {
            // Only words of a single character can clash with a delimiter. The first clash ends
            // the check, so later ones show up only when it is run again.
            if (ClrWordFind(&spec->wordSets[i], &spec->delimiters[d], 1)) {
                MsgShowF(s, "",
                         "Wordset  %d\nWord  %c\nIs duplicate of delimiter  %c\n\nFor correct colorization, delete word "
                         "or delimiter.",
                         i + 1, spec->delimiters[d], spec->delimiters[d]);
                return -1;
            }
        }
    }
    for (size_t d = 0; d < count; ++d) {
        const char c = spec->delimiters[d];
        int conflict = 0;
        conflict |= ClrCommentDelimConflict(s, spec->beginText, spec->beginLength, c);
        conflict |= ClrCommentDelimConflict(s, spec->endText, spec->endLength, c);
        conflict |= ClrCommentDelimConflict(s, spec->toEndText, spec->toEndLength, c);
        if (ClrCommentDelimConflict(s, spec->colToEndText, spec->colToEndLength, c) || conflict) return -1;
    }
    return 0;
}
