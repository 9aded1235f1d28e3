#pragma once
// The designed application object: what the generated unit's application
// type ("T" + AppName, derived from TVezAvu) carries — the user command
// constants, the main menu bar (object 1 of the collection), the status
// line, the heap reserve and the help file, and the command links the
// application dispatches. It writes and reads its code in three stages.
// This is the model; the live prototype that runs it comes on top.
#include "tv/StatusItems.h"
#include "tv/Types.h"

class TCodeWriter;
class TMenuBarObject;

constexpr Word ApplicationID = 1; // the Owner of the application's links

class TDesignedApp {
public:
  TDesignedApp();
  ~TDesignedApp();
  TDesignedApp(const TDesignedApp &) = delete;
  TDesignedApp &operator=(const TDesignedApp &) = delete;

  Word AppID = ApplicationID;
  Word HeapReserve = 0; // subtracted from MemAvail when the editor is on
  // The status line: the two fixed designer definitions, then the design's.
  TStatusDef *StatusDefs = nullptr;

  // A new design's command list and links, cmAbout, and the main menu bar
  // as object 1.
  void InitMenuBar();
  // The status line of a new design.
  void InitStatusLine();

  TMenuBarObject *MainMenuBar() const;

  void WriteStage(TCodeWriter &out, Byte stage);
  void ReadStage(Byte stage);
  // Status keys follow a renumbered command.
  void ReplaceCommand(Word oldCommand, Word newCommand);

private:
  void WriteInterfaceType(TCodeWriter &out);
  void WriteImplementation(TCodeWriter &out);
  void WriteHandleEventMethod(TCodeWriter &out);
  void ReadImplementation();
  void ReadConstructor();
  void SkipSourceLines(int count);
};

// The current design's application object; null while no design exists.
extern TDesignedApp *DesignedApp;
