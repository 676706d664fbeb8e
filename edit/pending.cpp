// Stand-ins for services of the editor that are not built yet: the line colorizer. Each goes as
// soon as its real definition lands.
#include "core/lists.h"
#include "core/memory.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/undo.h"

void LineColorize(EditRecord* edit, LineRecord* line) {}
