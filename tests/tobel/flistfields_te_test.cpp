// The header fields of a File List panel typed into and Enter: the path, name and profile fields
// as the user sees them (the message, what the field shows again, the list's folder and type, and
// the path and type histories).
#include <windows.h>

#include <string>

#include "core/history.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/session_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/shell/router_te.h"
#include "flist_fixture.h"

namespace {

using FListFieldsTe = FListTeTest;

// The first entry of a history store ("" when it is empty).
std::string HistoryTop(SessionContext* s, int store) {
    int count = 0;
    char* const* slots = HistorySlots(s, store, &count);
    return slots && count > 0 && slots[0] ? slots[0] : "";
}

std::string FieldShown(const char* name) {
    PanelObj* o = DLMObjFind(Te()->panel, name);
    if (!o) return "<none>";
    std::string text(static_cast<size_t>(o->contentWidth) + 1, '\0');
    DLMObjTextGet(o, &text[0]);
    text.resize(strlen(text.c_str()));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// <R> stands for the tree listed, <R>\ for it with its closing backslash.
TEST_F(FListFieldsTe, PathNameAndProfileAsTheUserSeesThem) {
    struct Case {
        const char* field;
        const char* typed;
        const char* said;
        const char* shown;    // the field afterwards
        const char* listed;   // the File List's first path afterwards
        const char* type;     // the File List's type afterwards
        const char* prof;     // ZFLIST.PROF afterwards
        const char* pathTop;  // the path history's first entry afterwards ("-": not looked at)
        const char* typeTop;  // the type history's first entry afterwards ("-": not looked at)
    } cases[] = {
        {"FLISTPXBPATH", "<R>\\sub", "", "<R>\\sub\\", "<R>\\sub\\", "*.*", "X", "<R>\\sub\\", "-"},
        {"FLISTPXBPATH", "<R>\\a.txt", "Not allowed to specify a file in the Path field. Keeping new path only.\n\n<R>\\",
         "<R>\\", "<R>\\", "*.*", "X", "<R>\\", "-"},
        {"FLISTPXBPATH", "<R>\\none", "The path you specified is not valid:\n\n<R>\\none\n\nRestoring last valid path.",
         "<R>", "<R>", "*.*", "X", "-", "-"},
        {"FLISTPXBEXT", "*.log", "", "*.log", "<R>", "*.log", "X", "-", "*.log"},
        {"FLISTPXBEXT", "", "", "*.*", "<R>", "*.*", "X", "-", "*.*"},
        {"FLISTPROF", "", "", "[Auto]", "<R>", "*.*", "[Auto]", "-", "-"},
        {"FLISTPROF", "txt", "", "TXT", "<R>", "*.*", "TXT", "-", "-"},
        {"FLISTPROF", "nosuch", "File Profile not valid:  nosuch", "X", "<R>", "*.*", "X", "-", "-"},
    };
    auto inTree = [&](std::string text) {
        for (size_t at; (at = text.find("<R>")) != std::string::npos;) text.replace(at, 3, root);
        return text;
    };
    Dir("sub");
    Write("a.txt");
    const std::string profiles = t.Path("profiles");
    CreateDirectoryA(profiles.c_str(), nullptr);
    FileWrite(profiles + "\\VynFileProf.TXT.txt", "Recfm=VARIABLE\n");
    VarPut(s, "ZPATH.FILEPROFILES", profiles.c_str());
    ChromePanel();
    const auto saved = g_ui.commandRoute;
    g_ui.commandRoute = PcmdExecuteTe;  // the REFRESH a change runs, as the edition routes it
    for (const Case& c : cases) {
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
        PanelStackClear();
        VarPut(s, "ZFLIST.PROF", "X");
        ASSERT_NE(Open(), nullptr);
        Ui().messages.clear();
        DLMObjSetText(DLMObjFind(Te()->panel, c.field), inTree(c.typed).c_str());
        FListPanelInput(s);
        EXPECT_EQ(Said(), inTree(c.said)) << c.field << " " << c.typed;
        EXPECT_EQ(FieldShown(c.field), inTree(c.shown)) << c.field << " " << c.typed;
        ASSERT_NE(FListTeCurrent(), nullptr) << c.typed;
        EXPECT_EQ(FListPathTe(FListTeCurrent()), inTree(c.listed)) << c.field << " " << c.typed;
        EXPECT_STREQ(FListTeCurrent()->fl->type, c.type) << c.field << " " << c.typed;
        EXPECT_STREQ(VarGet(s, "ZFLIST.PROF"), c.prof) << c.typed;
        if (strcmp(c.pathTop, "-") != 0) {
            EXPECT_EQ(HistoryTop(s, HISTORY_PATHS), inTree(c.pathTop)) << c.typed;
            EXPECT_EQ(VarGet(s, "ZFLISTPXBPATH"), inTree(c.pathTop)) << c.typed;
        }
        if (strcmp(c.typeTop, "-") != 0) {
            EXPECT_EQ(HistoryTop(s, HISTORY_TYPES), c.typeTop) << c.typed;
            EXPECT_STREQ(VarGet(s, "ZFLISTPXBEXT"), c.typeTop) << c.typed;
        }
    }
    g_ui.commandRoute = saved;
}

}  // namespace
