#pragma once
// The platform's break flag: set when the user presses Ctrl+Break (Ctrl+C
// in a terminal), possibly from a signal handler; long-running work such as
// reading a source file tests it and stops.
#include <atomic>

extern std::atomic<bool> CtrlBreakHit;
