// Resource files with string lists and collections from hostile bytes: the
// reader must give a stream error or data, never crash, hang or allocate
// more than the input warrants.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tv/Collection.h"
#include "tv/ResourceFile.h"
#include "tv/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static bool registered = [] {
    RegisterType(RStringList);
    RegisterType(RStringCollection);
    RegisterType(RCollection);
    return true;
  }();
  (void)registered;
  std::string bytes(reinterpret_cast<const char *>(data), size);

  TResourceFile rf(std::make_unique<TMemoryStream>(bytes));
  for (Integer i = 0; i < rf.Count() && rf.Stream->Status == stOk; ++i) {
    std::unique_ptr<TObject> obj = rf.Get(rf.KeyAt(i));
    if (auto *list = dynamic_cast<TStringList *>(obj.get())) {
      for (Word n : {Word(0), Word(1), Word(16), Word(1000), Word(65535)})
        list->Get(n);
      list->Entries();
    }
  }
  rf.Modified = false; // never write back into the input

  // The string list's own stored form, without a resource file around it.
  TMemoryStream S(bytes);
  TStringList list;
  list.Load(S);
  list.Entries();
  return 0;
}
