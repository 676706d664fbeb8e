// Stand-in for the file history record the edit start calls until it is built; goes as soon as
// its real definition lands.
#include "edit/editrec.h"

#include "core/session.h"

void FileHistoryRecord(SessionContext* s, const char* fullName) {}
