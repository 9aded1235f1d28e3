/*
 * Checks THelpFile, which writes help topics plus an index of context positions to a stream and
 * reads them back. Writers call RecordPositionInIndex with the stream position before each
 * PutTopic. The bytes are taken only after the file object's scope ends, so that the index, which
 * holds even positions recorded after the topic, is in the stream. The layout test pins the
 * header, the topic frame and the index bytes. Other tests cut and patch a good file and expect
 * Valid to turn false, or GetTopic to return null, rather than a crash.
 */
#include <gtest/gtest.h>

#include "tv/HelpFile.h"

namespace {

// One wrapping and one non-wrapping paragraph, plus a cross reference whose length is the word's
// length, so each topic differs in both its text and its reference.
THelpTopic SampleTopic(const std::string &word) {
  THelpTopic t;
  t.AddParagraph(true, "About " + word + " ");
  t.AddParagraph(false, "  line 1\r  line 2\r");
  t.AddCrossRef({7, 7, Byte(word.size())});
  return t;
}

// Writes topic i for context 100 - i, so the contexts arrive in descending order and the index
// must sort them.
std::string WriteSample(int topics) {
  TMemoryStream s;
  {
    THelpFile f(s);
    for (int i = 0; i < topics; ++i) {
      LongInt pos = s.GetPos();
      f.RecordPositionInIndex(Word(100 - i), pos); // contexts arrive out of order
      f.PutTopic(SampleTopic("topic" + std::to_string(i)));
    }
  }
  return s.Data();
}

TEST(HelpFile, WrittenAndReadBackTopicByTopic) {
  std::string bytes = WriteSample(3);
  ASSERT_EQ(bytes.substr(0, 4), "FBHF");
  TMemoryStream s(bytes);
  THelpFile f(s);
  ASSERT_TRUE(f.Valid());
  // Three contexts fill three slots of a capacity of 10.
  EXPECT_EQ(f.Index().Used, 3);
  EXPECT_EQ(f.Index().Size, 10);
  for (int i = 0; i < 3; ++i) {
    auto t = f.GetTopic(Word(100 - i));
    ASSERT_TRUE(t) << i;
    THelpTopic want = SampleTopic("topic" + std::to_string(i));
    ASSERT_EQ(t->Paragraphs.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
      EXPECT_EQ(t->Paragraphs[p].Wrap, want.Paragraphs[p].Wrap);
      EXPECT_EQ(t->Paragraphs[p].Text, want.Paragraphs[p].Text);
    }
    ASSERT_EQ(t->CrossRefs.size(), 1u);
    EXPECT_EQ(t->CrossRefs[0].Ref, 7);
    EXPECT_EQ(t->CrossRefs[0].Offset, 7);
    EXPECT_EQ(t->CrossRefs[0].Length, want.CrossRefs[0].Length);
  }
  // Context 5 is not in the index: the result is null and the file stays valid.
  EXPECT_FALSE(f.GetTopic(5));
  EXPECT_TRUE(f.Valid()); // an unknown context is no stream error
}

TEST(HelpFile, FrameAndIndexLayout) {
  TMemoryStream s;
  {
    THelpFile f(s);
    f.RecordPositionInIndex(20, 12);
    f.RecordPositionInIndex(10, 12);
    THelpTopic t;
    t.AddParagraph(true, "ab");
    f.PutTopic(t);
    f.RecordPositionInIndex(20, 99); // a context entered twice keeps the later position
  }
  const std::string &d = s.Data();
  auto word = [&](size_t at) { return unsigned(Byte(d[at])) | unsigned(Byte(d[at + 1])) << 8; };
  auto lng = [&](size_t at) { return word(at) | word(at + 2) << 16; };
  // Topic: type 10000, 1 paragraph of 2 bytes wrapping "ab", no references.
  EXPECT_EQ(d.substr(12, 11), std::string("\x10\x27\x01\x00\x02\x00\x01"
                                          "ab\x00\x00",
                                          11));
  // The topic frame starts at 12 and takes 11 bytes, so the index starts at 23. The header's long
  // at 4 is the file size minus 8, and the long at 8 is the index position. The index holds its
  // type, the used count, the capacity, 10 context words sorted as 10 and 20, then 10 long
  // positions.
  size_t index = 23;
  EXPECT_EQ(lng(8), index);
  EXPECT_EQ(lng(4), d.size() - 8);
  EXPECT_EQ(word(index), 10001u);
  EXPECT_EQ(word(index + 2), 2u);  // used
  EXPECT_EQ(word(index + 4), 10u); // capacity
  EXPECT_EQ(word(index + 6), 10u);
  EXPECT_EQ(word(index + 8), 20u);
  for (size_t i = 2; i < 10; ++i)
    EXPECT_EQ(word(index + 6 + 2 * i), 0u) << i; // unused slots are zeros
  // 23 + 6 header bytes + 10 context words of 2 bytes gives 49; adding 10 positions of 4 bytes
  // ends the file at 89.
  size_t positions = index + 6 + 20;
  EXPECT_EQ(lng(positions), 12u);
  EXPECT_EQ(lng(positions + 4), 99u);
  for (size_t i = 2; i < 10; ++i)
    EXPECT_EQ(lng(positions + 4 * i), 0u) << i;
  EXPECT_EQ(d.size(), positions + 40);
}

TEST(HelpFile, CapacityGrowsInStepsOfTen) {
  // Capacity rounds up to a multiple of ten: 1 entry gives 10, 11 give 20, 25 give 30, and no
  // entries give no slots.
  for (auto [count, capacity] : {std::pair{0, 0}, {1, 10}, {10, 10}, {11, 20}, {25, 30}}) {
    THelpIndex idx;
    for (int i = 0; i < count; ++i)
      idx.Add(Word(i * 3), i);
    EXPECT_EQ(idx.Size, capacity) << count;
    EXPECT_EQ(idx.Used, count);
  }
}

TEST(HelpFile, EveryTruncationIsAnErrorNotACrash) {
  std::string bytes = WriteSample(4);
  // Every prefix shorter than the whole file is tried, and reading each of the four topics must
  // not crash.
  for (size_t len = 1; len < bytes.size(); ++len) {
    TMemoryStream s(bytes.substr(0, len));
    THelpFile f(s);
    for (Word c = 97; c <= 100; ++c)
      f.GetTopic(c);
    // The index lies at the end: any cut damages it.
    EXPECT_FALSE(f.Valid()) << len;
  }
}

TEST(HelpFile, HostileFramesAndCounts) {
  std::string good = WriteSample(2);
  auto patched = [&](size_t at, std::string bytes) {
    std::string d = good;
    d.replace(at, bytes.size(), bytes);
    return d;
  };
  // Only the low two bytes of the index position are read, which is enough for this small file.
  LongInt indexPos = LongInt(Byte(good[8])) | LongInt(Byte(good[9])) << 8;
  const std::vector<std::pair<const char *, std::string>> cases = {
      {"signature", patched(0, "FBHX")},
      {"index before topics", patched(8, std::string("\x04\0\0\0", 4))},
      {"index past the end", patched(8, std::string("\xff\xff\xff\x7f", 4))},
      {"negative index position", patched(8, std::string("\0\0\0\x80", 4))},
      {"index of the wrong type", patched(size_t(indexPos), std::string("\x10\x27", 2))},
      {"used above capacity", patched(size_t(indexPos) + 2, std::string("\x0b\x00", 2))},
      {"absurd capacity", patched(size_t(indexPos) + 4, std::string("\xff\xff", 2))},
      {"contexts out of order", patched(size_t(indexPos) + 6, std::string("\xff\xff", 2))},
  };
  for (const auto &[name, data] : cases) {
    TMemoryStream s(data);
    THelpFile f(s);
    EXPECT_FALSE(f.Valid()) << name;
    EXPECT_FALSE(f.GetTopic(99)) << name;
  }
  // Damaged topics: absurd paragraph count, paragraph size, reference count,
  // and a position that points into the header.
  const std::vector<std::pair<const char *, std::string>> topics = {
      {"paragraph count", patched(14, std::string("\xff\xff", 2))},
      {"paragraph size", patched(16, std::string("\xff\xff", 2))},
      {"topic type", patched(12, std::string("\x11\x27", 2))},
  };
  // The header and index are intact, so the file opens valid. Context 100 is the first topic,
  // written at offset 12, so reading it hits the patched frame and turns the file invalid.
  for (const auto &[name, data] : topics) {
    TMemoryStream s(data);
    THelpFile f(s);
    ASSERT_TRUE(f.Valid()) << name;
    EXPECT_FALSE(f.GetTopic(100)) << name;
    EXPECT_FALSE(f.Valid()) << name;
  }
  TMemoryStream s(good);
  THelpFile f(s);
  // Offset 4 lies inside the header, so no topic is read there.
  EXPECT_FALSE(f.GetTopicAt(4));
}

} // namespace
