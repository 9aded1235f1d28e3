/*
 * Defines both hook pointers, which stay null until something assigns them.
 */
#include "tv/ClipboardHooks.h"

TClipboardGetProc ClipboardGetText = nullptr;
TClipboardPutProc ClipboardPutText = nullptr;
