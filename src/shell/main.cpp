// The designer's entry point: start-up, the event loop and shutdown, in the
// order the rest of the program relies on. Steps whose subsystem has not
// been built yet are marked "Slot:"; each is one call in its place.
#include <cstdlib>
#include <string>
#include <vector>

#include "application/Design.h"
#include "shell/Options.h"
#include "shell/Startup.h"
#include "shell/Version.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Event.h"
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

  // 5. Slot: register the stream types the designer stores (RegisterType).

  // 6. The multitasker's window title is the terminal's title here.
  //    Slot: remember the terminal title and set it to VexloTitle.

  // 7. The scanner's default input and output need no closing on this
  //    platform: it reads from the source file it is given.

  // 8. The designer's numbered texts, STRINGS.TVR beside the program; a
  //    missing or unreadable file is reported and ends with exit code 1.
  LoadStrings();

  // 9. Slot: clear the project record.

  // 10. Mouse auto-repeat after 3 ticks.
  RepeatDelay = 3;

  // 11. The object kinds in ObjectHooks (in this order as they come:
  //     tvCalculator; tvDialog, tv3DDialog; tvMenuBar, tvPopup; tvUserCode;
  //     tvHelpWin; tvChDir; tvTextView; tvStandardFileBox, tvTVToolFileBox)
  //     and the hooks through which the source reader and writer reach the
  //     design as a whole.
  InstallDesignHooks();

  // 12. Slot: create the application object TDesignerApp.
  // 13. Slot: the desktop's help context := 10.
  // 14. The graphical mouse option: the pointer is the terminal's own, the
  //     frame corners are drawn rounded.
  RoundedCorners = GraphicMouse;

  // 15./16. The file from the command line, or the first-run welcome box.
  const std::string programDir = ProgramDirectory();
  if (!StartFile.empty()) {
    std::string path = LocateStartFile(StartFile);
    if (!path.empty()) {
      // Slot: clear the design (new collections) and ReadVxlCodeFile(path).
    }
  } else if (TakeFirstRunMarker(programDir, StartFile)) {
    // Slot: the welcome box. Tutorial: put the command 2006 (Introduction)
    // into the event queue. Changes: open
    //   FindChangesDoc(programDir, getenv("VXLINPUT"))
    // in a text viewer when it is found.
  }

  // 17. Slot: Application->Run();
  // 18. Slot: destroy the application object.

  // 19. Shutdown. Slot: dispose the tutorial script; restore the terminal
  //     title. Then the numbered texts go and the log gets its end lines.
  DoneStrings();
  DoneKXError();

  // 20. The farewell line.
  WriteFarewell();
  return 0;
}
