/*
 * Loads the string list "Strings" from a resource file and makes it the program-wide source of
 * numbered texts. LoadStringsFrom first disposes any earlier list. It finds the file in any letter
 * case and reads it. Only when the read succeeds does it move the list and its resource file into
 * the file-scope owners and point both Strings and Report's NumberedText at them. DoneStrings
 * undoes exactly that. ReadStringResource and WriteStringResource work on other string-resource
 * files without touching the loaded list; writing builds the whole file in a memory stream and
 * hands its bytes to WriteFileAtomically.
 */
#include "support/StrRes.h"

#include <cstdlib>
#include <unistd.h>

#include "support/FileUtil.h"
#include "support/Report.h"
#include "tv/FileStream.h"

TStringList *Strings = nullptr;

namespace {
// Owns the list that Strings points to; stringsFile holds the resource file it came from, and
// DoneStrings resets both together.
std::unique_ptr<TStringList> loadedList;
std::unique_ptr<TResourceFile> stringsFile;

const char *const FileName = "STRINGS.TVR";

// Installed as NumberedText; DoneStrings compares NumberedText with this function's address, so it
// only clears a hook that this file installed.
std::string numberedText(Word n) { return GetStr(n); }
} // namespace

std::string ExecutableDir() {
  std::string buf(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
  // readlink does not add a terminating zero, and a result that fills the whole buffer may be cut
  // short, so both cases count as unknown. Example: "/opt/x/bin/app" gives "/opt/x/bin/".
  if (n <= 0 || size_t(n) >= buf.size()) return std::string();
  buf.resize(size_t(n));
  size_t slash = buf.rfind('/');
  return slash == std::string::npos ? std::string() : buf.substr(0, slash + 1);
}

bool LoadStringsFrom(const std::string &dir) {
  // Unloading first means that a failed load leaves Strings null and NumberedText back on the
  // built-in texts, not on the previous list.
  DoneStrings();
  // "data" becomes "data/", while "" stays "", so the file is then looked up relative to the
  // current directory.
  std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  std::string path = FindFileNoCase(prefix + FileName);
  if (path.empty()) {
    ShowError("File " + prefix + " " + FileName + " could not be found.", 0);
    return false;
  }
  RegisterType(RStringList);
  auto file = std::make_unique<TResourceFile>(std::make_unique<TBufStream>(path, stOpenRead, 4096));
  std::unique_ptr<TObject> obj;
  if (file->Stream->Status == stOk) obj = file->Get("Strings");
  std::unique_ptr<TStringList> list(dynamic_cast<TStringList *>(obj.get()));
  // Ownership moves from obj to list only when the cast succeeded; otherwise obj deletes whatever
  // object was read when it goes out of scope.
  if (list) obj.release();
  // A file without "Strings", or with something else under that key, loads
  // nothing usable: as fatal as a read error.
  Integer status = file->Stream->Status;
  if (status != stOk || !list) {
    std::string why = status == stGetError    ? "TStringList not registered. "
                      : status == stInitError ? "Cannot initialize stream. "
                                              : "";
    ShowError(why + "Unable to load Strings from resource file " + FileName + ".", 0);
    return false;
  }
  // The list and its file are stored before Strings and NumberedText are set, so the hook never
  // points at a list that is not owned.
  loadedList = std::move(list);
  stringsFile = std::move(file);
  Strings = loadedList.get();
  NumberedText = numberedText;
  return true;
}

std::unique_ptr<TStringList> ReadStringResource(const std::string &fileName, Integer *status) {
  if (status) *status = stOk;
  std::string path = FindFileNoCase(fileName);
  if (path.empty()) {
    if (status) *status = stInitError;
    return nullptr;
  }
  RegisterType(RStringList);
  TResourceFile file(std::make_unique<TBufStream>(path, stOpenRead, 4096));
  std::unique_ptr<TObject> obj;
  if (file.Stream->Status == stOk) obj = file.Get("Strings");
  // The stream status is reported even when the object under "Strings" is not a string list, so
  // the caller sees stOk with a null result.
  if (status) *status = file.Stream->Status;
  std::unique_ptr<TStringList> list(dynamic_cast<TStringList *>(obj.get()));
  if (list) obj.release();
  return file.Stream->Status == stOk ? std::move(list) : nullptr;
}

bool WriteStringResource(const std::string &fileName, const TStrListMaker &maker, Word helpCtx) {
  RegisterType(RStrListMaker);
  // The raw pointer is kept so that the stream's Status and Data can still be read after the
  // resource file has taken ownership of it.
  auto *memory = new TMemoryStream;
  TResourceFile file{std::unique_ptr<TStream>(memory)};
  file.Put(&maker, "Strings");
  // Flushed before Status is tested, so that an error while writing the file's index is caught
  // too.
  file.Flush();
  if (memory->Status != stOk) {
    ShowError("Unable to store Strings in resource file " + fileName + ".", helpCtx);
    return false;
  }
  return WriteFileAtomically(fileName, memory->Data(), helpCtx);
}

void LoadStrings() {
  if (!LoadStringsFrom(ExecutableDir())) std::exit(1);
}

void DoneStrings() {
  if (NumberedText == numberedText) NumberedText = nullptr;
  Strings = nullptr;
  loadedList.reset();
  stringsFile.reset();
}

// Without a loaded list every number gives "", the same as a number missing from the list.
std::string GetStr(Word n) { return Strings ? Strings->Get(n) : std::string(); }

std::string GetStrFmt(Word n, const TFormatArg &arg) { return FormatStr(GetStr(n), {arg}); }

std::string GetStrFmt2(Word n, const TFormatArg &arg1, const TFormatArg &arg2) {
  return FormatStr(GetStr(n), {arg1, arg2});
}
