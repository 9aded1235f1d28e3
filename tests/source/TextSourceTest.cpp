/*
 * Checks the line readers that feed the scanner: TStringTextSource over a string and
 * TFileTextSource over a file, each giving one line per ReadLine until it returns false. Most
 * cases run both readers on the same bytes and expect the same lines, so reading the file in
 * blocks must not move any line split. Only LF or CR LF ends a line; a lone CR stays in the line,
 * a final line end adds no empty line, and lines are cut to 255 characters.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "source/TextSource.h"

namespace {

// Collects lines until ReadLine returns false, then returns them in order.
std::vector<std::string> readAll(TTextSource &source) {
  std::vector<std::string> lines;
  std::string line;
  while (source.ReadLine(line))
    lines.push_back(line);
  return lines;
}

class TextSource : public ::testing::Test {
protected:
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vexlo_textsource_" + std::to_string(::getpid()) + ".txt");
  void TearDown() override { std::filesystem::remove(path); }

  // Writes the bytes in binary so CRs survive. After a full read it expects Eof set and Failed
  // clear.
  std::vector<std::string> ReadFile(const std::string &bytes) {
    {
      std::ofstream f(path, std::ios::binary);
      f << bytes;
    }
    TFileTextSource source;
    EXPECT_TRUE(source.Open(path.string()));
    auto lines = readAll(source);
    EXPECT_TRUE(source.Eof());
    EXPECT_FALSE(source.Failed());
    return lines;
  }
};

TEST_F(TextSource, LineEnds) {
  const struct {
    const char *text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\r\nc", {"a", "b", "c"}},
      {"\n\r\n", {"", ""}},
      {"a\rb\n", {"a\rb"}}, // a CR alone is part of the line
      {"a\r", {"a\r"}},
      {"a\r\r\n", {"a\r"}},
  };
  for (const auto &c : cases) {
    TStringTextSource text(c.text);
    EXPECT_EQ(readAll(text), c.lines) << "memory: " << c.text;
    EXPECT_EQ(ReadFile(c.text), c.lines) << "file: " << c.text;
  }
}

TEST_F(TextSource, LongLinesKeep255Characters) {
  std::string longLine =
      std::string(300, 'x') + "\r\n" + std::string(255, 'y') + "\r\n" + std::string(256, 'z');
  std::vector<std::string> expected{std::string(255, 'x'), std::string(255, 'y'), std::string(255, 'z')};
  TStringTextSource text(longLine);
  EXPECT_EQ(readAll(text), expected);
  EXPECT_EQ(ReadFile(longLine), expected);
}

TEST_F(TextSource, FileBlocksSplitLinesAnywhere) {
  // Lines and CR LF pairs that straddle the 64 KiB blocks in which the file
  // is read must come out as from memory.
  constexpr std::size_t block = 64 * 1024;
  // The a's fill positions 0 to block−shift−1, so the first CR LF lands at the start of the second
  // block for shift 0, straddles the boundary for shift 1, and falls inside the first block for
  // shifts 2 and 3.
  for (std::size_t shift : {0u, 1u, 2u, 3u}) {
    std::string bytes(block - shift, 'a');
    bytes += "\r\nshort\r\n" + std::string(block + 10, 'b') + "\r\n\r\nend\r";
    TStringTextSource text(bytes);
    EXPECT_EQ(ReadFile(bytes), readAll(text)) << "shift " << shift;
  }
}

TEST_F(TextSource, MissingFile) {
  TFileTextSource source;
  EXPECT_FALSE(source.Open((path.string() + ".missing")));
  EXPECT_TRUE(source.Eof());
  std::string line = "old";
  EXPECT_FALSE(source.ReadLine(line));
  // A failed read also empties the line passed in, so stale text is not mistaken for input.
  EXPECT_EQ(line, "");
}

TEST_F(TextSource, DirectoryGivesNoLines) {
  TFileTextSource source;
  // A directory may or may not open depending on the platform. Only when it opens must the first
  // read fail and set Failed.
  if (source.Open(std::filesystem::temp_directory_path().string())) {
    std::string line;
    EXPECT_FALSE(source.ReadLine(line));
    EXPECT_TRUE(source.Failed());
  }
}

TEST_F(TextSource, CloseEndsReading) {
  TStringTextSource text("a\nb\n");
  std::string line;
  ASSERT_TRUE(text.ReadLine(line));
  // Close ends reading even with lines left, making Eof true at once.
  text.Close();
  EXPECT_TRUE(text.Eof());
  EXPECT_FALSE(text.ReadLine(line));
}

} // namespace
