// The fixture of File List panel tests: a TobelEdition session with a panel of the chrome and a
// temporary tree to list, and the helpers that type into the list and read its rows.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "core/tasks.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "tobel/core/chrome_te.h"
#include "core/edition.h"
#include "tobel/shell/edition_te.h"
#include "tobel/filelist/flistcmds_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

// The tests' edition record with this edition's way of running line commands, of showing the
// File List's view and of keeping its path and type histories.
inline const EditionRecord* FListTeEdition() {
    static const EditionRecord r = [] {
        EditionRecord e = kTestEditionKalver;
        e.flistLcmdForm = &kFListLcmdTobel;
        e.historyForms = TobelEditionRecord()->historyForms;
        e.flistViewForm = &kFListViewTobel;
        return e;
    }();
    return &r;
}

// A TobelEdition session with a panel and a small tree to list.
class FListTeTest : public TobelTest {
protected:
    std::string root;
    void SetUp() override {
        TobelTest::SetUp();
        EditionInstall(FListTeEdition());
        FListTeStateReset();
        s->charWidth = 8;
        s->textHeight = s->rowHeight = 15;
        s->textRows = 25;
        s->textColumns = 80;
        Ui().clientWidth = 8 * 104 + 4;
        Ui().clientHeight = 600;
        const char* vars[][2] = {
            {"ZFLIST.SHOW", "Dir+File"}, {"ZFLIST.MODE", "Browse"},          {"ZFLIST.RECURS", "FALSE"},
            {"ZFLIST.DIRMASK", "*"},     {"ZFLIST.OPTION.FIELD.SIZE", "TRUE"}, {"ZFLIST.LASTSORT.FIELD", "Name"},
            {"ZFLIST.LASTSORT.DIRECTION", "A"}, {"ZSAVEDELETED", "FALSE"}, {"ZCOPY.OVERWRITE", "NEVER"},
            {"ZSCROLLBAR.V", "FALSE"},   {"ZDATEFORMAT", "ISO"},
        };
        for (auto& v : vars) VarPut(s, v[0], v[1]);
        root = t.Path("tree");
        CreateDirectoryA(root.c_str(), nullptr);
    }
    void TearDown() override {
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
        t.TasksEnd();
        FListTeStateReset();
        PanelStackClear();
        TobelTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text = "x") { FileWrite(root + "\\" + rel, text); }
    void Dir(const std::string& rel) { CreateDirectoryA((root + "\\" + rel).c_str(), nullptr); }
    bool Exists(const std::string& rel) { return GetFileAttributesA((root + "\\" + rel).c_str()) != INVALID_FILE_ATTRIBUTES; }
    TextPanel* ChromePanel(int rows = 30, int cols = 110) {
        TextPanel* p = Panel(rows, cols);
        DLMChromeRedraw(p);
        return p;
    }
    FListTe* Open(const std::string& rel = "", const std::string& mask = "*.*") {
        std::string p = rel.empty() ? root : root + "\\" + rel;
        FListStartTe(s, p.c_str(), mask.c_str());
        return FListTeCurrent();
    }
    // The list rows as shown: marker lines and entry names (first word).
    std::vector<std::string> Rows(FListTe* ft) {
        std::vector<std::string> out;
        for (int i = 0; i < ft->listRowCount && ft->rowKind[i] != FROW_NONE; ++i) {
            if (ft->rowKind[i] == FROW_TOP) out.push_back("<top>");
            else if (ft->rowKind[i] == FROW_BOTTOM) out.push_back("<bottom>");
            else out.push_back(std::string(ft->rowEntry[i]->isDir ? "/" : "") + ft->rowEntry[i]->name);
        }
        return out;
    }
    // Types a line command beside the entry of a name, as the user does in its field.
    void Type(FListTe* ft, const std::string& name, const char* command) {
        for (int i = 0; i < ft->listRowCount; ++i)
            if (ft->rowKind[i] == FROW_ENTRY && name == ft->rowEntry[i]->name) {
                char field[32];
                snprintf(field, sizeof field, "FLISTLCMD.%d", i);
                PanelObj* o = DLMObjFind(Te()->panel, field);
                ASSERT_NE(o, nullptr) << name;
                DLMObjSetText(o, command);
                return;
            }
        FAIL() << "no row for " << name;
    }
    std::string Said() { return UiMessagesJoined(); }
};
