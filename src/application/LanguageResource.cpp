/*
 * Loads the design's language string list, either by resource file name or by language number, and
 * shows an error for a missing file or unknown language.
 */
#include "application/LanguageResource.h"

#include "application/Project.h"
#include "source/SourceReader.h"
#include "support/Report.h"
#include "support/StrRes.h"

bool LoadLanguageResource(const std::string &name) {
  // Cleared first, so any failure leaves LanguageStrings null rather than holding an earlier
  // design's strings.
  LanguageStrings.reset();
  std::string path = SearchFile(name);
  if (path.empty()) {
    ShowError("Resource file " + name + " could not be found.", 0);
    return false;
  }
  LanguageStrings = ReadStringResource(path);
  return LanguageStrings != nullptr;
}

bool LoadLanguageResourceFor(Byte language) {
  std::string name = LanguageResourceName(language);
  if (name.empty()) {
    ShowError("Internal error: language not supported -- WriteStringResourceFile --", 0);
    return false;
  }
  return LoadLanguageResource(name);
}
