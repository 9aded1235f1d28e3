// vexlo-tool strres: the string-resource file list of a design, changed as
// the "String resource files" dialog's New and Del change it, then saved as
// the designer's Save does.
//   strres add UNIT RES IDENT   adds the pair (resource file, identifier file)
//   strres remove UNIT RES      removes the pair of that resource file
//   strres list UNIT            prints the pairs, one "RES<TAB>IDENT" a line
#include <cstdio>

#include "application/Design.h"
#include "application/Project.h"
#include "application/StringResFiles.h"
#include "source/CompanionFiles.h"
#include "source/SourceReader.h"
#include "source/SourceWriter.h"
#include "support/FileUtil.h"
#include "tool/ToolCommand.h"
#include "tool/ToolReport.h"
#include "tv/Cp437.h"

static int usage() {
  std::fprintf(stderr, "usage: vexlo-tool strres add UNIT RES IDENT\n"
                       "       vexlo-tool strres remove UNIT RES\n"
                       "       vexlo-tool strres list UNIT\n");
  return 2;
}

static int fail(const std::string &text) {
  std::fprintf(stderr, "vexlo-tool strres: %s\n", Cp437ToUtf8(text).c_str());
  return 1;
}

static int runStrRes(const std::vector<std::string> &args) {
  if (args.empty()) return usage();
  const std::string &verb = args[0];
  size_t wanted = verb == "add" ? 4 : verb == "remove" ? 3 : verb == "list" ? 2 : 0;
  if (wanted == 0 || args.size() != wanted) return usage();
  InstallToolReports();
  InstallDesignHooks();
  InstallCompanionFiles();
  if (!ReadVxlCodeFile(DefaultExt(Utf8ToCp437(args[1]), ".PAS"))) return 1;
  if (verb == "list") {
    for (const TStrResFilePair &pair : StringResFiles.Pairs())
      std::printf("%s\t%s\n", Cp437ToUtf8(pair.ResourceFile).c_str(),
                  Cp437ToUtf8(pair.IdentifierFile).c_str());
    return ToolExitCode();
  }
  std::string res = Utf8ToCp437(args[2]);
  if (verb == "add") {
    if (!StringResFiles.Insert({res, Utf8ToCp437(args[3])}))
      return fail("the list holds " + res + " already.");
  } else {
    Integer index = StringResFiles.IndexOf(res);
    if (index < 0) return fail("the list holds no " + res + ".");
    StringResFiles.AtDelete(index);
  }
  Project.StringResFilesChanged = true;
  SetDesignModified(true);
  if (!SaveDesign(Project.FileName)) return 1;
  return ToolExitCode();
}

static ToolCommandRegistrar
    reg({"strres", "change a design's string resource files: strres add|remove|list UNIT ...", runStrRes});
