#pragma once
// The seam between the source reader and writer and the code that owns the
// design as a whole (src/application). The reader starts a new design,
// switches options and hands the application object's markers on, and the
// writer asks the application object for its code, only through these
// hooks; InstallDesignHooks (application/Design.h) sets them at start-up,
// as the save steps and the object kinds' registry are set. Without them
// the reader refuses to read (there is no design to read into).
#include "tv/Types.h"

class TCodeWriter;

struct TDesignHooks {
  // Disposes the current design and starts a new, empty one.
  void (*StartNewDesign)() = nullptr;
  // The options that add or release units and commands.
  void (*SwitchEditorOption)(bool on) = nullptr;
  void (*SwitchTVToysOption)(bool on) = nullptr;
  // Marks the design saved (false) or changed (true).
  void (*SetModified)(bool modified) = nullptr;
  // The application object's code of one stage.
  void (*ReadApplicationStage)(Byte stage) = nullptr;
  void (*WriteApplicationStage)(TCodeWriter &out, Byte stage) = nullptr;

  bool Installed() const { return StartNewDesign != nullptr; }
};
extern TDesignHooks DesignHooks;

// The switch between the designer's own views and the designed
// application's around every read, write or edit of the design. The shell
// installs them; until then they do nothing.
extern void (*ToDesignProc)();
extern void (*ToDesignerProc)();
inline void ToDesign() {
  if (ToDesignProc) ToDesignProc();
}
inline void ToDesigner() {
  if (ToDesignerProc) ToDesignerProc();
}

// Enables or disables the commands that need an application (the shell
// installs it).
extern void (*SetApplicationCommandsProc)(bool enable);
