/*
 * Returns a stage's name from a table indexed by the Stages.h numbers. Any number from StageCount
 * up gets a static empty string, so the reference stays valid.
 */
#include "source/Stages.h"

const std::string &StageName(Byte stage) {
  static const std::string names[StageCount] = {
      "InterfaceConst",  "InterfaceType",        "InterfaceRec", "ImplementationCode",
      "MainMenuBarCode", "ImplementationCodeVa", "SubProcCode",  "Called",
      "ResourceCode",    "RegisterRecord",       "RegisterCode"};
  static const std::string none;
  return stage < StageCount ? names[stage] : none;
}
