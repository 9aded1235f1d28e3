#pragma once
// The current design as a whole: starting a new one disposes every part of
// the previous design (project record, objects and links, commands,
// constants, help contexts, the application object) and creates them
// empty again with the contents every new design starts with.
#include "source/DesignHooks.h"
#include "tv/Types.h"

// Registers the object kinds implemented so far with the kind registry
// (start-up does this once; repeated calls do nothing).
void RegisterDesignKinds();
// Installs the reader's and writer's hooks (source/DesignHooks.h) and
// registers the object kinds: every program that reads or writes a design
// calls it at start-up; repeated calls do nothing more.
void InstallDesignHooks();

// Disposes the current design and starts a new, empty one: the record
// cleared, the collections new, a new application object with the main
// menu bar (object 1), cmAbout and the status line of a new design.
void StartNewDesign();
// Disposes the design (the program's end).
void DisposeDesign();

// The design has changes that were not saved.
bool DesignModified();
void SetDesignModified(bool modified);

// Option switches that add or release units and commands: the editor option
// ("Memory" and "Editors", the editor commands) and the TVToys option
// ("toyPrefs", the help commands).
void SwitchEditorOption(bool on);
void SwitchTVToysOption(bool on);
