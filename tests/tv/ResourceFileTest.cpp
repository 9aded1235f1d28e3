/*
 * Tests the resource file container and the string list it holds, through memory and disk streams.
 * Each test either writes a TStrListMaker with TResourceFile::Put and Flush, or patches a fixed
 * byte image, and then opens the result with a fresh TResourceFile. It reads "Strings" back
 * through Get and a dynamic_cast to TStringList. The fixture registers both list types before each
 * test, because Get and Put need a registered type. Damaged and truncated images must show up as a
 * non-ok stream status and a null list, never as a crash.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tv/FileStream.h"
#include "tv/ResourceFile.h"
#include "tv/StringList.h"

namespace {

// Turns lowercase hex digits into raw bytes, two digits per byte with the first as the high
// nibble. Spaces and any other characters are skipped, so "4f 6e" and "4f6e" give the same two
// bytes. An odd trailing digit is dropped, since hi stays set and nothing is pushed.
std::string hex(const char *text) {
  std::string s;
  int hi = -1;
  for (const char *p = text; *p; ++p) {
    int v = *p >= '0' && *p <= '9' ? *p - '0' : *p >= 'a' && *p <= 'f' ? *p - 'a' + 10 : -1;
    if (v < 0) continue;
    if (hi < 0) {
      hi = v;
    } else {
      s.push_back(char(hi << 4 | v));
      hi = -1;
    }
  }
  return s;
}

// "Strings" with 1 = "One", 2 = "Two", 1000 = "Thousand", as a Turbo
// Pascal program writes it.
const std::string Example = hex("4642 5052 4600 0000 2f00 0000 3400 1100"
                                "034f 6e65 0354 776f 0854 686f 7573 616e"
                                "6402 0001 0002 0000 00e8 0301 0008 0001"
                                "0008 0008 000c 0000 0023 0000 0007 5374"
                                "7269 6e67 7300 4642 424c 4e00 0000");

class ResourceFileTest : public ::testing::Test {
protected:
  // Put and Get look types up in a registry, so both records are registered before every test.
  // Registering the same record again is accepted, which makes repeating this per test harmless.
  void SetUp() override {
    RegisterType(RStringList);
    RegisterType(RStrListMaker);
  }

  // Builds a resource file in memory holding the maker under "Strings".
  static std::string make(const std::vector<std::pair<Word, std::string>> &texts) {
    TStrListMaker maker(1000, 100);
    for (const auto &[key, text] : texts)
      EXPECT_TRUE(maker.Put(key, text));
    // The resource file takes ownership of mem through the unique_ptr. The raw pointer stays valid
    // only inside the inner scope, while rf is alive.
    auto *mem = new TMemoryStream;
    {
      TResourceFile rf{std::unique_ptr<TStream>(mem)};
      rf.Put(&maker, "Strings");
      // Flush must come before Data. The expected image ends with the index and back link, and the
      // string is taken while rf still owns the stream.
      rf.Flush();
      EXPECT_EQ(mem->Status, stOk);
      return mem->Data();
    }
  }

  // Returns null when the key is missing, when the object is not a TStringList, or when the stream
  // fails. When status is given, it receives the stream status after Get, so callers can tell an
  // error from a plain absence.
  static std::unique_ptr<TStringList> load(const std::string &data, Integer *status = nullptr) {
    TResourceFile rf(std::make_unique<TMemoryStream>(data));
    std::unique_ptr<TObject> obj = rf.Get("Strings");
    if (status) *status = rf.Stream->Status;
    return std::unique_ptr<TStringList>(dynamic_cast<TStringList *>(obj.release()));
  }
};

TEST_F(ResourceFileTest, WritesTheTurboPascalLayoutByteForByte) {
  EXPECT_EQ(make({{1, "One"}, {2, "Two"}, {1000, "Thousand"}}), Example);
}

TEST_F(ResourceFileTest, ReadsTheTurboPascalLayout) {
  TResourceFile rf(std::make_unique<TMemoryStream>(Example));
  EXPECT_TRUE(rf.Found());
  ASSERT_EQ(rf.Count(), 1);
  EXPECT_EQ(rf.KeyAt(0), "Strings");
  EXPECT_EQ(rf.ItemAt(0)->Posn, 12);
  EXPECT_EQ(rf.ItemAt(0)->Size, 35);
  EXPECT_EQ(rf.Get("strings"), nullptr); // keys are exact
  EXPECT_EQ(rf.Stream->Status, stOk);
  std::unique_ptr<TStringList> list = load(Example);
  ASSERT_NE(list, nullptr);
  // Numbers never stored, whether below, between or above the stored ones, read as empty strings
  // rather than errors.
  struct {
    Word key;
    const char *text;
  } cases[] = {{1, "One"}, {2, "Two"}, {1000, "Thousand"}, {0, ""},  {3, ""},
               {999, ""},  {1001, ""}, {65535, ""},        {17, ""}, {1002, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(list->Get(c.key), c.text) << c.key;
}

TEST_F(ResourceFileTest, IndexRecordsHoldSixteenConsecutiveNumbers) {
  std::vector<std::pair<Word, std::string>> texts;
  for (Word n = 10; n < 44; ++n)
    texts.push_back({n, "t" + std::to_string(n)}); // 34: records of 16, 16, 2
  texts.push_back({50, ""});                       // a gap: new record
  texts.push_back({49, "before"});                 // going back: new record
  texts.push_back({65535, "top"});
  texts.push_back({0, "wrapped"}); // 65535 + 1 wraps to 0 and continues the record
  std::unique_ptr<TStringList> list = load(make(texts));
  ASSERT_NE(list, nullptr);
  // The maker wrote six records here: three for 10 to 43, one for 50, one for 49, and one starting
  // at 65535 that takes 0 as its second number.
  const auto &index = list->Index();
  ASSERT_EQ(index.size(), 6u);
  EXPECT_EQ(index[0].Key, 10);
  EXPECT_EQ(index[0].Count, 16);
  EXPECT_EQ(index[1].Key, 26);
  EXPECT_EQ(index[2].Count, 2);
  EXPECT_EQ(index[3].Key, 50);
  EXPECT_EQ(index[5].Key, 65535);
  EXPECT_EQ(index[5].Count, 2);
  for (Word n = 10; n < 44; ++n)
    EXPECT_EQ(list->Get(n), "t" + std::to_string(n));
  EXPECT_EQ(list->Get(9), "");
  EXPECT_EQ(list->Get(44), "");
  EXPECT_EQ(list->Get(50), "");
  EXPECT_EQ(list->Get(49), "before");
  EXPECT_EQ(list->Get(65535), "top");
  EXPECT_EQ(list->Get(0), "wrapped");
  // Entries lists exactly what Get finds, in number order.
  auto entries = list->Entries();
  // The empty text at 50 still counts as an entry, so the size matches texts.size() with nothing
  // filtered out.
  ASSERT_EQ(entries.size(), texts.size());
  // 0 comes first and 65535 last although they share one record, because Entries orders by number.
  EXPECT_EQ(entries.front(), (std::pair<Word, std::string>(0, "wrapped")));
  EXPECT_EQ(entries.back(), (std::pair<Word, std::string>(65535, "top")));
  for (const auto &[key, text] : entries)
    EXPECT_EQ(list->Get(key), text) << key;
}

TEST_F(ResourceFileTest, FirstRecordCoveringANumberWins) {
  // 5 after 5 is not the next number, so the maker opens a second record. Get takes the earlier
  // record.
  std::unique_ptr<TStringList> list = load(make({{5, "first"}, {5, "second"}}));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Get(5), "first");
}

TEST_F(ResourceFileTest, MakerRefusesWhatTheFormatCannotHold) {
  TStrListMaker maker(0, 0);
  std::string text(255, 'x');
  int stored = 0;
  // Each 255-character text takes 256 bytes with its length byte. So 65535 / 256 = 255 of the 300
  // fit in the Word-sized block before Put starts refusing.
  for (Word n = 0; n < 300; ++n)
    stored += maker.Put(n, text) ? 1 : 0;
  EXPECT_EQ(stored, 65535 / 256); // the string block size is a Word
  EXPECT_LE(maker.StrPos(), 65535u);
  // After 255 texts StrPos is 65280, so this text has 254 characters and, with its length byte,
  // fills the block to exactly 65535. After that, even an empty text needs one more byte and is
  // refused.
  EXPECT_TRUE(maker.Put(1000, std::string(65535 - maker.StrPos() - 1, 'y')));
  EXPECT_FALSE(maker.Put(1001, ""));
}

TEST_F(ResourceFileTest, ReplacingAndAddingKeysOnAFile) {
  auto dir = std::filesystem::temp_directory_path() / "vexlo_resfile_test";
  std::filesystem::create_directories(dir);
  std::string name = (dir / "T.TVR").string();
  {
    // A 16-byte buffer is far smaller than what gets written, so the data reaches the file through
    // several buffer flushes.
    TResourceFile rf(std::make_unique<TBufStream>(name, stCreate, 16));
    EXPECT_FALSE(rf.Found());
    TStrListMaker a(10, 10), b(10, 10);
    a.Put(1, "old");
    b.Put(1, "new");
    rf.Put(&a, "Strings");
    rf.Put(&a, "Other");
    rf.Put(&b, "Strings"); // replaced: the index points at the later copy
  }
  {
    TResourceFile rf(std::make_unique<TBufStream>(name, stOpen, 4096));
    ASSERT_TRUE(rf.Found());
    // Count is 2, not 3, because the second put of "Strings" replaces its index entry. Keys also
    // come back in sorted order.
    ASSERT_EQ(rf.Count(), 2);
    EXPECT_EQ(rf.KeyAt(0), "Other");
    EXPECT_EQ(rf.KeyAt(1), "Strings");
    auto list = std::unique_ptr<TStringList>(dynamic_cast<TStringList *>(rf.Get("Strings").release()));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Get(1), "new");
    // Delete and Put change the reopened file. When the block closes, rf must have written the new
    // index, because the read-only open below depends on it.
    rf.Delete("Other");
    TStrListMaker c(10, 10);
    c.Put(7, "seven");
    rf.Put(&c, "A");
  }
  {
    TResourceFile rf(std::make_unique<TBufStream>(name, stOpenRead, 4096));
    ASSERT_EQ(rf.Count(), 2);
    EXPECT_EQ(rf.KeyAt(0), "A");
    auto list = std::unique_ptr<TStringList>(dynamic_cast<TStringList *>(rf.Get("A").release()));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Get(7), "seven");
    // The back link ends the file: nothing stale after it.
    LongInt size = rf.Stream->GetSize();
    // The last eight bytes must be a four-byte tag followed by a LongInt equal to the file size.
    // This shows the file was cut back after rewriting, rather than keeping the old tail.
    rf.Stream->Seek(size - 8);
    EXPECT_EQ(rf.Stream->ReadBytes(4), "FBBL");
    EXPECT_EQ(rf.Stream->ReadLongInt(), size);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(ResourceFileTest, ResourcesAfterADosProgramAreFound) {
  // A 1000-byte program image: 2 pages, 488 bytes in the last.
  std::string exe(1000, '\0');
  exe[0] = 'M';
  exe[1] = 'Z';
  // Bytes 2 and 3 hold the size of the last 512-byte page and byte 4 holds the page count, so 512
  // + 488 = 1000. The reader must skip exactly this image before it finds the resource header.
  exe[2] = char(488 & 0xFF);
  exe[3] = char(488 >> 8);
  exe[4] = 2;
  // Positions inside a resource file are relative to its start, so the
  // bytes move unchanged.
  std::unique_ptr<TStringList> list = load(exe + Example);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Get(1000), "Thousand");
}

TEST_F(ResourceFileTest, EmptyStreamIsANewFileAndForeignDataIsRefused) {
  TResourceFile empty(std::make_unique<TMemoryStream>());
  EXPECT_FALSE(empty.Found());
  // An empty stream counts as a new file: nothing is found, yet no error is set, so resources can
  // be added to it.
  EXPECT_EQ(empty.Stream->Status, stOk);
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.Get("Strings"), nullptr);
  EXPECT_EQ(empty.Stream->Status, stOk);

  TResourceFile text(std::make_unique<TMemoryStream>(std::string("program Hello;\r\nbegin\r\nend.\r\n")));
  EXPECT_FALSE(text.Found());
  // Data that is not a resource file leaves a read error. The Put and Flush below then write
  // nothing, so the foreign bytes stay as they were.
  EXPECT_EQ(text.Stream->Status, stReadError);
  TStrListMaker m(1, 1);
  text.Put(&m, "Strings");
  text.Flush();
  EXPECT_EQ(static_cast<TMemoryStream &>(*text.Stream).Data(), "program Hello;\r\nbegin\r\nend.\r\n");
}

TEST_F(ResourceFileTest, UnregisteredListTypeIsAGetError) {
  // Without the list type, Get cannot build the object. The image itself is intact, so the failure
  // is a get error rather than a read error.
  UnregisterType(otStringList);
  Integer status = stOk;
  EXPECT_EQ(load(Example, &status), nullptr);
  EXPECT_EQ(status, stGetError);
  RegisterType(RStringList);
  RegisterType(RStrListMaker);
}

// Damaged files: every one gives a stream error (or, where the damage only
// hides a text, an empty text) and never a crash or a large allocation.
TEST_F(ResourceFileTest, DamagedFilesGiveStreamErrors) {
  // Copies the image and overwrites bytes in place from at, keeping the length, so each case
  // damages one field only.
  auto patched = [](size_t at, std::string bytes) {
    std::string s = Example;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  struct Case {
    const char *what;
    std::string data;
  } cases[] = {
      {"wrong signature", patched(0, "FBPX")},
      {"index position beyond the file", patched(8, hex("ff ff 00 00"))},
      {"negative index position", patched(8, hex("00 00 00 80"))},
      {"index position inside the header", patched(8, hex("04 00 00 00"))},
      {"index count beyond the file", patched(0x2F, hex("00 30"))},
      {"negative index count", patched(0x2F, hex("ff ff"))},
      {"resource position beyond the index", patched(0x35, hex("00 10 00 00"))},
      {"resource position negative", patched(0x35, hex("f0 ff ff ff"))},
      {"string block larger than the file", patched(0x0E, hex("ff ff"))},
      {"index record count beyond the file", patched(0x21, hex("ff 7f"))},
      {"negative index record count", patched(0x21, hex("00 80"))},
      {"key length beyond the file", patched(0x3D, hex("ff"))},
  };
  for (const Case &c : cases) {
    Integer status = stOk;
    std::unique_ptr<TStringList> list = load(c.data, &status);
    // Only a non-ok status and a null list are required. Which error a given field produces is
    // left open.
    EXPECT_NE(status, stOk) << c.what;
    EXPECT_EQ(list, nullptr) << c.what;
  }
  // Every truncation that cuts into the resources or the index (the back
  // link only serves programs with resources appended; reading needs none).
  for (size_t len = 1; len < 0x46; ++len) {
    Integer status = stOk;
    std::unique_ptr<TStringList> list = load(Example.substr(0, len), &status);
    EXPECT_NE(status, stOk) << len;
  }
}

TEST_F(ResourceFileTest, IndexRecordsPointingOutsideTheBlockGiveEmptyTexts) {
  std::string s = Example;
  s.replace(0x27, 2, hex("10 00")); // record 1: offset 16, past the 17-byte block's last string
  s.replace(0x2D, 2, hex("0f 00")); // record 1000: offset 15, a length byte whose text runs out
  std::unique_ptr<TStringList> list = load(s);
  ASSERT_NE(list, nullptr);
  // 2 belongs to record 1, so moving that record's offset past the block empties both numbers.
  EXPECT_EQ(list->Get(1), "");
  EXPECT_EQ(list->Get(2), "");
  EXPECT_EQ(list->Get(1000), "");
  s = Example;
  s.replace(0x25, 2, hex("ff ff")); // record 1 claims 65535 texts
  list = load(s);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Get(2), "Two");
  EXPECT_EQ(list->Get(3), "Thousand"); // the record runs on into the next record's text
  // 500 lies within the 65535-text record, but the block runs out after the third text, so it
  // reads empty.
  EXPECT_EQ(list->Get(500), "");
  EXPECT_EQ(list->Get(1000), ""); // record 1 covers it first, with nothing left in the block
  auto entries = list->Entries();
  // Entries lists only 1, 2 and 3, the numbers with text inside the block, even though the record
  // claims far more.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2], (std::pair<Word, std::string>(3, "Thousand")));
}

// Damaged lists with overlapping, wrapping and overlong records: Entries
// agrees with Get on every number.
TEST_F(ResourceFileTest, EntriesAgreeWithGetOnDamagedLists) {
  // The fixed seed makes the 200 random lists the same on every run.
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    TMemoryStream S;
    std::string block;
    for (int i = int(rng() % 20); i > 0; --i) {
      int len = int(rng() % 4);
      block.push_back(char(rng() % 5 == 0 ? 200 : len)); // now and then a length that runs out
      block.append(size_t(len), char('a' + i));
    }
    S.WriteWord(Word(block.size()));
    S.WriteBytes(block);
    int records = int(rng() % 6);
    S.WriteInteger(Integer(records));
    for (int r = 0; r < records; ++r) {
      // About one record in eight starts near 65535, so its numbers wrap past 0. About one in
      // eight claims 65535 texts. Offsets range up to one byte past the block's end.
      S.WriteWord(Word(rng() % 8 == 0 ? 65530 + rng() % 6 : rng() % 40));
      S.WriteWord(Word(rng() % 8 == 0 ? 65535 : rng() % 20));
      S.WriteWord(Word(rng() % (block.size() + 2)));
    }
    S.Seek(0);
    TStringList list;
    // Load itself must succeed. The damage lies only in records and texts, which Get and Entries
    // have to tolerate.
    list.Load(S);
    ASSERT_EQ(S.Status, stOk);
    // listed counts how often Entries names each number. A number listed twice fails, and so does
    // a non-empty Get for a number Entries leaves out.
    std::vector<int> listed(65536, 0);
    for (const auto &[key, text] : list.Entries()) {
      EXPECT_EQ(list.Get(key), text) << round << " " << key;
      ++listed[key];
    }
    for (int n = 0; n < 65536; ++n) {
      EXPECT_LE(listed[n], 1);
      if (!listed[n]) EXPECT_EQ(list.Get(Word(n)), "") << round << " " << n;
    }
  }
}

} // namespace
