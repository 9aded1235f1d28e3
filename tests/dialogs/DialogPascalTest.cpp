// The code of a dialog design compiles with Free Pascal in Turbo Pascal
// mode against stand-in units (tests/dialogs/pascal) that declare only the
// names generated dialog code uses. The unit around it is made here: the
// constants, the objects' types and their constructors and methods.
#include <cstdlib>

#include "DialogTestSupport.h"
#include "menus/MenuObjects.h"

namespace {
bool HaveFpc() { return std::system("fpc -iV > /dev/null 2>&1") == 0; }

std::string Output(const std::string &command) {
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, p))
      out.append(buffer, n);
    pclose(p);
  }
  return out;
}
} // namespace

TEST(DialogPascal, GeneratedDialogsCompileInTurboPascalMode) {
  if (!HaveFpc()) GTEST_SKIP() << "fpc is not installed";
  ReportRecorder reports;
  FieldKind field;
  NewDemoDesign();
  TDialogObject *sample = BuildSampleDialog(tvDialog, true);
  Word popId = ObjCollection->Create(tvPopup);
  auto *pop = static_cast<TPopupObject *>(ObjCollection->FindObject(popId));
  pop->Name = "Pop";
  ObjCollection->AddLink(sample->ObjectID, UserCommands.GetValue("cmShowPop"), popId);
  TDialogObject *three = BuildSampleDialog(tv3DDialog, false);
  three->Dialog->Name = "Three";

  TCodeWriter w;
  w.Line("{$X+}");
  w.Line("unit DLGTEST;");
  w.Line("interface");
  w.Line("uses Objects, Drivers, Views, Dialogs, Menus, App, KXDlg;");
  w.Line("const");
  for (const TValueName &v : UserCommands)
    w.Line("  " + v.Name + " = " + std::to_string(v.Value) + ";");
  for (const ThcItem &h : *HelpCtxs)
    if (!h.hcConstant.empty() && h.HelpCtx >= 2000 && h.HelpCtx < 3000)
      w.Line("  " + h.hcConstant + " = " + std::to_string(h.HelpCtx) + ";");
  w.Line("type");
  ObjCollection->WriteAll(w, InterfaceType);
  w.Line("implementation");
  w.Line("uses KXUtil;");
  ObjCollection->WriteAll(w, ImplementationCode);
  w.Line("end.");
  ASSERT_TRUE(reports.Reports().empty()) << reports.Reports().front();

  TempDir dir;
  WriteWholeFile(dir.File("dlgtest.pas"), w.Text());
  const std::string stubs = std::string(VEXLO_SOURCE_DIR) + "/tests/dialogs/pascal";
  // Only the stand-ins and the run time library: the configuration file's
  // unit paths are left out (-n).
  std::string unitDir = Output("fpc -iTP");
  std::string os = Output("fpc -iTO"), version = Output("fpc -iV");
  auto trim = [](std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
      s.pop_back();
    return s;
  };
  const std::string target = trim(unitDir) + "-" + trim(os);
  std::string rtlDir =
      trim(Output("ls -d /usr/lib/*/fpc/" + trim(version) + "/units/" + target + "/rtl /usr/lib/fpc/" +
                  trim(version) + "/units/" + target + "/rtl 2>/dev/null | head -1"));
  ASSERT_FALSE(rtlDir.empty()) << "no Free Pascal run time library found";
  const std::string command = "cd " + dir.Path.string() + " && fpc -n -Mtp -v0 -Fu" + rtlDir + " -Fu" +
                              stubs + " -FU" + dir.Path.string() + " dlgtest.pas 2>&1";
  std::string out = Output(command + "; echo rc=$?");
  EXPECT_NE(out.find("rc=0"), std::string::npos) << out << "\n" << w.Text();
  EXPECT_TRUE(std::filesystem::exists(dir.File("dlgtest.ppu")));
}
