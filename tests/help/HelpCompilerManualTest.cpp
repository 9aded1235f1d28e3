// The designer's own help source (data/vxlhelp.txt) compiles cleanly and
// has a topic for the help contexts of the designer's menus and dialogs.
#include <gtest/gtest.h>

#include "../support/TestFiles.h"
#include "HelpCompilerTestUtil.h"

// The source must hold only printable ASCII and line ends and must compile with no messages. Each
// listed context needs a topic with text. Each cross-reference must point at a position of at
// least 12, where topics start in the help file, so a reference resolved to -1 fails.
TEST(HelpCompilerManual, CompilesWithoutMessagesAndCoversTheDesigner) {
  std::string source = readFile(std::string(VEXLO_SOURCE_DIR) + "/data/vxlhelp.txt");
  ASSERT_FALSE(source.empty());
  for (unsigned char c : source)
    ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c < 127)) << "plain ASCII only";
  CompiledHelp c = CompileInMemory(source, "VXLHELP.HLP", "VXLHELP");
  EXPECT_TRUE(c.Messages.empty()) << c.Messages.front();
  const Word contexts[] = {10,   1991, 1992, 1993, 1994, 2000, 2001, 2002, 2003, 2004,   2005,  2006, 2007,
                           2008, 2009, 2027, 2041, 2042, 2043, 2044, 2045, 2046, 2047,   2048,  2049, 2050,
                           2072, 2073, 2074, 2089, 2101, 2102, 2104, 2111, 2123, 2133,   2149,  2151, 2161,
                           2168, 2169, 2170, 2256, 2260, 2261, 2269, 2272, 4003, 0xFF06, 0xFF07};
  for (Word ctx : contexts) {
    auto t = c.Topic(ctx);
    ASSERT_TRUE(t) << ctx;
    EXPECT_FALSE(t->Paragraphs.empty()) << ctx;
    for (const TCrossRef &r : t->CrossRefs)
      EXPECT_GE(c.Position(Word(r.Ref)), 12) << ctx;
  }
}
