// The save as a sequence of steps: the unit written safely with its .BAK,
// DEFINES.DEF beside it, the design marked saved only when the unit was
// written, and later steps slotting in by number.
#include <filesystem>

#include "SourceTestSupport.h"
#include "source/SourceReader.h"

namespace {
// The unit without its "Created" date line.
std::string WithoutDate(const std::string &unit) {
  size_t pos = unit.find("{ Created : ");
  if (pos == std::string::npos) return unit;
  size_t end = unit.find("\r\n", pos);
  return unit.substr(0, pos) + unit.substr(end);
}
} // namespace

TEST(Save, WritesUnitBackupAndDefines) {
  ReportRecorder reports;
  TempDir dir;
  NewDemoDesign("");
  Project.TVTool = true;
  SetDesignModified(true);
  std::string file = dir.File("MYAPP.PAS");
  ASSERT_TRUE(SaveDesign(file));
  EXPECT_FALSE(DesignModified());
  EXPECT_EQ(Project.UnitName, "MYAPP"); // an empty unit name comes from the file name
  std::string first = ReadWholeFile(file);
  EXPECT_NE(first.find("unit MYAPP;\r\n"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(dir.File("DEFINES.DEF")),
            "{@# Definition file for Demo #@}\r\n{$DEFINE TVTool}\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("MYAPP.BAK")));

  // The second save keeps the first unit and DEFINES.DEF as .BAK and writes
  // the same unit again.
  ASSERT_TRUE(SaveDesign(file));
  EXPECT_EQ(ReadWholeFile(dir.File("MYAPP.BAK")), first);
  EXPECT_EQ(ReadWholeFile(dir.File("DEFINES.BAK")), ReadWholeFile(dir.File("DEFINES.DEF")));
  EXPECT_EQ(WithoutDate(ReadWholeFile(file)), WithoutDate(first));
  EXPECT_TRUE(reports.Reports().empty());
  // No temporary files are left behind.
  int files = 0;
  for (auto &e : std::filesystem::directory_iterator(dir.Path))
    ++files, (void)e;
  EXPECT_EQ(files, 4);
}

TEST(Save, ReadSaveReadGivesTheSameBytesButTheDate) {
  ReportRecorder reports;
  TempDir dir;
  BuildRichDesign();
  std::string file = dir.File("DEMO.PAS");
  ASSERT_TRUE(SaveDesign(file));
  std::string first = ReadWholeFile(file);
  ASSERT_TRUE(ReadVxlCodeFile(file));
  ASSERT_TRUE(SaveDesign(file));
  EXPECT_EQ(WithoutDate(ReadWholeFile(file)), WithoutDate(first));
  EXPECT_TRUE(reports.Reports().empty());
}

TEST(Save, FailureKeepsTheOldFileAndTheDesignModified) {
  ReportRecorder reports;
  TempDir dir;
  NewDemoDesign();
  SetDesignModified(true);
  // A directory that does not exist.
  EXPECT_FALSE(SaveDesign(dir.File("missing/DEMO.PAS")));
  EXPECT_TRUE(DesignModified());
  ASSERT_FALSE(reports.Reports().empty());
  EXPECT_EQ(reports.Reports().back(), "Error creating file " + dir.File("missing/DEMO.PAS"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

  // A unit name taken by a directory: nothing is replaced.
  RecordedReports().clear();
  std::filesystem::create_directories(dir.File("TAKEN.PAS"));
  EXPECT_FALSE(SaveDesign(dir.File("TAKEN.PAS")));
  EXPECT_TRUE(DesignModified());
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("TAKEN.PAS")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("DEFINES.DEF"))); // the save stopped at the unit
}

TEST(Save, LaterStepsSlotIn) {
  ReportRecorder reports;
  TempDir dir;
  NewDemoDesign();
  std::vector<std::string> order;
  AddSaveStep(svStringResource, "string resource", [&](TSaveContext &c) {
    order.push_back("strings " + std::to_string(c.UnitWritten));
    return true;
  });
  AddSaveStep(svResInclude, "resource include", [&](TSaveContext &c) {
    order.push_back("vxlres " + std::to_string(DesignModified()));
    return true;
  });
  AddSaveStep(svHelpSource, "help source", [&](TSaveContext &) {
    order.push_back("help");
    return false; // stops the save here
  });
  SetDesignModified(true);
  EXPECT_TRUE(SaveDesign(dir.File("DEMO.PAS")));
  EXPECT_EQ(order, std::vector<std::string>{"help"});
  EXPECT_TRUE(DesignModified());

  order.clear();
  AddSaveStep(svHelpSource, "help source", [&](TSaveContext &) {
    order.push_back("help");
    return true;
  });
  EXPECT_TRUE(SaveDesign(dir.File("DEMO.PAS")));
  EXPECT_EQ(order, (std::vector<std::string>{"help", "strings 1", "vxlres 0"}));
  for (int step : {svHelpSource, svStringResource, svResInclude})
    RemoveSaveStep(step);
}
