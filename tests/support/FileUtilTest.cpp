/*
 * Tests the file-name helpers, wildcard targets and case-insensitive pattern matching. It also
 * tests the operations that find, check, list, delete, copy, move, back up and rewrite files.
 * FileUtilTest gives each test a fresh scratch directory and points ShowError at captureError, so
 * a test can check both the files left behind and the exact messages reported. TearDown restores
 * the report routines. FileSizeLimit makes writes past a byte count fail, which lets the failure
 * tests check that a short write leaves the old files and no partial targets.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "TestFiles.h"
#include "support/FileUtil.h"
#include "support/Report.h"

namespace fs = std::filesystem;

namespace {
// Messages reported through ShowError during a test, in order, with the help context dropped.
// SetUp clears the list before each test.
std::vector<std::string> errors;
void captureError(const std::string &text, Word) { errors.push_back(text); }

class FileUtilTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    errors.clear();
    ShowError = captureError;
  }
  void TearDown() override { ResetReportRoutines(); }

  // The names are sorted, so comparisons do not depend on the order in which the directory is
  // read.
  std::vector<std::string> names() const {
    std::vector<std::string> r;
    for (const auto &e : fs::directory_iterator(dir.path()))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }

  ScratchDir dir;
};

// Limits the size of files this process may write, so a write fails the way
// a full disk makes it fail (as root, permissions cannot be used for that).
class FileSizeLimit {
public:
  // Saves the current limit and SIGXFSZ handler, then ignores SIGXFSZ. The signal's default action
  // ends the process; ignored, it lets a write past the limit fail with an error instead. Only the
  // soft limit is lowered, so the destructor can raise it back.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = old_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

private:
  rlimit old_;
  void (*oldHandler_)(int);
};
} // namespace

TEST(FileNames, ExtensionsAndDirectories) {
  struct Case {
    std::string got, expected;
  };
  // DefaultExt adds the extension only when the last part of the name has no dot. A dot in a
  // directory does not count, and the leading dot of .profile is not an extension. ForceExt
  // replaces only the last extension, and an empty directory for PutInDir leaves the bare name.
  const Case cases[] = {
      {DefaultExt("HELP", ".TXT"), "HELP.TXT"},
      {DefaultExt("HELP.DOC", ".TXT"), "HELP.DOC"},
      {DefaultExt("my.dir/HELP", ".TXT"), "my.dir/HELP.TXT"},
      {DefaultExt(".profile", ".PAS"), ".profile.PAS"},
      {ForceExt("dir/PROG.PAS", ".BAK"), "dir/PROG.BAK"},
      {ForceExt("a.b.c", ".BAK"), "a.b.BAK"},
      {ForceExt("my.dir/PROG", ".BAK"), "my.dir/PROG.BAK"},
      {PutInDir("x/PROG.PAS", "out"), "out/PROG.PAS"},
      {PutInDir("PROG.PAS", "out/"), "out/PROG.PAS"},
      {PutInDir("x/PROG.PAS", ""), "PROG.PAS"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.got, c.expected);
}

TEST(FileNames, TargetNameFollowsWildcards) {
  struct Case {
    const char *source, *pattern, *expected;
  };
  // A pattern letter replaces the source letter at the same position, ? copies the source letter
  // there, and * copies the rest of that part. So R?X against REPORT gives R, E, X, and AB* keeps
  // PORT. A pattern ending in / is a directory that takes the source name. The source's own
  // directory is dropped.
  const Case cases[] = {
      {"REPORT.TXT", "*.BAK", "REPORT.BAK"},
      {"REPORT.TXT", "R?X.*", "REX.TXT"},
      {"REPORT.TXT", "/out/", "/out/REPORT.TXT"},
      {"src/REPORT.TXT", "*.*", "REPORT.TXT"},
      {"REPORT.TXT", "AB*.TXT", "ABPORT.TXT"},
      {"REPORT.TXT", "*", "REPORT"},
      {"REPORT.TXT", "NEW.DOC", "NEW.DOC"},
      {"REPORT.TXT", "NEW", "NEW"},
      {"REPORT.TXT", "*.T?", "REPORT.TX"},
      {"README", "*.*", "README"},                           // no lone dot for a source without extension
      {"BC.X", "A????.*", "AC.X"},                           // "?" past the source name is dropped
      {"my_long_design.pas", "*.BAK", "my_long_design.BAK"}, // no 8.3 cut
      {"x/.hidden", "out/*.*", "out/.hidden"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TargetName(c.source, c.pattern), c.expected) << c.source << " -> " << c.pattern;
}

TEST(FileNames, PatternsIgnoreLetterCase) {
  struct Case {
    const char *name, *pattern;
    bool matches;
  };
  // Matching ignores case. *.* also matches a name without a dot, ? stands for exactly one
  // character, and * may match nothing.
  const Case cases[] = {
      {"report.txt", "*.TXT", true}, {"README", "*.*", true},    {"a.b", "?.B", true},
      {"ab.c", "?.c", false},        {"PROG", "PROG.*", true},   {"prog.pas", "PROG.PAS", true},
      {"x.pas", "*.bak", false},     {"a.tar.gz", "*.GZ", true}, {"abc", "a*c", true},
      {"abcd", "a*c", false},        {"aXbXc", "a*b*c", true},   {"", "*", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(FileUtilTest, FindFileNoCaseResolvesEveryPart) {
  fs::create_directory(dir / "Sub");
  writeFile(dir / "Sub/Prog.Pas", "x");
  // Each part of the path is matched ignoring case, and the result carries the spelling on disk. A
  // missing part anywhere, or an empty path, gives an empty string.
  EXPECT_EQ(FindFileNoCase(dir / "sub/PROG.PAS"), dir / "Sub/Prog.Pas");
  EXPECT_EQ(FindFileNoCase(dir / "Sub/Prog.Pas"), dir / "Sub/Prog.Pas");
  EXPECT_EQ(FindFileNoCase(dir / "SUB"), dir / "Sub");
  EXPECT_EQ(FindFileNoCase(dir / "sub/missing.pas"), "");
  EXPECT_EQ(FindFileNoCase(dir / "nodir/prog.pas"), "");
  EXPECT_EQ(FindFileNoCase(""), "");

  // The exact spelling wins over another file that differs only in case.
  writeFile(dir / "a.txt", "lower");
  writeFile(dir / "A.TXT", "upper");
  EXPECT_EQ(FindFileNoCase(dir / "A.TXT"), dir / "A.TXT");
  EXPECT_EQ(FindFileNoCase(dir / "a.txt"), dir / "a.txt");

  // A relative path stays relative.
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The test switches into the scratch directory and switches back at the end. A leading ./ is
  // kept as well.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  EXPECT_EQ(FindFileNoCase("sub/prog.PAS"), "Sub/Prog.Pas");
  EXPECT_EQ(FindFileNoCase("./SUB/prog.PAS"), "./Sub/Prog.Pas");
  ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(FileUtilTest, ExistenceTestsIgnoreCaseAndKeepWorkingDirectory) {
  fs::create_directory(dir / "Out");
  writeFile(dir / "File.Txt", "x");
  char before[4096], after[4096];
  // The working directory is compared before and after to show the checks do not change it.
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  EXPECT_TRUE(FileExists(dir / "FILE.TXT"));
  EXPECT_FALSE(FileExists(dir / "NONE.TXT"));
  EXPECT_TRUE(IsDirectory(dir / "out"));
  // A trailing slash and a different letter case are both accepted. A plain file is not a
  // directory.
  EXPECT_TRUE(IsDirectory(dir / "OUT/"));
  EXPECT_TRUE(IsDirectory("/"));
  EXPECT_FALSE(IsDirectory(dir / "file.txt"));
  EXPECT_FALSE(IsDirectory(dir / "none"));
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(before, after);
}

TEST_F(FileUtilTest, ForEachFileHonoursAttributes) {
  writeFile(dir / "b.pas", "");
  writeFile(dir / "A.PAS", "");
  writeFile(dir / "c.txt", "");
  writeFile(dir / ".hidden.pas", "");
  fs::create_directory(dir / "sub.pas");
  auto find = [&](const std::string &pattern, Word attr) {
    std::vector<std::string> r;
    ForEachFile(pattern, attr, [&](const std::string &f) { r.push_back(f); });
    return r;
  };
  // faArchive lists plain files only, leaving out the hidden .hidden.pas and the directory
  // sub.pas.
  EXPECT_EQ(find(dir / "*.pas", faArchive), (std::vector<std::string>{dir / "A.PAS", dir / "b.pas"}));
  EXPECT_EQ(DosError, 0);
  // Adding faDirectory brings in sub.pas. faAnyFile below also adds the hidden file, for 4 in all.
  EXPECT_EQ(find(dir / "*.PAS", faArchive | faDirectory),
            (std::vector<std::string>{dir / "A.PAS", dir / "b.pas", dir / "sub.pas"}));
  EXPECT_EQ(find(dir / "*.pas", faAnyFile).size(), 4u);
  // A pattern that itself starts with a dot finds the hidden file.
  EXPECT_EQ(find(dir / ".*.pas", faArchive), (std::vector<std::string>{dir / ".hidden.pas"}));
  EXPECT_TRUE(find(dir / "*.doc", faAnyFile).empty());
  // DosError is 18 when nothing matches and 3 when the directory is missing. It was 0 after a
  // search that found files.
  EXPECT_EQ(DosError, 18);
  EXPECT_TRUE(find(dir / "missing/*.*", faAnyFile).empty());
  EXPECT_EQ(DosError, 3);
}

TEST_F(FileUtilTest, DeleteFilesTakesMatchesInAnyCase) {
  writeFile(dir / "one.tmp", "");
  writeFile(dir / "TWO.TMP", "");
  writeFile(dir / "keep.pas", "");
  // Both one.tmp and TWO.TMP match *.tmp. A pattern with no match still returns true and reports
  // nothing.
  EXPECT_TRUE(DeleteFiles(dir / "*.tmp"));
  EXPECT_EQ(names(), std::vector<std::string>{"keep.pas"});
  EXPECT_TRUE(DeleteFiles(dir / "*.none"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileUtilTest, CopyFilesKeepsTimeAndReplacesTargets) {
  fs::create_directory(dir / "out");
  writeFile(dir / "a.txt", "alpha");
  writeFile(dir / "b.txt", "beta");
  writeFile(dir / "out/A.TXT", "old");
  // a.txt gets a modification time of 1000000000 seconds, so the copy can be checked for keeping
  // it.
  timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir / "a.txt").c_str(), times, 0), 0);

  // An existing directory given without a final "/" takes the files.
  EXPECT_TRUE(CopyFiles(dir / "*.TXT", dir / "out", 0));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(readFile(dir / "out/A.TXT"), "alpha"); // the existing file in another case was replaced
  EXPECT_FALSE(fs::exists(dir / "out/a.txt"));
  EXPECT_EQ(readFile(dir / "out/b.txt"), "beta");
  struct stat st;
  ASSERT_EQ(stat((dir / "out/A.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);

  // Renaming copy with a pattern, and a file copied onto itself survives.
  EXPECT_TRUE(CopyFiles(dir / "a.txt", dir / "*.bak", 0));
  EXPECT_EQ(readFile(dir / "a.bak"), "alpha");
  EXPECT_TRUE(CopyFiles(dir / "a.txt", dir / "A.TXT", 0));
  EXPECT_EQ(readFile(dir / "a.txt"), "alpha");

  // A target that cannot be created is reported with the file's name.
  EXPECT_FALSE(CopyFiles(dir / "a.txt", dir / "nodir/x.txt", 0));
  ASSERT_EQ(errors.size(), 1u);
  // The message names the target path as it was given.
  EXPECT_EQ(errors[0], "Could not create " + dir / "nodir/x.txt" + ".");
}

TEST_F(FileUtilTest, CopyFailureLeavesNoPartialTarget) {
  writeFile(dir / "big.dat", std::string(20000, 'x'));
  writeFile(dir / "big.out", "previous");
  {
    // The 20000-byte copy passes the 4096-byte limit part way through.
    FileSizeLimit limit(4096);
    EXPECT_FALSE(CopyFiles(dir / "big.dat", dir / "big.out", 0));
  }
  EXPECT_EQ(readFile(dir / "big.out"), "previous");
  // No temporary or partial file is left beside the two originals.
  EXPECT_EQ(names(), (std::vector<std::string>{"big.dat", "big.out"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Disk write error or disk full.");
}

TEST_F(FileUtilTest, MoveFilesRenames) {
  writeFile(dir / "a.pas", "A");
  writeFile(dir / "b.pas", "B");
  writeFile(dir / "A.BAK", "old A");
  writeFile(dir / "a.bak", "old a"); // a second old backup in another case
  // a.pas replaces both A.BAK and a.bak and keeps the spelling A.BAK. b.pas becomes b.BAK, taking
  // its name from the source and its extension from the pattern.
  EXPECT_TRUE(MoveFiles(dir / "*.PAS", dir / "*.BAK", 0));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(names(), (std::vector<std::string>{"A.BAK", "b.BAK"}));
  EXPECT_EQ(readFile(dir / "A.BAK"), "A");
  EXPECT_EQ(readFile(dir / "b.BAK"), "B");

  // Same text: nothing happens. A change of letter case only renames.
  EXPECT_TRUE(MoveFiles(dir / "A.BAK", dir / "A.BAK", 0));
  EXPECT_TRUE(MoveFiles(dir / "b.BAK", dir / "B.BAK", 0));
  EXPECT_EQ(names(), (std::vector<std::string>{"A.BAK", "B.BAK"}));
  EXPECT_EQ(readFile(dir / "B.BAK"), "B");

  // A missing source matches nothing and says nothing.
  EXPECT_TRUE(MoveFiles(dir / "none.pas", dir / "x.pas", 0));
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileUtilTest, MoveAcrossFileSystemsDeletesOnlyCopiedSources) {
  // Skipped unless /dev/shm is on a different device, where a move has to copy and then delete.
  ScratchDir other("/dev/shm");
  struct stat a, b;
  if (!other.ok() || stat(dir.path().c_str(), &a) != 0 || stat(other.path().c_str(), &b) != 0 ||
      a.st_dev == b.st_dev)
    GTEST_SKIP() << "needs a second file system at /dev/shm";
  writeFile(dir / "small.txt", "small");
  writeFile(dir / "large.txt", std::string(20000, 'L'));
  {
    FileSizeLimit limit(4096);
    // Under the limit, small.txt is copied and its source removed. The copy of large.txt fails, so
    // its source stays and nothing is left at the target. The call returns false and reports one
    // error.
    EXPECT_FALSE(MoveFiles(dir / "*.txt", other.path(), 0));
  }
  EXPECT_EQ(readFile(other / "small.txt"), "small");
  EXPECT_FALSE(fs::exists(dir / "small.txt"));
  EXPECT_EQ(readFile(dir / "large.txt"), std::string(20000, 'L')); // its copy failed: kept
  EXPECT_FALSE(fs::exists(other / "large.txt"));
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(FileUtilTest, MakeBackup) {
  EXPECT_TRUE(MakeBackup(dir / "PROG.PAS", 0)); // missing: nothing, silently
  EXPECT_TRUE(names().empty());
  EXPECT_TRUE(errors.empty());

  writeFile(dir / "PROG.PAS", "new");
  writeFile(dir / "PROG.BAK", "older");
  // The existing PROG.BAK is replaced by PROG.PAS, which is moved rather than copied, so only the
  // backup remains.
  EXPECT_TRUE(MakeBackup(dir / "PROG.PAS", 0));
  EXPECT_EQ(names(), std::vector<std::string>{"PROG.BAK"});
  EXPECT_EQ(readFile(dir / "PROG.BAK"), "new");

  writeFile(dir / "strings.tvr", "res");
  // The upper-case source name still finds strings.tvr.
  EXPECT_TRUE(MoveFiles(dir / "STRINGS.TVR", dir / "STRINGS.TVB", 0));
  EXPECT_EQ(readFile(dir / "STRINGS.TVB"), "res");
}

TEST_F(FileUtilTest, WriteFileAtomicallyReplacesInPlace) {
  std::string target = dir / "Unit.Pas";
  // The text is written byte for byte, line ends included.
  EXPECT_TRUE(WriteFileAtomically(target, "first\r\n", 0));
  EXPECT_EQ(readFile(target), "first\r\n");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);

  // Another spelling of the name rewrites the existing file, which keeps
  // its permissions.
  EXPECT_TRUE(WriteFileAtomically(dir / "UNIT.PAS", "second", 0));
  EXPECT_EQ(names(), std::vector<std::string>{"Unit.Pas"});
  EXPECT_EQ(readFile(target), "second");
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // Through a symbolic link the link stays and its file changes.
  writeFile(dir / "real.txt", "r");
  fs::create_symlink(dir / "real.txt", dir / "link.txt");
  EXPECT_TRUE(WriteFileAtomically(dir / "link.txt", "via link", 0));
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_EQ(readFile(dir / "real.txt"), "via link");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileUtilTest, WriteFileAtomicallyFailureLeavesOldFile) {
  std::string target = dir / "design.pas";
  writeFile(target, "old contents");
  {
    FileSizeLimit limit(4096);
    // The 100000-byte text passes the 4096-byte limit.
    EXPECT_FALSE(WriteFileAtomically(target, std::string(100000, 'n'), 7));
  }
  EXPECT_EQ(readFile(target), "old contents");
  EXPECT_EQ(names(), std::vector<std::string>{"design.pas"}); // no temporary file left
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Disk write error or disk full.");
  // LastIOError holds 101 after the failed write.
  EXPECT_EQ(LastIOError, 101);

  // A directory that does not exist.
  errors.clear();
  EXPECT_FALSE(WriteFileAtomically(dir / "nodir/x.pas", "x", 0));
  ASSERT_EQ(errors.size(), 1u);
  // A missing directory is reported as a file not found, naming the path as it was given.
  EXPECT_EQ(errors[0], "File " + dir / "nodir/x.pas" + " not found.");
}
