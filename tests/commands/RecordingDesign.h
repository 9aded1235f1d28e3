#pragma once
// A small design whose objects and main menu bar hook record every
// renumbering they are told of, installed as the current object model for
// the time of a test. InstallFrame() adds a frame routine that takes over,
// as the design frame's does, and reaches the status line too.
#include <memory>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "design/ObjCollection.h"
#include "help/HelpContexts.h"

class RecordingDesign {
public:
  // Every call, in order: "<who> <old>-><new>".
  static std::vector<std::string> &Calls() {
    static std::vector<std::string> calls;
    return calls;
  }

  RecordingDesign() : objects(&hooks) {
    Calls().clear();
    hooks.Insert(tvUserCode, [] { return std::unique_ptr<TDesignObject>(new Recorder); });
    savedModel = ObjCollection;
    ObjCollection = &objects;
    savedUI = ObjectUIHooks;
    ObjectUIHooks.MenuBarReplaceCommand = [](Word o, Word n) { Record("menubar command", o, n); };
    ObjectUIHooks.MenuBarReplaceHelpCtx = [](Word o, Word n) { Record("menubar helpctx", o, n); };
    first = objects.Create(tvUserCode);
    second = objects.Create(tvUserCode);
  }
  ~RecordingDesign() {
    ObjCollection = savedModel;
    ObjectUIHooks = savedUI;
    ReplaceCommandProc = nullptr;
    ReplaceHelpCtxProc = nullptr;
  }
  static void InstallFrame() {
    ReplaceCommandProc = [](Word o, Word n) {
      ObjCollection->ReplaceCommand(o, n);
      Record("statusline command", o, n);
    };
    ReplaceHelpCtxProc = [](Word o, Word n) {
      ObjCollection->ReplaceHelpCtx(o, n);
      Record("statusline helpctx", o, n);
    };
  }
  RecordingDesign(const RecordingDesign &) = delete;
  RecordingDesign &operator=(const RecordingDesign &) = delete;

  TObjectHooks hooks;
  TObjCollection objects;
  Word first = 0, second = 0;

private:
  static void Record(const std::string &who, Word o, Word n) {
    Calls().push_back(who + " " + std::to_string(o) + "->" + std::to_string(n));
  }
  struct Recorder : TDesignObject {
    void ReplaceCommand(Word o, Word n) override {
      Record("object " + std::to_string(ObjectID) + " command", o, n);
    }
    void ReplaceHelpCtx(Word o, Word n) override {
      Record("object " + std::to_string(ObjectID) + " helpctx", o, n);
    }
  };

  TObjCollection *savedModel;
  TObjectUIHooks savedUI;
};
