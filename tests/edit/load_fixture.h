// An edit record with a profile of its own, made without windows or profile files, for the line
// and load tests.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "core/vars.h"
#include "support/ui_script.h"

// Messages with an id go to the pop-up message dialog: records "<id>: <first line>" for each.
inline std::vector<std::string>* PopupsRecord() {
    static std::vector<std::string> popups;
    popups.clear();
    Ui().onDialog = [](SessionContext* s, const char* name) {
        if (name && strcmp(name, "PopupMsg") == 0)
            popups.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
        return 3;
    };
    return &popups;
}

// The built-in profile defaults (FileProfDefaults) in the given record format, with the record
// terminators a profile file's end rules give and the IBM byte order of RDP lengths.
inline FileProfile* TestProfileNew(char recfm) {
    FileProfile* p = FileProfNew("TXT");
    FileProfDefaults(p);
    p->Recfm = recfm;
    StrCopyField(p->AsciiRecordTerminator, "CR+LF");
    StrCopyField(p->EbcdicRecordTerminator, "EBCDIC_NL");
    StrCopyField(p->RDPReclenByteOrder, "IBM");
    return p;
}

inline EditRecord* TestEditNew(SessionContext* s, char recfm, char mode = 'E') {
    EditRecord* e = MemNew<EditRecord>();
    e->session = s;
    e->mode = mode;
    e->profile = TestProfileNew(recfm);
    return e;
}

// Texts of the data lines, in order.
inline std::vector<std::string> DataLines(EditRecord* e) {
    std::vector<std::string> out;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) out.emplace_back(reinterpret_cast<const char*>(l->Text()), l->textLength);
    return out;
}

inline std::string LineText(LineRecord* l) {
    return l->textLength ? std::string(reinterpret_cast<const char*>(l->Text()), l->textLength) : std::string();
}

inline LineRecord* DataLineAdd(EditRecord* e, const std::string& text) {
    LineRecord* l = LineNew(e, text.data(), static_cast<int>(text.size()));
    l->type = LINE_DATA;
    DListAppend(&e->lines, LineNode(l));
    return l;
}
