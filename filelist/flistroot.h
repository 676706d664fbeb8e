// Where a File List begins when ZFLIST.OPTION.STARTROOT asks for the installation root.
#pragma once

struct SessionContext;

// The next File List lists the installation root with every type (*.*) on one path: ZFLIST.PATH
// and ZFLIST.TYPE are set and each put on its history.
void FListStartRootPut(SessionContext* s);
