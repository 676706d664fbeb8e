// A session with a File List's screen metrics and a small directory tree to list.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

struct FListFixture : ::testing::Test {
    TestSession t;
    std::string root;  // the listed tree
    void SetUp() override {
        SessionContext* s = t.s;
        Ui().onDialog = [](SessionContext* s, const char* dialog) {
            if (dialog && strcmp(dialog, "PopupMsg") == 0)
                Ui().messages.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
            return 3;
        };
        s->charWidth = 8;
        s->textHeight = 15;
        s->rowHeight = 15;
        s->textRows = 25;
        s->textColumns = 80;
        Ui().clientWidth = 8 * 104 + 4;  // 104 characters
        Ui().clientHeight = 600;
        VarPut(s, "ZFLIST.OPTION.STYLE", "SingleCol");
        VarPut(s, "ZFLIST.SHOW", "Dir+File");
        VarPut(s, "ZFLIST.MODE", "Browse");
        VarPut(s, "ZFLIST.SORT", "NAME");
        VarPut(s, "ZFLIST.SORTAD", "A");
        VarPut(s, "ZFLIST.RECURS", "FALSE");
        VarPut(s, "ZFLIST.DIRMASK", "*");
        VarPut(s, "ZFLIST.OPTION.FIELD.SIZE", "TRUE");
        VarPut(s, "ZFLIST.PATH.SIZE", "10");
        VarPut(s, "ZFLIST.TYPE.SIZE", "10");
        root = t.Path("tree");
        CreateDirectoryA(root.c_str(), nullptr);
    }
    void TearDown() override {
        while (TaskTop(t.s)) {
            FList* fl = FListCurrent(t.s);
            if (!fl) {
                PcmdExecute(t.s, "CANCEL");
                if (TaskTop(t.s) && !FListCurrent(t.s)) TaskFreeTop(t.s);
                continue;
            }
            fl->level = 0;
            PcmdExecute(t.s, "END");
        }
    }
    void Write(const std::string& rel, const std::string& text = "x") { FileWrite(root + "\\" + rel, text); }
    void Dir(const std::string& rel) { CreateDirectoryA((root + "\\" + rel).c_str(), nullptr); }
    // Starts a File List of the tree (or a sub-folder) with the type; the File List on top, or null.
    FList* Open(const std::string& rel = "", const std::string& type = "*.*") {
        std::string p = rel.empty() ? root : root + "\\" + rel;
        VarPut(t.s, "ZFLIST.PATH", p.c_str());
        VarPut(t.s, "ZFLIST.TYPE", type.c_str());
        PcmdExecute(t.s, "FILELIST NEW");
        return FListCurrent(t.s);
    }
    // Starts a File List over several sub-folders of the tree, in the order given, with all types;
    // the File List on top, or null.
    FList* OpenMulti(const std::vector<std::string>& rels) {
        VarPutInt(t.s, "ZMULT.PATH.0", static_cast<int>(rels.size()));
        for (size_t i = 0; i < rels.size(); ++i)
            VarPut(t.s, ("ZMULT.PATH." + std::to_string(i + 1)).c_str(), (root + "\\" + rels[i]).c_str());
        VarPut(t.s, "ZFLIST.PATH", "ZMULTILIST");
        VarPut(t.s, "ZFLIST.TYPE", "*.*");
        PcmdExecute(t.s, "FILELIST NEW");
        return FListCurrent(t.s);
    }
    // What the user was told: message boxes and pop-up messages ("<id>: <first line>").
    static std::string Said() { return UiMessagesJoined(); }
    // Names of the shown entries in display order.
    static std::vector<std::string> Shown(FList* fl) {
        std::vector<std::string> out;
        for (int i = 0;; ++i) {
            DirEntry* e = FListShownAt(fl, i);
            if (!e) break;
            out.push_back(std::string(e->isDir ? "/" : "") + e->name);
        }
        return out;
    }
};
