// The ALT, CTRL and ESC key map dialogs, the choice of the two Enter keys, and the Enter-key dialog.
#include "dialogs/keymapdlg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/actionkeys.h"
#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const kCtrlNamed[] = {"Del", "End"};
const char* const kEscNamed[] = {"Apostrophe", "Hyphen",    "Equal",     "BracketLeft", "BracketRight", "Slash",
                                 "SlashBack",  "Semicolon", "QuoteSingle", "Comma",     "Period"};

// One run of key names of a map.
struct KeyRun {
    const char* const* names;
    int count;
};
template <size_t N> KeyRun Run(const char* const (&names)[N]) { return {names, (int)N}; }

// A map: its context word and its keys in list order.
struct KeyMapKind {
    const char* context;
    KeyRun runs[3];
};
const KeyMapKind kAlt = {"ALT", {Run(kLetters), Run(kDigits), {nullptr, 0}}};
const KeyMapKind kCtrl = {"CTRL", {Run(kLetters), Run(kCtrlNamed), {nullptr, 0}}};
const KeyMapKind kEsc = {"ESC", {Run(kLetters), Run(kDigits), Run(kEscNamed)}};

// The CTRL keys that stand for control characters of their own.
const struct {
    const char* key;
    const char* text;
} kReserved[] = {{"H", "same as BACKSPACE(x08), not mappable"},
                 {"I", "same as TAB(x09), not mappable"},
                 {"J", "same as LF(x0A), not mappable"},
                 {"M", "same as CR(x0D), not mappable"}};

const char* ReservedText(const char* context, const char* key) {
    return strcmp(context, "CTRL") == 0 ? KeyCtrlReservedText(key) : nullptr;
}

int ContextKnown(const char* context) {
    return !strcmp(context, kAlt.context) || !strcmp(context, kCtrl.context) || !strcmp(context, kEsc.context);
}

// The mapping variable of a key: "Z<context>.<key>".
std::string MapVar(const char* context, const char* key) { return std::string("Z") + context + "." + key; }

// Shows the list of the map again: "DIALOG KEYS" and the context.
void ListAgain(SessionContext* s, const char* context) {
    CallPcmdExecute(s, (std::string("DIALOG KEYS") + context).c_str());
}

void MapOpen(SessionContext* s, const KeyMapKind& k) {
    VarPut(s, "KeysMap.POPUP.REPLY", "");
    std::vector<std::string> rows;
    for (const KeyRun& run : k.runs) {
        for (int i = 0; i < run.count; i++) {
            char row[KEYSMAP_ROW_MAX + 1];
            KeysMapRowMake(s, k.context, run.names[i], row, sizeof row);
            rows.push_back(row);
        }
    }
    ListRowsPut(s, "KeysMap.LIST", rows);
    VarPut(s, "ZKEYSMAP.CONTEXT", k.context);
    CallPcmdExecute(s, "DIALOG KEYSMAP");
}

// The choice of the list, checked; null when it passes, else the refusal.
const char* ChoiceRefusal(SessionContext* s, const char* context, std::string* key) {
    const char* op = VarGet(s, "KeysMap.POPUP.REPLY");
    if (!*op) op = "Select";
    if (AsciiUpper(op[0]) != 'S') return "Only operation allowed is SELECT";
    long count = VarGetInt(s, "KeysMap.LIST.REPLY.0");
    if (count < 1) return "You must select an entry before applying verb.";
    if (count > 1) return "Only allowed to select one entry.";
    std::string row = VarGet(s, "KeysMap.LIST.REPLY.1");
    *key = row.substr(0, row.find(' '));
    if (ReservedText(context, key->c_str())) return "Reserved key combination, not mappable.";
    return nullptr;
}

// The key names the key handling knows for the two Enter signals, as the Misc group allows them.
const char* EnterKeyNames() { return OptMiscAllowed("ENTERKEYCR"); }

int EnterKeyKnown(const char* name) { return *name && OptValueAllowed(EnterKeyNames(), name); }

void EnterKeyRefuse(SessionContext* s, const char* name) {
    std::string names = EnterKeyNames();
    if (!names.empty() && names[0] == '=') names.erase(0, 1);
    for (size_t at = names.find('|'); at != std::string::npos; at = names.find('|', at)) names.replace(at, 1, ", ");
    MsgShowF(s, "", "Key  '%s'  is not one of:  %s", name, names.c_str());
}

}  // namespace

const char* KeyCtrlReservedText(const char* key) {
    for (const auto& r : kReserved)
        if (strcmp(r.key, key) == 0) return r.text;
    return nullptr;
}

void KeyMapStore(SessionContext* s, const char* context, const std::vector<KeyMapAnswer>& keys,
                 const OptKeyMapGroup& group) {
    for (const KeyMapAnswer& k : keys) VarPut(s, MapVar(context, k.key.c_str()).c_str(), k.value.c_str());
    OptKeyMapWrite(s, group);
}

void KeysMapRowMake(SessionContext* s, const char* context, const char* key, char* out, size_t size) {
    const char* value = ReservedText(context, key);
    if (!value) value = VarGet(s, MapVar(context, key).c_str());
    // At most KEYSMAP_ROW_MAX characters: snprintf cuts the rest.
    size_t limit = size < (size_t)KEYSMAP_ROW_MAX + 1 ? size : (size_t)KEYSMAP_ROW_MAX + 1;
    snprintf(out, limit, "%s --> %s", key, value);
}

void DlgKeysAltOpen(SessionContext* s) { MapOpen(s, kAlt); }
void DlgKeysCtrlOpen(SessionContext* s) { MapOpen(s, kCtrl); }
void DlgKeysEscOpen(SessionContext* s) { MapOpen(s, kEsc); }

void DlgKeysMapOpen(SessionContext* s) {
    char title[128];
    snprintf(title, sizeof title, "%s+char  Key Map Options", VarGet(s, "ZKEYSMAP.CONTEXT"));
    VarPut(s, "ZKEYSMAP.TITLE", title);
    DialogOpen(s, "KeysMap", DlgKeysMapCommit);
}

void DlgKeysMapCommit(SessionContext* s) {
    std::string context = VarGet(s, "ZKEYSMAP.CONTEXT");
    std::string key;
    if (const char* refusal = ChoiceRefusal(s, context.c_str(), &key)) {
        MsgShow(s, "", refusal);
        TaskFreeTop(s);
        ListAgain(s, context.c_str());
        return;
    }
    // The list's task stays under the editing dialog's.
    VarPut(s, "KeyMap.Key", key.c_str());
    VarPut(s, "KeyMap.MapValue", VarGet(s, MapVar(context.c_str(), key.c_str()).c_str()));
    CallPcmdExecute(s, "DIALOG KEYMAP");
}

void DlgKeyMapCommit(SessionContext* s) {
    std::string context = VarGet(s, "ZKEYSMAP.CONTEXT");
    std::string key = VarGet(s, "KeyMap.Key"), value = VarGet(s, "KeyMap.MapValue");
    if (!ContextKnown(context.c_str())) {
        MsgShowF(s, "", "KeyMap unknown context '%s'", context.c_str());
    } else {
        KeyMapStore(s, context.c_str(), {{key, value}}, kKeysGroup);
    }
    // Back to the list, whose own task is on top again: no second one is pushed.
    TaskFreeTop(s);
    ListAgain(s, context.c_str());
}

void DlgKeysEnterOpen(SessionContext* s) {
    VarPut(s, "KeysEnter.SignalCarriageReturn", VarGet(s, "ZENTER.KEY.CR"));
    VarPut(s, "KeysEnter.Signal3270Enter", VarGet(s, "ZENTER.KEY.3270"));
    DialogOpen(s, "keysenter", DlgKeysEnterCommit);
}

void DlgKeysEnterCommit(SessionContext* s) {
    std::string cr = VarGet(s, "KeysEnter.SignalCarriageReturn");
    std::string enter = VarGet(s, "KeysEnter.Signal3270Enter");
    // A key the key handling does not know would leave no key to apply commands with.
    const char* unknown = !EnterKeyKnown(cr.c_str()) ? cr.c_str() : !EnterKeyKnown(enter.c_str()) ? enter.c_str() : nullptr;
    if (unknown || cr == enter) {
        if (unknown) EnterKeyRefuse(s, unknown);
        else MsgShow(s, "", "Key for  'CarriageReturn'  must be different from key for  '3270ENTER'");
        TaskFreeTop(s);
        CallPcmdExecute(s, "DIALOG KEYSENTER");
        return;
    }
    VarPut(s, "ZENTER.KEY.CR", cr.c_str());
    StrCopyField(s->crKeyName, cr.c_str());
    VarPut(s, "ZENTER.KEY.3270", enter.c_str());
    StrCopyField(s->enterKeyName, enter.c_str());
    if (enter == "RightCtrl")
        MsgShow(s, "", "Some dialogs do not accept  'RightCtrl'  to complete.\n\nIn those cases, use  'Enter'  key.");
    OptMiscWrite(s);
    CallMainTitleBase(s);
    TaskPop(s);
}

// ---------------------------------------------------------------------------------------------
// The Enter-key dialog: the fields of the action keys and the binding of what was typed in them.

namespace {

// The dialog field of action key i: "EnterKey." and the key's name.
std::string EnterKeyField(const ActionKeyStore& k, int i) { return std::string("EnterKey.") + ActionKeyName(k, i); }

// The known actions in their own spelling, whatever case the field held.
std::string ActionName(const char* value) {
    for (const char* known : {"3270Enter", "CarriageReturn"})
        if (!_stricmp(value, known)) return known;
    return value;
}

}  // namespace

void EnterKeyFieldsPut(SessionContext* s, const EnterKeyForm& f) {
    for (int i = 0; i < f.keys->count; i++) VarPut(s, EnterKeyField(*f.keys, i).c_str(), f.keys->slot(i));
}

void EnterKeyAnswer(SessionContext* s, const EnterKeyForm& f) {
    const ActionKeyStore& k = *f.keys;
    bool submitting = false;
    for (int i = 0; i < k.count; i++) {
        const std::string action = ActionName(VarGet(s, EnterKeyField(k, i).c_str()));
        ActionKeyBind(s, k, i, action.c_str());
        if (action == "3270Enter") submitting = true;
    }
    if (!submitting) {
        ActionKeyBind(s, k, f.fallback, "3270Enter");
        DialectSayF(*f.dialect, s, "",
                    "Action  3270Enter  must be bound to at least one key.\n\nAction  3270Enter  bound to key  [%s]",
                    ActionKeyName(k, f.fallback));
    }
    OptMiscWrite(s);
    f.taken(s);
    CallMainTitleUpdate(s, s->titleText);
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, "ENTERKEY");
}

// ---------------------------------------------------------------------------------------------
// A key map dialog of a panel screen: key variables into the fields and back, and the option
// group written.

// Each key of the dialog with its field.
static std::vector<std::pair<std::string, std::string>> KeyFields(const KeyMapFieldsForm& d) {
    std::vector<std::string> names;
    d.group.names(&names);
    std::vector<std::pair<std::string, std::string>> fields;
    for (const std::string& var : names) {
        const std::string key = var.substr(var.find('.') + 1);
        if (!(d.ctrl && KeyCtrlReservedText(key.c_str()))) fields.emplace_back(key, std::string(d.stem) + ".Key" + key);
    }
    return fields;
}

void KeyMapFieldsFill(SessionContext* s, const KeyMapFieldsForm& d) {
    for (const auto& f : KeyFields(d))
        VarPut(s, f.second.c_str(), VarGet(s, (std::string("Z") + d.map + "." + f.first).c_str()));
}

void KeyMapFieldsStore(SessionContext* s, const KeyMapFieldsForm& d) {
    std::vector<KeyMapAnswer> answer;
    for (const auto& f : KeyFields(d)) answer.push_back({f.first, VarGet(s, f.second.c_str())});
    KeyMapStore(s, d.map, answer, d.group);
}
