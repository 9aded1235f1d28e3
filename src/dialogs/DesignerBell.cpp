/*
 * Counts each ring and, with BeepOnError set, sends BEL to stderr.
 */
#include "dialogs/DesignerBell.h"

#include <cstdio>

#include "support/Report.h"

LongInt DesignerBellCount = 0;

void DesignerBell() {
  ++DesignerBellCount;
  if (BeepOnError) {
    std::fputc('\a', stderr);
    std::fflush(stderr);
  }
}
