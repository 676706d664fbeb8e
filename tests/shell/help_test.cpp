// HELP: the member chosen by the context, the extract written byte for byte, the viewer's command
// line, the dialog help, the lists, and the shipped help files holding every command of the tables.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/calls.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "macro/macroexec.h"
#include "macro/macrorun.h"
#include "dialogs/propsheet.h"
#include "edit/profile.h"
#include "shell/dispatch.h"
#include "shell/help.h"
#include "support/ui_script.h"

namespace {

// The shipped HELP folder of the build's install tree.
std::string ShippedHelpDir() { return InstallTreeDir() + "\\HELP"; }

struct HelpSession {
    TestSession t;
    HelpSession() {
        VarPut(t.s, "ZPATH.HELP", t.dir.c_str());
        VarPut(t.s, "ZPATH.TEMP", (t.dir + "\\").c_str());
        VarPut(t.s, "ZHELPUSENOTEPAD", "FALSE");
        StrCopyField(t.s->programFile, "C:\\Program Files\\Vyn\\Bin\\KalverEdition.exe");
        FileWrite(t.Path("VynHelp.PCMDEDIT.txt"),
                  "head\r\n  <member name=\"FIND\">\r\nFind a string.\r\n  two  blanks\r\n</member>\r\n"
                  "<member name=Quick>\r\nNo quotes.\r\n</member>\r\n<member name=\"Empty\">\r\n</member>\r\n"
                  "<member name=\"Open\">\r\nnever ends\r\n");
        FileWrite(t.Path("VynHelp.PCMDGEN.txt"), "<member name=\"SWAP\">\r\nSwaps tasks.\r\n</member>\r\n");
    }
    std::string Work() { return FileRead(t.Path("VynTempHelp.txt")); }
};

const std::string kRule = "    " + std::string(70, '-') + "\r\n";

TEST(Help, MemberExtractIsFramedByteForByte) {
    HelpSession h;
    HelpTopicShow(h.t.s, "PCMDEDIT", "find");
    EXPECT_EQ(h.Work(), kRule + "    find\r\n" + kRule + "    Find a string.\r\n      two  blanks\r\n" + kRule +
                            "    End of Subject\r\n" + kRule);
    ASSERT_EQ(Ui().processes.size(), 1u);
    EXPECT_EQ(Ui().processes[0], "\"C:\\Program Files\\Vyn\\Bin\\KalverEdition.exe\" /B \"" + h.t.dir +
                                     "\\VynTempHelp.txt\"");

    HelpTopicShow(h.t.s, "PCMDEDIT", "QUICK");  // a name ended by '>', any case
    EXPECT_EQ(h.Work(), kRule + "    QUICK\r\n" + kRule + "    No quotes.\r\n" + kRule + "    End of Subject\r\n" + kRule);
    HelpTopicShow(h.t.s, "PCMDEDIT", "Open");  // no end line: to the end, no trailer
    EXPECT_EQ(h.Work(), kRule + "    Open\r\n" + kRule + "    never ends\r\n");

    Ui().messages.clear();
    HelpTopicShow(h.t.s, "PCMDEDIT", "Empty");
    HelpTopicShow(h.t.s, "PCMDEDIT", "Nosuch");
    HelpTopicShow(h.t.s, "NOTOPIC", "FIND");
    HelpMemberExtract(h.t.s, h.t.Path("VynHelp.LCMDFLIST.txt").c_str(), "=======");
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"HELP not found for:\n\nEmpty", "HELP not found for:\n\nNosuch",
                                                       "HELP not found for:\n\nFIND",
                                                       "Operation not allowed on list separator line."}));
    EXPECT_EQ(Ui().processes.size(), 3u);
}

TEST(Help, CommandHelpFollowsTheTaskOnTop) {
    HelpSession h;
    TaskNew(h.t.s, "task", "edit");
    HelpCmd(h.t.s, "find");  // an Edit command: the Edit topic
    EXPECT_NE(h.Work().find("Find a string."), std::string::npos);
    HelpCmd(h.t.s, "SWAP");  // not an Edit command: the general topic
    EXPECT_NE(h.Work().find("Swaps tasks."), std::string::npos);
    Ui().messages.clear();
    HelpCmd(h.t.s, "nosuchcmd");
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Primary command not found for current context:\nnosuchcmd"});
    TaskFreeTop(h.t.s);
    Ui().messages.clear();
    FileWrite(h.t.Path("VynTempHelp.txt"), "");
    PcmdExecute(h.t.s, "HELP FIND");  // no edit on top: FIND is no general command, but an Edit one
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    EXPECT_NE(h.Work().find("Find a string."), std::string::npos);

    // Words compared as prefixes; DIALOG with an unknown name says nothing.
    Ui().messages.clear();
    Ui().dialogs.clear();
    HelpCmd(h.t.s, "  dialog xyz");
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_TRUE(Ui().dialogs.empty());
    HelpCmd(h.t.s, "getlatestbuildnow");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Send us an email at:\n\n        ", 0), 0u);
}

TEST(Help, ViewerCommandLinesQuoteThePath) {
    HelpSession h;
    VarPut(h.t.s, "ZHELPUSENOTEPAD", "TRUE");
    HelpCmd(h.t.s, "FAQ");  // refreshes whether Notepad is there
    const std::string faq = h.t.dir + "\\VynHelp.faq.txt";
    if (FileExists(kHelpNotepad))
        EXPECT_EQ(Ui().processes.back(), std::string(kHelpNotepad) + " \"" + faq + "\"");
    else
        EXPECT_EQ(Ui().processes.back(), "\"C:\\Program Files\\Vyn\\Bin\\KalverEdition.exe\" /B \"" + faq + "\"");
    HelpNotepadRun(h.t.s, "C:\\my help\\a.txt");
    EXPECT_EQ(Ui().processes.back(), std::string(kHelpNotepad) + " \"C:\\my help\\a.txt\"");
    HelpCmd(h.t.s, "README Make");
    EXPECT_NE(Ui().processes.back().find("VynHelp.Readme.make.txt\""), std::string::npos);
}

TEST(Help, DialogHelpByTopicTable) {
    HelpSession h;
    FileWrite(h.t.Path("vynhelp.dlg.keys.txt"), "keys help\r\n");
    TaskNew(h.t.s, "dialog", "KeyVynAlt");
    HelpCmd(h.t.s, "");
    EXPECT_NE(Ui().processes.back().find("vynhelp.dlg.keys.txt"), std::string::npos);
    TaskNew(h.t.s, "dialog", "Other");
    Ui().messages.clear();
    HelpCmd(h.t.s, "");
    EXPECT_EQ(Ui().messages, std::vector<std::string>{
                                 "There is no specific help for the current context.\n\nFor general help, click on menu 'Help'."});
}

// The property-sheet dialogs take the help page of the sheet shown; a sheet without one has none.
// The pages of the three sheets and of the Find and Change dialogs are shipped.
TEST(Help, PropertySheetsNameTheirPage) {
    HelpSession h;
    struct Case {
        const char* sheet;
        const char* dialog;
        const char* page;  // "" for none
    } cases[] = {
        {"FILEPROFILE", "PROPSHEET", "vynhelp.dlg.fileprof.txt"},
        {"PRINTSTYLE", "PSCHOICE", "vynhelp.dlg.printstyle.txt"},
        {"EDITOR", "PSBOOL", "vynhelp.dlg.editoptions.txt"},
        {"OTHER", "PROPSHEET", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        if (c.page[0]) FileWrite(h.t.Path(c.page), "page\r\n");
        PropSheet* sheet = PropSheetBegin(h.t.s, "Title", c.sheet);
        TaskNew(h.t.s, "dialog", c.dialog);
        Ui().messages.clear();
        Ui().processes.clear();
        HelpCmd(h.t.s, "");
        if (c.page[0]) {
            ASSERT_EQ(1u, Ui().processes.size());
            EXPECT_NE(std::string::npos, Ui().processes[0].find(c.page)) << Ui().processes[0];
        } else {
            EXPECT_TRUE(Ui().processes.empty());
            EXPECT_EQ(1u, Ui().messages.size());
        }
        TaskFreeTop(h.t.s);
        PropSheetFree(h.t.s, sheet);
    }
    for (const char* page : {"fileprof", "printstyle", "editoptions", "change"})
        EXPECT_TRUE(FileExists((ShippedHelpDir() + "\\VynHelp.Dlg." + page + ".txt").c_str())) << page;
}

// Every shipped dialog has its page: HELP (F1) with the dialog on top shows a shipped file that
// says what the dialog does and how its keys work. The property-sheet dialogs show the page of the
// sheet (above); the menu item dialog takes HELP as a button of its own.
TEST(Help, EveryShippedDialogHasItsPage) {
    HelpSession h;
    VarPut(h.t.s, "ZPATH.HELP", ShippedHelpDir().c_str());
    const std::string dialogs = ShippedHelpDir().substr(0, ShippedHelpDir().rfind('\\')) + "\\Dialogs";
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((dialogs + "\\vyndialog.*.txt").c_str(), &fd);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    int checked = 0;
    do {
        std::string name = fd.cFileName;
        name = name.substr(strlen("vyndialog."), name.size() - strlen("vyndialog.") - strlen(".txt"));
        for (char& c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        if (name == "PROPSHEET" || name.compare(0, 2, "PS") == 0 || name == "MENUNEW") continue;
        SCOPED_TRACE(name);
        TaskNew(h.t.s, "dialog", name.c_str());
        Ui().messages.clear();
        Ui().processes.clear();
        HelpCmd(h.t.s, "");
        EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
        ASSERT_EQ(1u, Ui().processes.size());
        const std::string& line = Ui().processes[0];
        const size_t end = line.rfind('"'), start = line.rfind('"', end - 1);
        ASSERT_NE(start, std::string::npos) << line;
        const std::string page = FileRead(line.substr(start + 1, end - start - 1));
        EXPECT_NE(page.find("F1 shows this page"), std::string::npos) << line;
        EXPECT_GT(std::count(page.begin(), page.end(), '\n'), 5) << line;
        TaskFreeTop(h.t.s);
        checked++;
    } while (FindNextFileA(find, &fd));
    FindClose(find);
    EXPECT_GT(checked, 100);
}

TEST(Help, MemberListsComeBackUntilCancelled) {
    HelpSession h;
    Ui().onDialog = [](SessionContext* s, const char* name) {
        TaskNew(s, "dialog", name);
        VarPut(s, "HelpMemberList.List.Reply.0", "1");
        VarPut(s, "HelpMemberList.List.Reply.1", "FIND");
        return 0;
    };
    HelpCmd(h.t.s, "DIALOG QRFEPCMD");
    EXPECT_EQ(std::string(VarGet(h.t.s, "ZHELPMLTTITLE")), "Edit Primary Commands");
    EXPECT_EQ(std::string(VarGet(h.t.s, "HelpMemberList.List.1")), "Introduction");
    EXPECT_EQ(std::string(VarGet(h.t.s, "HelpMemberList.List.5")), ":");
    EXPECT_EQ(std::string(VarGet(h.t.s, "HelpMemberList.List.6")), "ANNOTATION");
    EXPECT_NE(h.Work().find("Find a string."), std::string::npos);
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"HELP DIALOG QRFEPCMD"});
    EXPECT_EQ(TaskTop(h.t.s), nullptr);
    // HELP, SHOWRAM and TABS are not listed.
    int n = atoi(VarGet(h.t.s, "HelpMemberList.List.0"));
    for (int i = 1; i <= n; i++) {
        std::string row = VarGet(h.t.s, ("HelpMemberList.List." + std::to_string(i)).c_str());
        EXPECT_TRUE(row != "HELP" && row != "SHOWRAM" && row != "TABS") << row;
    }
}

// Every command of every table has its help text, with an example, in the shipped file of its
// context, and every table-of-contents entry and line command has one too.
TEST(Help, ShippedFilesHoldEveryCommand) {
    HelpSession h;
    VarPut(h.t.s, "ZPATH.HELP", ShippedHelpDir().c_str());
    struct Table {
        const PcmdTableEntry* rows;
        const char* topic;
    } tables[] = {{GeneralCmdTable, "PCMDGEN"}, {EditCmdTable, "PCMDEDIT"}, {FListCmdTable, "PCMDFLIST"}};
    int checked = 0;
    for (const Table& t : tables) {
        std::vector<std::string> members = {"Introduction", "&", ";"};
        for (const PcmdTableEntry* r = t.rows; r->word[0]; r++) members.push_back(r->word);
        for (const std::string& m : members) {
            Ui().messages.clear();
            HelpTopicShow(h.t.s, t.topic, m.c_str());
            EXPECT_TRUE(Ui().messages.empty()) << t.topic << " " << m;
            EXPECT_NE(h.Work().find("    End of Subject"), std::string::npos) << t.topic << " " << m;
            if (m != "Introduction")  // a command's page shows how it is written
                EXPECT_NE(h.Work().find("Example"), std::string::npos) << t.topic << " " << m;
            checked++;
        }
    }
    EXPECT_GT(checked, 180);
    Ui().onDialog = [](SessionContext* s, const char* name) { return 3; };
    for (const char* list : {"LCMDEDIT", "LCMDFLIST", "CINTERP", "CLIB", "VYNSERVICE"}) {
        HelpMemberList(h.t.s, list);
        int n = atoi(VarGet(h.t.s, "HelpMemberList.List.0"));
        EXPECT_GT(n, 10) << list;
        for (int i = 1; i <= n; i++) {
            std::string row = VarGet(h.t.s, ("HelpMemberList.List." + std::to_string(i)).c_str());
            if (row == "=======") continue;
            Ui().messages.clear();
            HelpTopicShow(h.t.s, list, row.c_str());
            EXPECT_TRUE(Ui().messages.empty()) << list << " " << row;
            if (row != "Introduction" && (std::string(list) == "LCMDEDIT" || std::string(list) == "LCMDFLIST"))
                EXPECT_NE(h.Work().find("Example"), std::string::npos) << list << " " << row;
        }
    }
    HelpTocShow(h.t.s);
    ASSERT_EQ(std::string(VarGet(h.t.s, "HelpTOC.List.0")), "27");
    for (int i = 1; i <= 27; i++) {
        std::string row = VarGet(h.t.s, ("HelpTOC.List." + std::to_string(i)).c_str());
        Ui().messages.clear();
        HelpTopicShow(h.t.s, "general", row.c_str());
        EXPECT_TRUE(Ui().messages.empty()) << row;
    }
}

// HELP with a name that is no command: a macro function, service call or language topic shows its
// page; an option keyword its group, file, variable, values and built-in value; a profile keyword
// what the help says of it. Every function of the lists and every keyword a profile file holds is
// found; a name known nowhere is said so.
TEST(Help, NamesThatAreNoCommandAreFound) {
    HelpSession h;
    VarPut(h.t.s, "ZPATH.HELP", ShippedHelpDir().c_str());
    TaskNew(h.t.s, "task", "edit");
    const struct {
        const char* name;
        std::vector<std::string> shows;
    } cases[] = {
        {"STRCOMPOSE", {"    STRCOMPOSE\r\n", "STRCOMPOSE("}},
        {"strcompose", {"    STRCOMPOSE\r\n"}},
        {"VGET", {"    VGET\r\n"}},
        {"TabsIn", {"    TabsIn\r\n", "What the help says of it:", "TabsIn=n"}},
        {"EditVirtualLoad",
         {"Option keyword of the Editor options, a line of vynoptions.editor.txt:", "EditVirtualLoad <value>",
          "ZEDIT.VIRTUALLOAD; it takes TRUE|FALSE; its built-in value is TRUE."}},
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        HelpCmd(h.t.s, c.name);
        EXPECT_TRUE(Ui().messages.empty()) << c.name << ": " << UiMessagesJoined();
        for (const std::string& text : c.shows) EXPECT_NE(h.Work().find(text), std::string::npos) << c.name << ": " << h.Work();
    }
    // Every keyword a profile file holds.
    FileProfile* p = FileProfNew("ALL");
    FileProfDefaults(p);
    VarPut(h.t.s, "ZPATH.FILEPROFILES", h.t.dir.c_str());
    std::vector<std::string> keywords;
    for (char recfm : {'V', 'R', 'F'}) {
        p->Recfm = recfm;
        p->BOOLruler = 1;
        p->PromptKeystrokeLimit = 5;
        ASSERT_EQ(FileProfWrite(h.t.s, p, 0), 0);
        std::string text = FileRead(h.t.Path("VynFileProf.ALL.txt"));
        for (size_t at = 0, eq; (eq = text.find('=', at)) != std::string::npos; at = text.find('\n', eq) + 1)
            keywords.push_back(text.substr(at, eq - at));
    }
    FileProfFree(p);
    for (const std::string& k : keywords) {  // a keyword that is a command too (BOUNDS) shows the command
        Ui().messages.clear();
        HelpCmd(h.t.s, k.c_str());
        EXPECT_TRUE(Ui().messages.empty()) << k;
        EXPECT_NE(h.Work().find("    End of Subject"), std::string::npos) << k;
    }
    Ui().messages.clear();
    HelpCmd(h.t.s, "NoSuchName");
    EXPECT_EQ(UiMessagesJoined(), "Primary command not found for current context:\nNoSuchName");
    TaskFreeTop(h.t.s);
}

// The text of one member of a help file ("" when it is not there).
std::string MemberText(const std::string& file, const std::string& member) {
    std::string start = "<member name=\"" + member + "\">";
    size_t at = file.find(start);
    if (at == std::string::npos) return "";
    at += start.size();
    size_t end = file.find("</member>", at);
    return file.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The indented lines under each "Example:" of a page, their indent removed.
std::vector<std::string> Examples(const std::string& page) {
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = page.find("Example:", at)) != std::string::npos) {
        std::string code;
        size_t line = page.find('\n', at) + 1;
        while (line < page.size()) {
            size_t end = page.find('\n', line);
            std::string text = page.substr(line, end == std::string::npos ? std::string::npos : end - line);
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (!text.empty() && text.compare(0, 4, "    ") != 0) break;
            code += (text.empty() ? "" : text.substr(4)) + "\n";
            if (end == std::string::npos) break;
            line = end + 1;
        }
        out.push_back(code);
        at = line;
    }
    return out;
}

int CommandIgnored(SessionContext*, const char*) { return 0; }

// Every built-in function of the macro language has its page (VYNSERVICE has its own list), the
// page opens with the call form, and every example macro of the help (those of the library, the
// service calls, the language and the general topics) compiles and runs without an error.
TEST(Help, MacroPagesShowEveryFunctionWithAWorkingExample) {
    HelpSession h;
    SessionContext* s = h.t.s;
    std::string help = ShippedHelpDir();
    std::string clib = FileRead(help + "\\VynHelp.CLIB.txt");
    std::string service = FileRead(help + "\\VynHelp.VYNSERVICE.txt");
    std::string language = FileRead(help + "\\VynHelp.CINTERP.txt");
    std::string general = FileRead(help + "\\VynHelp.general.txt");
    Ui().onDialog = [](SessionContext*, const char*) { return 3; };
    HelpMemberList(s, "CLIB");
    std::vector<std::string> rows;
    for (int i = 1; i <= atoi(VarGet(s, "HelpMemberList.List.0")); i++)
        rows.push_back(VarGet(s, ("HelpMemberList.List." + std::to_string(i)).c_str()));
    int functions = 0;
    for (int id = 1; MacroBuiltinName(id); id++, functions++) {
        std::string name = MacroBuiltinName(id);
        if (name != "VYNSERVICE")
            EXPECT_NE(std::find(rows.begin(), rows.end(), name), rows.end()) << name << ": not in the list";
        std::string page = name == "VYNSERVICE" ? MemberText(service, "Introduction") : MemberText(clib, name);
        EXPECT_NE(page.find("\n" + name + "("), std::string::npos) << name << ": no page opening with its call form";
        EXPECT_FALSE(Examples(page).empty()) << name << ": no example";
    }
    EXPECT_EQ(functions, 55);

    VarPut(s, "ZPATH.MACROS", h.t.dir.c_str());
    VarPut(s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
    g_calls.pcmdExecute = CommandIgnored;  // CMD's lines and the error display's commands
    struct TempKept {  // the examples write under %TEMP%: the test's folder while it runs
        std::string was = getenv("TEMP") ? getenv("TEMP") : "";
        explicit TempKept(const std::string& dir) { _putenv_s("TEMP", dir.c_str()); }
        ~TempKept() { _putenv_s("TEMP", was.c_str()); }
    } temp(h.t.dir);
    int ran = 0;
    for (const std::string* file : {&clib, &service, &language, &general}) {
        for (size_t at = 0; (at = file->find("<member name=\"", at)) != std::string::npos; at++) {
            size_t from = at + 14;
            std::string member = file->substr(from, file->find('"', from) - from);
            for (const std::string& code : Examples(MemberText(*file, member))) {
                if (code.find("main(void)") == std::string::npos) continue;
                FileWrite(h.t.Path("EXAMPLE.C"), code);
                DeleteFileA(h.t.Path("VYNerrmsg.txt").c_str());
                MacroRun(s, "example");
                std::string errors;
                if (GetFileAttributesA(h.t.Path("VYNerrmsg.txt").c_str()) != INVALID_FILE_ATTRIBUTES)
                    errors = FileRead(h.t.Path("VYNerrmsg.txt"));
                EXPECT_EQ(errors, "") << member << ":\n" << code;
                ran++;
            }
        }
    }
    MacroRootFree(s);
    EXPECT_GE(ran, functions);
}

// The lists of help topics are longer than their boxes: the shipped dialogs give them a scroll bar.
TEST(Help, TopicListsHaveAScrollBar) {
    HelpSession h;
    std::string help = ShippedHelpDir();
    VarPut(h.t.s, "ZPATH.DIALOGS", (help.substr(0, help.rfind('\\')) + "\\Dialogs").c_str());
    for (const char* name : {"HELPMEMBERLIST", "HELPTOC"}) {
        DialogDef* def = DialogDefRead(h.t.s, name);
        ASSERT_TRUE(def) << name;
        int lists = 0;
        for (DListNode* l = def->objects.head; l; l = l->next) {
            const DialogObj* o = reinterpret_cast<const DialogObj*>(l);
            if (o->type != DLGOBJ_LIST) continue;
            lists++;
            EXPECT_TRUE(o->vscroll) << name;
        }
        EXPECT_EQ(lists, 1) << name;
    }
}

// The documents that HELP opens for the Help menu, the Edit and File List help choosers (their
// status-line and fields pages) and the whole-file topics are shipped.
TEST(Help, DocumentsOfTheMenusAreShipped) {
    HelpSession h;
    VarPut(h.t.s, "ZPATH.HELP", ShippedHelpDir().c_str());
    for (const char* operand : {"README EDITSTATUS", "README FLISTFIELDS", "README GENERAL", "README CUSTOM",
                                "README NETWORK", "README OPENWITH", "README ENCRYPT", "CTAGS README", "FAQ",
                                "LICENSE", "UNINSTALL"}) {
        Ui().processes.clear();
        HelpCmd(h.t.s, operand);
        ASSERT_FALSE(Ui().processes.empty()) << operand;
        const std::string& line = Ui().processes.back();  // ... "path"
        size_t end = line.rfind('"'), start = line.rfind('"', end - 1);
        ASSERT_NE(start, std::string::npos) << line;
        std::string path = line.substr(start + 1, end - start - 1);
        EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << operand << ": " << path;
    }
}

}  // namespace
