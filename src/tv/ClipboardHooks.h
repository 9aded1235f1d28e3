#pragma once
// How views outside the editor reach the editor clipboard. The editor
// sets these when it creates its clipboard; while they are null there is
// no clipboard.
#include <string>

// The clipboard's selected text.
using TClipboardGetProc = std::string (*)();
// Inserts a text into the clipboard and selects it there.
using TClipboardPutProc = void (*)(const std::string &text);

extern TClipboardGetProc ClipboardGetText;
extern TClipboardPutProc ClipboardPutText;
