// Fuzzes the help file reader with arbitrary bytes: a bad file is a stream
// error, never a crash, a hang or an allocation larger than the file.
#include <cstdint>
#include <string>

#include "tv/HelpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  TMemoryStream stream(std::string(reinterpret_cast<const char *>(data), size));
  THelpFile file(stream);
  if (!file.Valid()) return 0;
  for (Word i = 0; i < file.Index().Used && file.Valid(); ++i)
    file.GetTopic(file.Index().Contexts[i]);
  // Every topic in file order, as hlp dump walks them.
  stream.Reset();
  LongInt pos = 12;
  while (pos < file.IndexPosition() && file.Valid()) {
    if (!file.GetTopicAt(pos)) break;
    LongInt next = stream.GetPos();
    if (next <= pos) break;
    pos = next;
  }
  return 0;
}
