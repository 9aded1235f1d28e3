/*
 * Writes shared Pascal fragments through the given TCodeWriter in fixed wording. Most writers need
 * only a name or number; the HandleEvent writers read an owner's links from ObjCollection and let
 * each linked target write its own code twice, at SubProcCode for declarations before begin and at
 * Called for its case branch.
 */
#include "source/FragmentWriters.h"

#include "commands/Commands.h"
#include "design/ObjCollection.h"
#include "source/CodeWriter.h"
#include "source/Stages.h"

void WriteOptions(TCodeWriter &w, Word flags, const std::string &prefix, bool set) {
  if (flags == 0) return;
  static const struct {
    Word bit;
    const char *name;
  } names[] = {{ofSelectable, "ofSelectable"}, {ofTopSelect, "ofTopSelect"}, {ofFirstClick, "ofFirstClick"},
               {ofFramed, "ofFramed"},         {ofTileable, "ofTileable"},   {ofCenterX, "ofCenterX"},
               {ofCenterY, "ofCenterY"},       {ofValidate, "ofValidate"}};
  // With prefix "P^.", set false and flags 0x0009, this gives "  P^.Options := P^.Options and not
  // (ofSelectable + ofFramed);", the first name written without a leading " + ".
  std::string line = "  " + prefix + "Options := " + prefix + "Options" + (set ? " or (" : " and not (");
  bool first = true;
  for (const auto &n : names) {
    if (!(flags & n.bit)) continue;
    if (!first) line += " + ";
    line += n.name;
    first = false;
  }
  line += ");";
  w.Line(line);
}

void WriteStreamRec(TCodeWriter &w, const std::string &name, Word n) {
  w.Line("const");
  w.Line("  R" + name + ":TStreamRec = (");
  w.Line("    ObjType : " + std::to_string(n) + ";");
  w.Line("    VmtLink : Ofs(TypeOf(T" + name + ")^);");
  w.Line("    Load : @T" + name + ".Load;");
  w.Line("    Store : @T" + name + ".Store");
  w.Line("  );");
  w.NewLine();
}

void WriteRegisterType(TCodeWriter &w, const std::string &name) { w.Line("  RegisterType(R" + name + ");"); }

void WriteRezPut(TCodeWriter &w, const std::string &name) {
  w.Line("  P := New(P" + name + ", Init);");
  w.Line("  RezFile.Put(P, '" + name + "');");
  w.Line("  Dispose(P, Done);");
}

void WriteHandleEvent(TCodeWriter &w, Word owner, const std::string &name) {
  // An owner without links gets no method at all, not even the blank line before it.
  if (ObjCollection->Links.Of(owner).empty()) return;
  w.NewLine();
  WriteLinkHandler(w, owner, name, false);
}

void WriteLinkHandler(TCodeWriter &w, Word owner, const std::string &name, bool application) {
  auto links = ObjCollection->Links.Of(owner);
  w.Line("procedure T" + name + ".HandleEvent (var Event : TEvent);");
  // Each target's SubProcCode text follows a marker holding the command name, so all of it lands
  // between the method heading and begin.
  for (const TCommandLink &l : links) {
    w.Line("{@#" + UserCommands.CommandName(l.Command) + "#@}");
    ObjCollection->Write(w, SubProcCode, l.Target);
  }
  w.Line("begin");
  w.Line(application ? "  TApplication.HandleEvent(Event);" : "  inherited HandleEvent(Event);");
  w.Line("  if Event.What and evCommand <> 0 then  begin");
  w.Line("    case Event.Command of");
  for (const TCommandLink &l : links) {
    // The case label is written without a line end; the target's Called text completes that
    // branch.
    w.Write("      " + UserCommands.CommandName(l.Command) + " : ");
    ObjCollection->Write(w, Called, l.Target);
  }
  // The application takes every command event it dispatched off the queue
  // and leaves the others to the rest of the program.
  if (application) w.Line("    else  Exit;");
  w.Line("    end;  { of case }");
  if (application) w.Line("    ClearEvent(Event);");
  w.Line("  end;");
  w.Line("end;");
}
