/*
 * Tests the binary stream layer: primitive reads and writes, error state, the type registry behind
 * Put and Get, file streams and collection storage. TMemoryStream is the byte-exact reference, and
 * TBufStream is checked against it under random operations. Put writes a registered type number
 * followed by the object's Store output. Get reads the number, finds the matching loader and
 * builds the object. For that reason, tests register types first and unregister number 3000
 * wherever they add it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "tv/Collection.h"
#include "tv/FileStream.h"
#include "tv/Stream.h"

namespace {

// Builds a string from int byte values, each cut to a char, so values above 127 can be written as
// hex literals.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list)
    s.push_back(char(b));
  return s;
}

TEST(Stream, PrimitivesAreLittleEndianWithPascalWidths) {
  TMemoryStream S;
  S.WriteByte(0xAB);
  S.WriteWord(0x1234);
  S.WriteInteger(-2);
  S.WriteLongInt(-2147483647 - 1);
  S.WriteLongInt(0x01020304);
  S.WriteStr("Hi");
  S.WriteStr("");
  // Each value must appear low byte first, with Integer taking two bytes and LongInt four. Each
  // string is a length byte followed by its characters.
  EXPECT_EQ(S.Data(), bytes({0xAB, 0x34, 0x12, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x04, 0x03, 0x02, 0x01, 2,
                             'H', 'i', 0}));
  S.Seek(0);
  EXPECT_EQ(S.ReadByte(), 0xAB);
  EXPECT_EQ(S.ReadWord(), 0x1234);
  EXPECT_EQ(S.ReadInteger(), -2);
  EXPECT_EQ(S.ReadLongInt(), -2147483647 - 1);
  EXPECT_EQ(S.ReadLongInt(), 0x01020304);
  EXPECT_EQ(S.ReadStr(), "Hi");
  EXPECT_EQ(S.ReadStr(), "");
  EXPECT_EQ(S.Status, stOk);
}

TEST(Stream, StringsKeepAllBytesAndStopAt255) {
  std::string all;
  for (int c = 0; c < 256; ++c)
    all.push_back(char(c));
  TMemoryStream S;
  S.WriteStr(all.substr(1)); // 255 characters: stored whole
  S.WriteStr(all + "extra"); // longer: cut to 255
  S.Seek(0);
  EXPECT_EQ(S.ReadStr(), all.substr(1));
  EXPECT_EQ(S.ReadStr(), all.substr(0, 255));
  // Remaining is 0, so the cut string left no trace of its extra bytes.
  EXPECT_EQ(S.Remaining(), 0);
}

TEST(Stream, FirstErrorSticksAndReadsGiveZeros) {
  TMemoryStream S(bytes({1, 2, 3}));
  EXPECT_EQ(S.ReadWord(), 0x0201);
  EXPECT_EQ(S.ReadLongInt(), 0); // only one byte left: error, zeros
  EXPECT_EQ(S.Status, stReadError);
  // Once in error, GetPos reports -1. Seek does not clear the error, so the read after Seek(0)
  // still gives 0.
  EXPECT_EQ(S.GetPos(), -1);
  S.Seek(0);
  EXPECT_EQ(S.ReadByte(), 0);
  S.WriteByte(9);
  // The write was dropped while the error stood. Reset clears the error, and reading byte 0 then
  // shows it unchanged.
  S.Reset();
  S.Seek(0);
  EXPECT_EQ(S.ReadByte(), 1); // the failed write changed nothing
}

TEST(Stream, LengthBeyondTheEndAllocatesNothing) {
  TMemoryStream S(bytes({0xFF, 'a', 'b'}));
  // A length byte of 255 with only two bytes behind it fails at once and returns empty. It does
  // not reserve room for the claimed length.
  EXPECT_EQ(S.ReadStr(), "");
  EXPECT_EQ(S.Status, stReadError);
  TMemoryStream T(bytes({1, 2}));
  EXPECT_EQ(T.ReadBytes(0x7FFFFFFF), "");
  EXPECT_EQ(T.Status, stReadError);
}

TEST(Stream, ErrorHookSeesEveryError) {
  // calls is static so the captureless lambda can count it. The hook is cleared before the check
  // so later tests run without it.
  static int calls = 0;
  StreamError = [](TStream &S) { calls += S.Status == stReadError; };
  TMemoryStream S;
  S.ReadByte();
  StreamError = nullptr;
  EXPECT_EQ(calls, 1);
}

// A small streamable type for the registration tests.
struct TTestPoint : TObject {
  Integer X = 0, Y = 0;
  void Store(TStream &S) const override {
    S.WriteInteger(X);
    S.WriteInteger(Y);
  }
  // Reads the fields in the order Store wrote them and returns a new object, which Get hands back
  // in a unique_ptr.
  static TObject *Load(TStream &S) {
    auto *p = new TTestPoint;
    p->X = S.ReadInteger();
    p->Y = S.ReadInteger();
    return p;
  }
};
struct TOther : TObject {};
// Links number 3000 with TTestPoint's typeid and its loader. As the conflict test below shows, a
// type may have only one number.
const TStreamRec RTestPoint = {3000, &typeid(TTestPoint), TTestPoint::Load};

TEST(Stream, PutAndGetRegisteredObjects) {
  ASSERT_TRUE(RegisterType(RTestPoint));
  EXPECT_TRUE(RegisterType(RTestPoint)); // again: harmless
  TTestPoint p;
  p.X = 5;
  p.Y = -1;
  TMemoryStream S;
  S.Put(&p);
  S.Put(nullptr);
  EXPECT_EQ(S.Data(), bytes({0xB8, 0x0B, 5, 0, 0xFF, 0xFF, 0, 0}));
  S.Seek(0);
  std::unique_ptr<TObject> got = S.Get();
  auto *q = dynamic_cast<TTestPoint *>(got.get());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->X, 5);
  EXPECT_EQ(q->Y, -1);
  EXPECT_EQ(S.Get(), nullptr); // type 0: no object, no error
  EXPECT_EQ(S.Status, stOk);
  UnregisterType(3000);
}

TEST(Stream, RegistrationConflictsAreRefused) {
  ASSERT_TRUE(RegisterType(RTestPoint));
  // The same number with another loadable type is refused, so that a number never leads Get to two
  // loaders.
  EXPECT_FALSE(RegisterType({3000, &typeid(TOther), [](TStream &) -> TObject * { return new TOther; }}));
  EXPECT_FALSE(RegisterType({3001, &typeid(TTestPoint), TTestPoint::Load})); // one number per type
  // Number 0 is refused, because Get treats type 0 as no object.
  EXPECT_FALSE(RegisterType({0, &typeid(TOther), nullptr}));
  // A write-only type may share a loadable type's number.
  EXPECT_TRUE(RegisterType({3000, &typeid(TOther), nullptr}));
  UnregisterType(3000);
}

TEST(Stream, UnregisteredTypesGiveGetAndPutErrors) {
  TMemoryStream S(bytes({0x39, 0x30, 1, 2}));
  EXPECT_EQ(S.Get(), nullptr);
  EXPECT_EQ(S.Status, stGetError);
  EXPECT_EQ(S.ErrorInfo, 12345);
  TOther o;
  TMemoryStream T;
  // With no record for TOther, Put fails before it writes anything, and the stream stays empty.
  T.Put(&o);
  EXPECT_EQ(T.Status, stPutError);
  EXPECT_EQ(T.Data(), "");
}

TEST(Stream, DeeplyNestedObjectsAreAReadErrorNotACrash) {
  RegisterType(RCollection);
  // Collections holding one collection each, far deeper than any real file.
  TMemoryStream S;
  // 100000 nested headers go far past any sane depth. Get must stop with a read error instead of
  // following them all.
  for (int i = 0; i < 100000; ++i) {
    S.WriteWord(otCollection);
    StoreCollectionHeader(S, 1, 1, 0);
  }
  S.Seek(0);
  EXPECT_EQ(S.Get(), nullptr);
  EXPECT_EQ(S.Status, stReadError);
}

class FileStreamTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The directory is named after the seed and the test, so tests and runs never share files.
    // TearDown removes it.
    dir = std::filesystem::temp_directory_path() /
          ("vexlo_stream_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const char *name) { return (dir / name).string(); }
  std::filesystem::path dir;
};

TEST_F(FileStreamTest, OpenModesAndErrors) {
  {
    // The 4-byte buffer is smaller than the string. GetSize counts 1 + 11 + 4 = 16 bytes,
    // including what is still buffered.
    TBufStream S(path("a.bin"), stCreate, 4);
    S.WriteStr("hello world");
    S.WriteLongInt(7);
    EXPECT_EQ(S.GetSize(), 16);
    S.Seek(1);
    EXPECT_EQ(S.ReadBytes(5), "hello");
    EXPECT_EQ(S.Status, stOk);
  }
  {
    TBufStream S(path("a.bin"), stOpenRead, 4096);
    EXPECT_EQ(S.ReadStr(), "hello world");
    EXPECT_EQ(S.ReadLongInt(), 7);
    S.WriteByte(1); // read-only: the buffer shows it when written out
    S.Flush();
    EXPECT_EQ(S.Status, stWriteError);
  }
  {
    TDosStream S(path("a.bin"), stOpenWrite);
    S.WriteByte(3);
    EXPECT_EQ(S.Status, stOk);
    S.ReadByte();
    EXPECT_EQ(S.Status, stReadError);
  }
  struct Case {
    std::string name;
    Word mode;
    Integer info;
  } cases[] = {{path("missing"), stOpenRead, 2},
               {path("missing"), stOpen, 2},
               {path("no/such/dir"), stCreate, 2},
               {dir.string(), stOpenRead, 5}, // a directory
               {path("a.bin"), 0x1234, 12}};
  // Each failed open must leave stInitError with a code in ErrorInfo. The constructor returns
  // normally, so the loop keeps going.
  for (const Case &c : cases) {
    TBufStream S(c.name, c.mode, 16);
    EXPECT_EQ(S.Status, stInitError) << c.name;
    EXPECT_EQ(S.ErrorInfo, c.info) << c.name;
  }
}

// The buffered stream must behave exactly like a plain one under any mix of
// reads, writes, seeks and truncations; a memory stream is the reference.
TEST_F(FileStreamTest, BufferedStreamMatchesMemoryStream) {
  std::mt19937 rng(42);
  // Buffer sizes run from one byte, which flushes on every byte, up to one larger than any single
  // write.
  for (Word bufSize : {1, 3, 16, 4096}) {
    TBufStream F(path("r.bin"), stCreate, bufSize);
    TMemoryStream M;
    for (int step = 0; step < 3000; ++step) {
      int op = int(rng() % 10);
      LongInt size = M.GetSize();
      if (op < 4) {
        std::string data(rng() % 40, '\0');
        for (char &c : data)
          c = char(rng());
        F.WriteBytes(data);
        M.WriteBytes(data);
      } else if (op < 7) {
        LongInt n = LongInt(rng() % 40);
        // Reads are clamped to what remains, so neither stream hits an error and both must return
        // the same bytes.
        if (n > M.Remaining()) n = M.Remaining();
        ASSERT_EQ(F.ReadBytes(n), M.ReadBytes(n)) << bufSize << " step " << step;
      } else if (op < 9) {
        // Seeks land anywhere from 0 to the end, inclusive.
        LongInt to = size ? LongInt(rng() % (size + 1)) : 0;
        F.Seek(to);
        M.Seek(to);
      } else if (rng() % 4 == 0) {
        F.Truncate();
        M.Truncate();
      }
      ASSERT_EQ(F.GetPos(), M.GetPos());
      ASSERT_EQ(F.GetSize(), M.GetSize()) << bufSize << " step " << step;
      ASSERT_EQ(F.Status, stOk);
    }
    // Flush before reopening, so the file holds every buffered byte that is compared with the
    // reference.
    F.Flush();
    TDosStream R(path("r.bin"), stOpenRead);
    EXPECT_EQ(R.ReadBytes(R.GetSize()), M.Data());
  }
}

TEST(Collection, StringCollectionStoresSortedWithLimitAndDuplicates) {
  TStringCollection c(2, 3);
  for (const char *s : {"b", "ab", "a", "b", "\xE9"})
    c.Insert(s);
  ASSERT_EQ(c.GetCount(), 4); // the second "b" is a duplicate
  EXPECT_EQ(c.At(0), "a");
  EXPECT_EQ(c.At(1), "ab");
  EXPECT_EQ(c.At(3), "\xE9"); // byte order: 0xE9 after ASCII
  EXPECT_EQ(c.Limit(), 5);    // 2, then grown by 3
  TMemoryStream S;
  S.Put(&c); // unregistered yet
  EXPECT_EQ(S.Status, stPutError);
  RegisterType(RStringCollection);
  TMemoryStream T;
  T.Put(&c);
  EXPECT_EQ(T.Data(), bytes({51, 0, 4, 0, 5, 0, 3, 0, 1, 'a', 2, 'a', 'b', 1, 'b', 1, 0xE9, 0}));
  T.Seek(0);
  auto back = T.Get();
  auto *d = dynamic_cast<TStringCollection *>(back.get());
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->GetCount(), 4);
  EXPECT_EQ(d->At(2), "b");
  EXPECT_EQ(d->Limit(), 5);
  EXPECT_EQ(d->Delta(), 3);
}

TEST(Collection, HostileHeadersAreReadErrors) {
  struct Case {
    const char *what;
    std::string data;
    Integer status;
  } cases[] = {
      {"negative count", bytes({0xFF, 0xFF, 0, 0, 0, 0}), stReadError},
      {"count above the 16-bit maximum", bytes({0x00, 0x7F, 0, 0, 0, 0}), stReadError},
      {"count larger than the data", bytes({0x10, 0x00, 0x10, 0, 0, 0, 1, 'a'}), stReadError},
      {"huge limit is only a number", bytes({0, 0, 0xFF, 0x7F, 0, 0, 0}), stOk},
  };
  for (const Case &c : cases) {
    TMemoryStream S(c.data);
    TStringCollection coll(0, 0);
    coll.Load(S);
    EXPECT_EQ(S.Status, c.status) << c.what;
    // Whatever the header claims, Limit never exceeds MaxCollectionSize, so a huge limit only
    // loads as a number.
    EXPECT_LE(coll.Limit(), MaxCollectionSize) << c.what;
  }
}

TEST(Collection, ObjectCollectionStoresItemsThroughPut) {
  RegisterType(RCollection);
  RegisterType(RTestPoint);
  TCollection c(0, 4);
  auto p = std::make_unique<TTestPoint>();
  p->X = 1;
  c.Insert(std::move(p));
  // A null item is stored too, as type 0, and it loads back as null.
  c.Insert(nullptr);
  TMemoryStream S;
  S.Put(&c);
  EXPECT_EQ(S.Data(), bytes({50, 0, 2, 0, 4, 0, 4, 0, 0xB8, 0x0B, 1, 0, 0, 0, 0, 0}));
  S.Seek(0);
  auto back = S.Get();
  auto *d = dynamic_cast<TCollection *>(back.get());
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->GetCount(), 2);
  EXPECT_EQ(dynamic_cast<TTestPoint *>(d->At(0))->X, 1);
  EXPECT_EQ(d->At(1), nullptr);
  UnregisterType(3000);
}

} // namespace
