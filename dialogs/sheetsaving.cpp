// Sheets that store each change as it is applied: the print style's and the file profile's.
#include "dialogs/sheetsaving.h"

#include "core/session.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/prnstyledlg.h"
#include "dialogs/propsheet.h"
#include "edit/profile.h"

namespace {

// The print style sheet's apply step: the value set in the style the sheet holds, which saves it.
int StyleRowApply(SessionContext* s, PropSheet* sheet, const char* text) {
    return PrnStylePropertySet(s, static_cast<PrnStyleRecord*>(sheet->context), text);
}

// A profile a sheet holds, freed with the sheet.
void ProfileFree(void* p) { FileProfFree(static_cast<FileProfile*>(p)); }

// The profile sheet's apply step: the value set in the profile the sheet holds, which writes it.
int ProfileRowApply(SessionContext* s, PropSheet* sheet, const char* text) {
    return FileProfilePropertySet(s, static_cast<FileProfile*>(sheet->context), text);
}

}  // namespace

PropSheet* PrnStyleSheetSaving(SessionContext* s, PrnStyleRecord* rec) {
    PropSheet* sheet = PrnStyleSheetStart(s, rec);
    if (!sheet) return nullptr;
    PrnStyleSheetKeep(sheet, rec)->saveEach = 1;
    sheet->apply = StyleRowApply;
    return sheet;
}

PropSheet* FileProfileSheetSaving(SessionContext* s, const DialogDialect& d, char letter, const char* sheetName) {
    if (!s->fpEditProfile) {
        d.say(s, "", "No file profile is being edited: choose one to edit in the list of file profiles (DIALOG FPTYPE) first.");
        return nullptr;
    }
    PropSheet* sheet = FileProfileSheetBegin(s, letter, sheetName);
    if (!sheet) return nullptr;
    FileProfile* p = s->fpEditProfile;
    s->fpEditProfile = nullptr;
    p->saveEach = 1;
    sheet->contextFree = ProfileFree;
    sheet->apply = ProfileRowApply;
    return sheet;
}
