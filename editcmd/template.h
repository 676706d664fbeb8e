// TEMPLATE: a prepared block of lines, chosen by name from the template folder that the file
// profile binds to the file type, inserted above the cursor line at the cursor's indent.
#pragma once

struct EditRecord;

// TEMPLATE name (tail null when none was given).
void EditTemplateCmd(EditRecord* e, const char* tail);
// Inserts the template <profile Template>\<name>.tpl found along ZPATH.TEMPLATES; the cursor goes
// where the template's first "%cursor%" stood. 0, or -1 after a message.
int TemplateLoad(EditRecord* e, const char* name);
