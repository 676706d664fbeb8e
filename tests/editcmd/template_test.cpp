// TEMPLATE: template files found through the profile's binding, indent, the cursor marker, the
// refusals and where the lines go on special rows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/vars.h"
#include "edit/editstate.h"
#include "edit/load_fixture.h"
#include "edit/undo.h"
#include "edit/edit_open_fixture.h"
#include "editcmd/find_fixture.h"

namespace {

struct TemplateEdit : OpenEdit {
    explicit TemplateEdit(const std::vector<std::string>& lines) : OpenEdit(lines) {
        CreateDirectoryA(t.Path("COB").c_str(), nullptr);
        VarPut(t.s, "ZPATH.TEMPLATES", (t.dir + "\\nowhere;" + t.dir).c_str());
        StrCopyField(e->profile->Template, "COB");
        EditFrameBuild(e);
    }
    void Write(const char* name, const std::string& text) { FileWrite(t.Path(std::string("COB\\") + name), text); }
    // Puts the cursor on the line at text column col.
    void CursorAt(LineRecord* l, int col) {
        CursorOn(l);
        e->cursorCol = e->prefixWidth + col - e->horizOffset;
    }
    int TextCol() const { return e->cursorCol - e->prefixWidth + e->horizOffset; }
};

// The marker on the third line at offset 4, the cursor in text column 5: the lines stand above
// the cursor line indented by 4, the cursor at text column 9 of the third one.
TEST(Template, IndentAndCursorMarker) {
    TemplateEdit o({"first", "second"});
    o.Write("para.tpl", "IF X\n\n    %cursor%MOVE\nEND-IF\n");
    o.CursorAt(o.Data(2), 5);
    o.Cmd("TEMPLATE para");
    EXPECT_EQ("", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"first", "    IF X", "     ", "        MOVE", "    END-IF", "second"}),
              DataLines(o.e));
    EXPECT_EQ(o.Data(4), EditCursorLine(o.e));
    EXPECT_EQ(9, o.TextCol());
    EXPECT_EQ(1, o.e->modified);
    // One UNDO takes the whole template back.
    UndoApply(o.e);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), DataLines(o.e));
}

TEST(Template, Refusals) {
    struct Case {
        const char* name;
        const char* command;
        int binding;   // the profile binds a template folder
        char mode;
        int textArea;  // the cursor is right of the prefix area
        std::string said;
    } cases[] = {
        {"no operand", "TEMPLATE", 1, 'E', 1, "TEMPLATE requires one parameter:\n\nP1 = template-name"},
        {"Browse", "TEMPLATE para", 1, 'B', 1, "BROWSE05: In BROWSE, no modify allowed"},
        {"no binding names the profile", "TEMPLATE para", 0, 'E', 1, "No template binding specified for file type  TXT"},
        {"cursor in the prefix area", "TEMPLATE para", 1, 'E', 0, "Cursor must be in text area."},
        {"no such template", "TEMPLATE gone", 1, 'E', 1, "Unable to load template:\nCOB\\gone.tpl"},
        {"a name that leaves the folder", "TEMPLATE ..\\..\\para", 1, 'E', 1,
         "Unable to load template:\nCOB\\..\\..\\para.tpl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateEdit o({"first"});
        o.Write("para.tpl", "X\n");
        FileWrite(o.t.Path("para.tpl"), "Y\n");
        if (!c.binding) o.e->profile->Template[0] = 0;
        o.e->mode = c.mode;
        o.CursorAt(o.Data(1), 1);
        if (!c.textArea) o.e->cursorCol = 1;
        o.Cmd(c.command);
        EXPECT_EQ(c.said, o.Messages());
        EXPECT_EQ((std::vector<std::string>{"first"}), DataLines(o.e));
        EXPECT_EQ(0, o.e->modified);
    }
}

// On the Top of File row the lines go to the top of the file; on a hex row above the line the
// rows belong to, and the new lines get hex rows of their own.
TEST(Template, SpecialRows) {
    {
        TemplateEdit o({"first"});
        o.Write("t.tpl", "a\nb\n");
        o.CursorAt(o.Top(), 1);
        o.Cmd("TEMPLATE t");
        EXPECT_EQ((std::vector<std::string>{"a", "b", "first"}), DataLines(o.e));
        EXPECT_EQ("TOF", o.Name(LineFirst(&o.e->lines)));
    }
    {
        TemplateEdit o({"first", "second"});
        o.Write("t.tpl", "a\n");
        o.Cmd("HEX ON");
        o.CursorAt(o.Data(2)->next, 1);  // the high-nibble row of line 2
        o.Cmd("TEMPLATE t");
        EXPECT_EQ((std::vector<std::string>{"first", "a", "second"}), DataLines(o.e));
        EXPECT_EQ("TOF h l s D1 h l s D2 h l s D3 h l s BOF", o.Layout());
    }
}

// A line longer than the record length is cut, with one message; a RECFM F file pads the lines.
TEST(Template, RecordLength) {
    TemplateEdit o({"first"});
    o.e->profile->MaxRecLen = 10;
    o.e->profile->Recfm = 'F';
    o.Write("t.tpl", "abcdefghijklmno\nxyz0123456789\nk\n");
    o.CursorAt(o.Data(1), 1);
    o.Cmd("TEMPLATE t");
    EXPECT_EQ("Template line exceeds max record length, truncated.", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"abcdefghij", "xyz0123456", "k         ", "first"}), DataLines(o.e));
}

// In an EBCDIC file the template text is translated and the indent is made of x'40'.
TEST(Template, EbcdicFile) {
    TemplateEdit o({"\xC1"});
    VarPut(o.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
    o.e->profile->CharsetFile = CHARSET_EBCDIC;
    o.e->profile->CharsetDisplay = CHARSET_ISO8859;
    o.Write("t.tpl", "AB C.\n");
    o.CursorAt(o.Data(1), 3);
    o.Cmd("TEMPLATE t");
    EXPECT_EQ("", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"\x40\x40\xC1\xC2\x40\xC3\x4B", "\xC1"}), DataLines(o.e));
    EXPECT_EQ(1, o.Data(1)->ebcdicText);
}

}  // namespace
