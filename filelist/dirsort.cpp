// Sorting a directory list's directory and file chains by one key, ascending or descending.
#include "filelist/dirsort.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/flistview.h"

static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }
static bool Descending(const char* direction) { return direction && AsciiUpper(direction[0]) == 'D'; }

// Reorders chain by a stable sort on the keys computed once per entry; nodes are moved, never copied.
template <typename Key, typename Less>
static void Reorder(DList* chain, Key key, Less less) {
    using K = decltype(key(static_cast<DirEntry*>(nullptr)));
    std::vector<std::pair<K, DirEntry*>> v;
    v.reserve(chain->count);
    for (DListNode* n = chain->head; n; n = n->next) v.emplace_back(key(EntryOf(n)), EntryOf(n));
    std::stable_sort(v.begin(), v.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    DListAppendAll(nullptr, chain);
    for (auto& p : v) DListAppend(chain, &p.second->link);
}

// Byte order of unsigned characters.
static bool Bytes(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

void DirListSortByName(SessionContext* s, DList* list, const char* direction) {
    (void)s;
    // Names beginning with something other than a letter form one group before A (after Z
    // descending); within a group the lowered names in byte order. The lowered names are made
    // once, one after the other in one buffer, and the sort moves small records.
    struct NameKey {
        const char* lower;
        int group;
        DirEntry* entry;
    };
    size_t bytes = 0;
    for (DListNode* n = list->head; n; n = n->next) bytes += strlen(EntryOf(n)->name) + 1;
    std::vector<char> lowered(bytes ? bytes : 1);
    std::vector<NameKey> keys;
    keys.reserve(list->count);
    char* at = lowered.data();
    for (DListNode* n = list->head; n; n = n->next) {
        DirEntry* e = EntryOf(n);
        const char* lower = at;
        for (const char* c = e->name; *c; ++c) *at++ = AsciiLower(*c);
        *at++ = 0;
        keys.push_back({lower, lower[0] >= 'a' && lower[0] <= 'z' ? lower[0] - 'a' + 1 : 0, e});
    }
    // strcmp orders by unsigned bytes, a name before every longer name it begins.
    std::stable_sort(keys.begin(), keys.end(), [](const NameKey& a, const NameKey& b) {
        return a.group != b.group ? a.group < b.group : strcmp(a.lower, b.lower) < 0;
    });
    DListAppendAll(nullptr, list);
    for (const NameKey& k : keys) DListAppend(list, &k.entry->link);
    if (Descending(direction)) DListReverse(list);
}

void DirListSortByExt(DList* list, const char* direction) {
    const bool d = Descending(direction);
    // The no-extension group comes first ascending, last descending; groups keep their order.
    auto key = [](DirEntry* e) {
        std::string x = StrUpperCopy(e->ext);
        return std::make_pair(x.empty() ? 0 : 1, x);
    };
    Reorder(list, key, [d](const auto& a, const auto& b) {
        if (a.first != b.first) return d ? a.first > b.first : a.first < b.first;
        return d ? Bytes(b.second, a.second) : Bytes(a.second, b.second);
    });
}

// Ascending: by key, equal keys in the reverse of their previous order; descending is the exact
// reverse of the ascending result.
template <typename Key>
static void ByNumber(DList* list, const char* direction, Key key) {
    DListReverse(list);
    Reorder(list, key, [](int64_t a, int64_t b) { return a < b; });
    if (Descending(direction)) DListReverse(list);
}

void DirListSortBySize(DList* list, const char* direction) {
    ByNumber(list, direction, [](DirEntry* e) { return static_cast<int64_t>(e->size); });
}

void DirListSortByDate(DList* list, const char* direction) {
    ByNumber(list, direction, [](DirEntry* e) { return DirEntryDateSeconds(e); });
}

// Groups of equal keys in byte order of the keys; each group keeps its previous order.
template <typename Key>
static void ByGroup(DList* list, const char* direction, Key key) {
    const bool d = Descending(direction);
    Reorder(list, key, [d](const std::string& a, const std::string& b) { return d ? Bytes(b, a) : Bytes(a, b); });
}

void DirListSortByAttr(DList* list, const char* direction) {
    ByGroup(list, direction, [](DirEntry* e) {
        char t[8] = "";
        DirEntryAttrLetters(e, t);
        return std::string(t);
    });
}

void DirListSortByAction(DList* list, const char* direction) {
    ByGroup(list, direction, [](DirEntry* e) {
        char t[32] = "";
        DirEntryActionName(e, t);
        return std::string(t[0] ? t : "ZZZZZZZ");
    });
}

void DirListSortByPath(DList* list, const char* direction) {
    ByGroup(list, direction, [](DirEntry* e) { return std::string(e->path ? e->path : ""); });
}

const DirSortForm kDirSortShared = {
    .titled = 1,
    .nothingRefused = 0,
    .invalid = {"", "File List, SORT, invalid parameter '%s'"},
    .oneField = {"", "File List, SORT, only allowed to sort one field."},
    .oneFieldAfterWords = 0,
    .directionWords = "A ASCEND D DESCEND",
    .directionLetter = 0,
    .directionToggles = 0,
    .fieldVar = "ZFLIST.SORT",
    .fieldCapitalised = 0,
    .directionVar = "ZFLIST.SORTAD",
    .extRuns = 0,
    .say = nullptr,
};


// Extension-separate name order: each run of adjacent entries whose base names are equal (any
// case) is put in extension order, every entry of the run going in front of the first one whose
// extension is not below its own, whatever the direction of the name sort.
static void ExtRunsOrder(DList* list) {
    auto base = [](const DirEntry* e) {
        std::string out(strlen(e->name) + 1, 0);
        FileNameStripExt(e->name, &out[0]);
        out.resize(strlen(out.c_str()));
        out = StrUpperCopy(out.c_str());
        return out;
    };
    DList done = {};
    while (list->head) {
        const std::string key = base(EntryOf(list->head));
        DList run = {};
        while (list->head && base(EntryOf(list->head)) == key) {
            DirEntry* e = EntryOf(list->head);
            DListRemove(list, &e->link);
            DListNode* at = run.head;
            while (at && _stricmp(EntryOf(at)->ext, e->ext) < 0) at = at->next;
            if (at) DListInsertBefore(&run, at, &e->link);
            else DListAppend(&run, &e->link);
        }
        DListAppendAll(&done, &run);
    }
    *list = done;
}

// Both chains by the key and direction the list was last sorted by; extRuns as the form's.
static void Resort(SessionContext* s, DirList* list, bool extRuns) {
    if (!list || !list->sortKey[0]) return;
    const std::string key = list->sortKey;
    const char* d = list->sortDir[0] ? list->sortDir : "A";
    DList* dirs = &list->dirs;
    DList* files = &list->files;
    auto byName = [&](DList* chain, const char* direction) {
        DirListSortByName(s, chain, direction);
        if (extRuns) ExtRunsOrder(chain);
    };
    if (key == "NAME") {
        byName(dirs, d);
        byName(files, d);
    } else if (key == "DATE") {
        DirListSortByDate(dirs, d);
        DirListSortByDate(files, d);
    } else if (key == "PATH") {
        for (DList* c : {dirs, files}) {
            byName(c, "A");
            DirListSortByPath(c, d);
        }
    } else {
        byName(dirs, "A");
        if (key == "EXT") {
            byName(files, d);
            DirListSortByExt(files, d);
        } else if (key == "SIZE") DirListSortBySize(files, d);
        else if (key == "ATTR") DirListSortByAttr(files, d);
        else DirListSortByAction(files, d);
    }
}

int DirListSortIn(SessionContext* s, DirList* list, const char* text, const DirSortForm& form) {
    char savedTitle[sizeof s->titleText];
    StrCopyField(savedTitle, s->titleText);
    if (form.titled) CallMainTitleUpdate(s, "File List Sorting");
    struct Restore {
        SessionContext* s;
        const char* t;
        bool on;
        ~Restore() {
            if (on) CallMainTitleUpdate(s, t);
        }
    } restore{s, savedTitle, form.titled != 0};
    if (!list || list->escCancelled) return form.nothingRefused ? -1 : 0;

    static const char* const kKeys[] = {"NAME", "EXT", "SIZE", "DATE", "ATTR", "ACTION", "PATH"};
    static const char* const kShown[] = {"Name", "Ext", "Size", "Date", "Attr", "Action", "Path"};
    int key = 0, keys = 0;
    std::string dir;
    std::string t = StrUpperCopy(text ? text : "");
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && t[i] == ' ') ++i;
        if (i >= t.size()) break;
        size_t j = t.find(' ', i);
        if (j == std::string::npos) j = t.size();
        std::string w = t.substr(i, std::min<size_t>(j - i, 15));
        i = j;
        if ((" " + std::string(form.directionWords) + " ").find(" " + w + " ") != std::string::npos) {
            dir = form.directionLetter ? w.substr(0, 1) : w;
            continue;
        }
        const auto k = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* x) { return w == x; });
        if (k == std::end(kKeys)) {
            FListFormSay(s, form.say, form.invalid, w.c_str());
            return -1;
        }
        if (++keys > 1 && !form.oneFieldAfterWords) {
            FListFormSay(s, form.say, form.oneField);
            return -1;
        }
        key = static_cast<int>(k - std::begin(kKeys));
    }
    if (keys > 1) {
        FListFormSay(s, form.say, form.oneField);
        return -1;
    }
    if (dir.empty() && form.directionToggles)
        dir = strcmp(list->sortKey, kKeys[key]) == 0 && list->sortDir[0] == 'A' ? "D" : "A";
    else if (dir.empty())
        dir = "ASCEND";
    VarPut(s, form.fieldVar, form.fieldCapitalised ? kShown[key] : kKeys[key]);
    StrCopyField(list->sortKey, kKeys[key]);
    StrCopyField(list->sortDir, dir.c_str());
    VarPut(s, form.directionVar, list->sortDir);
    Resort(s, list, form.extRuns && VarIsTrue(s, "ZFLIST.OPTION.EXTSEPARATE"));
    return 0;
}

int DirListSort(SessionContext* s, DirList* list, const char* text) { return DirListSortIn(s, list, text, kDirSortShared); }

void DirListResort(SessionContext* s, DirList* list) { Resort(s, list, false); }

int DirListSortLast(SessionContext* s, DirList* list, const DirSortForm& form) {
    assert(form.fieldVar && form.directionVar);
    char operand[64];
    snprintf(operand, sizeof operand, "%.15s %.15s", VarGet(s, form.fieldVar), VarGet(s, form.directionVar));
    if (!strcmp(operand, " ")) snprintf(operand, sizeof operand, "NAME A");
    return DirListSortIn(s, list, operand, form);
}
