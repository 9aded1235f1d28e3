#pragma once
// The one table from C library errno values to the DOS error codes the
// original programs saw (IOResult, a stream's ErrorInfo): 2 file not found,
// 3 path not found, 4 too many open files, 5 access denied, 8 not enough
// memory, 17 not the same device, 100 disk read error, 101 disk write error
// or disk full, 103 file not open, 152 drive not ready. An errno without a
// DOS counterpart gives 1000 + errno, so it is never mistaken for one.
#include "tv/Types.h"

Word DosErrorCode(int errnum, bool writing = false);
