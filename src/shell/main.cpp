// The designer's entry point: start-up, the event loop and shutdown, in the
// order the rest of the program relies on.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "application/Design.h"
#include "application/Project.h"
#include "design/ObjectHooks.h"
#include "shell/DesignerApp.h"
#include "shell/FileCommands.h"
#include "shell/Options.h"
#include "shell/Startup.h"
#include "shell/Version.h"
#include "source/CompanionFiles.h"
#include "support/DialogHooks.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Event.h"
#include "tv/HelpFile.h"
#include "tv/Screen.h"

int main(int argc, char **argv) {
  // 1. The banner, before anything else.
  WriteBanner();

  // 2. Options: the words of VEXLO, then the command line. Help and an
  //    unknown option end the program here, before the screen changes.
  GraphicMouse = false;
  TStartOptions options;
  std::string word;
  const char *environment = std::getenv("VEXLO");
  switch (ReadStartOptions(environment ? environment : "", std::vector<std::string>(argv + 1, argv + argc),
                           options, word)) {
  case TOptionOutcome::Help:
    WriteHelpScreen();
    return 0;
  case TOptionOutcome::Unknown:
    WriteRejection(word);
    return 1;
  case TOptionOutcome::Continue:
    break;
  }
  TakeStartOptions(options);

  // 3. Screen mode: black-and-white palette and the 43/50-line bit (a
  //    terminal keeps its own size; the bit is passed on all the same).
  ScreenMode = ApplyScreenOptions(ScreenMode, options);

  // 4. The log, in the current directory, with the program's own line.
  InitKXError("VEXLO.LOG");
  if (LogIsOpen()) WriteLogText(std::string("This is the protected mode ") + VexloTitle);

  // 5. The stream types the designer stores: string lists (with the
  //    numbered texts below) and help files.
  RegisterHelpFile();

  // 6. The multitasker's window title is the terminal's title here; it is
  //    set once the terminal is taken (step 12) and given back at the end.

  // 7. The scanner's default input and output need no closing on this
  //    platform: it reads from the source file it is given.

  // 8. The designer's numbered texts, STRINGS.TVR beside the program; a
  //    missing or unreadable file is reported and ends with exit code 1.
  LoadStrings();

  // 9. The project record starts cleared.
  Project.Clear();

  // 10. Mouse auto-repeat after 3 ticks.
  RepeatDelay = 3;

  // 11. The object kinds in ObjectHooks (in this order as they come:
  //     tvCalculator; tvDialog, tv3DDialog; tvMenuBar, tvPopup; tvUserCode;
  //     tvHelpWin; tvChDir; tvTextView; tvStandardFileBox, tvTVToolFileBox)
  //     and the hooks through which the source reader and writer reach the
  //     design as a whole.
  InstallDesignHooks();
  // The companion files of a save (string resource, include files, the
  // help source) and of a read.
  InstallCompanionFiles();

  // 12. The application object with its empty design; reports become
  //     message boxes from here on.
  InstallDialogHooks();
  auto app = std::make_unique<TDesignerApp>();
  const std::string oldTitle = app->GetTitle();
  app->SetTitle(VexloTitle);
  // 13. The desktop's help context is set by the application: hcDesktop.
  // 14. The graphical mouse option: the pointer is the terminal's own, the
  //     frame corners are drawn rounded.
  RoundedCorners = GraphicMouse;

  // 15./16. The file from the command line, or the first-run welcome box.
  const std::string programDir = ProgramDirectory();
  if (!StartFile.empty()) {
    std::string path = LocateStartFile(StartFile);
    if (!path.empty()) OpenDesignFile(path);
  } else if (TakeFirstRunMarker(programDir, StartFile)) {
    const char *vxlInput = std::getenv("VXLINPUT");
    Word answer = RunWelcomeBox();
    TakeWelcomeAnswer(answer, answer == cmYes ? FindChangesDoc(programDir, vxlInput ? vxlInput : "") : "");
  }

  // 17. The event loop.
  app->Run();

  // 18. The terminal gets its title back; the application goes with the
  //     design.
  app->SetTitle(oldTitle);
  app.reset();

  // 19. Shutdown: the numbered texts go and the log gets its end lines.
  DoneStrings();
  DoneKXError();

  // 20. The farewell line.
  WriteFarewell();
  return 0;
}
