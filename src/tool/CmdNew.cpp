// vexlo-tool new FILE --name NAME [options]: saves a new design with those
// settings, as the designer's New and Save do.
#include <cstdio>

#include "application/Design.h"
#include "application/Project.h"
#include "help/HelpContexts.h"
#include "source/CompanionFiles.h"
#include "source/SourceWriter.h"
#include "support/FileUtil.h"
#include "tool/ToolCommand.h"
#include "tool/ToolReport.h"
#include "tv/Cp437.h"

static const char *const NewUsage =
    "usage: vexlo-tool new FILE --name NAME [--language default|english|dutch] [--help HELPFILE]\n"
    "       [--editor] [--printer] [--3d] [--heapviewer] [--clock] [--tvtoys]\n";

// Wrong arguments exit with 2. Failures after parsing exit with 1.
static int usageError(const std::string &text) {
  std::fprintf(stderr, "vexlo-tool new: %s\n", text.c_str());
  std::fputs(NewUsage, stderr);
  return 2;
}

static int runNew(const std::vector<std::string> &args) {
  std::string file, name, helpFile;
  Byte language = langDefault;
  bool help = false, editor = false, printer = false, tvTool = false, heapViewer = false, clock = false,
       tvToys = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    // Takes the next argument as this option's value and advances i past it, so the value is never
    // read as an option or a file. Returns false when the option is the last argument.
    auto value = [&](std::string &out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    if (a == "--name") {
      if (!value(name)) return usageError("--name needs a value");
    } else if (a == "--language") {
      std::string l;
      if (!value(l)) return usageError("--language needs a value");
      if (l == "default")
        language = langDefault;
      else if (l == "english")
        language = langEnglish;
      else if (l == "dutch")
        language = langDutch;
      else
        return usageError("unknown language '" + l + "'");
    } else if (a == "--help") {
      if (!value(helpFile)) return usageError("--help needs a help file name");
      help = true;
    } else if (a == "--editor") {
      editor = true;
    } else if (a == "--printer") {
      printer = true;
    } else if (a == "--3d") {
      tvTool = true;
    } else if (a == "--heapviewer") {
      heapViewer = true;
    } else if (a == "--clock") {
      clock = true;
    } else if (a == "--tvtoys") {
      tvToys = true;
    } else if (!a.empty() && a[0] == '-') {
      return usageError("unknown option '" + a + "'");
    } else if (file.empty()) {
      file = a;
    } else {
      return usageError("more than one file named");
    }
  }
  if (file.empty()) return usageError("no file named");
  // The name is checked after conversion, so the rules apply to its code page 437 characters.
  name = Utf8ToCp437(name);
  if (!IsUsableAppName(name))
    return usageError("the application name needs 1 to 30 letters, digits or \"_\", not a digit first, and "
                      "none of the unit's marker words (Application, Help, HSXXXX, IDXXXX, Stage, tv...)");

  InstallToolReports();
  InstallDesignHooks();
  InstallCompanionFiles();
  // The design is started fresh before any setting is applied. Each setting then overwrites what
  // StartNewDesign left.
  StartNewDesign();
  // The settings in the order the configuration dialog applies them.
  Project.AppName = name;
  Project.Language = language;
  // The help contexts get the language before the standard help texts are reset.
  HelpCtxs->SetLanguage(language);
  HelpCtxs->ResetStandardHelpTexts();
  Project.Help = help;
  SwitchEditorOption(editor);
  Project.Printer = printer;
  Project.TVTool = tvTool;
  Project.HeapViewer = heapViewer;
  Project.Clock = clock;
  SwitchTVToysOption(tvToys);
  // An empty helpFile, when --help is not given, stores an empty name. A longer name is cut to
  // MaxShortName characters.
  Project.HelpFile = Utf8ToCp437(helpFile).substr(0, MaxShortName);
  SetDesignModified(true);
  // A file without an extension is saved as .PAS. A failed save exits with 1. Otherwise any
  // message reported along the way still makes the exit code 1.
  if (!SaveDesign(DefaultExt(file, ".PAS"))) return 1;
  return ToolExitCode();
}

static ToolCommandRegistrar reg({"new", "save a new design: new FILE --name NAME [options]", runNew,
                                 NewUsage});
