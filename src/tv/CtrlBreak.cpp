/*
 * Defines the process-wide break flag, which starts cleared.
 */
#include "tv/CtrlBreak.h"

std::atomic<bool> CtrlBreakHit{false};
