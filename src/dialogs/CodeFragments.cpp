/*
 * Forwards a dialog's centring options, event handler and stream registration to the shared
 * fragment writers; the Registration stages other than the three listed write nothing.
 */
#include "dialogs/CodeFragments.h"

#include "source/CodeWriter.h"
#include "source/FragmentWriters.h"
#include "source/Stages.h"

void WriteDialogCentering(TCodeWriter &out, Word centering) {
  // Only the two centring bits are passed on; any other bits in centering are masked off.
  WriteOptions(out, Word(centering & (ofCenterX | ofCenterY)), "", true);
}

void WriteDialogHandleEvent(TCodeWriter &out, Word owner, const std::string &name) {
  WriteHandleEvent(out, owner, name);
}

void WriteDialogRegistration(TCodeWriter &out, Byte stage, const std::string &name, Word objectID) {
  switch (stage) {
  case ResourceCode:
    WriteRezPut(out, name);
    break;
  case RegisterRecord:
    WriteStreamRec(out, name, objectID);
    break;
  case RegisterCode:
    WriteRegisterType(out, name);
    break;
  }
}
