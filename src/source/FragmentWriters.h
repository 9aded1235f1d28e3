#pragma once
// The small pieces of Pascal that several object kinds write in the same
// words: an Options statement, the stream registration record, the
// RegisterType line, the resource-file lines and the HandleEvent method
// that carries an owner's command links.
#include <string>

#include "tv/Types.h"

class TCodeWriter;

// The view option bits the Options statement names, in writing order.
enum : Word {
  ofSelectable = 0x0001,
  ofTopSelect = 0x0002,
  ofFirstClick = 0x0004,
  ofFramed = 0x0008,
  ofTileable = 0x0080,
  ofCenterX = 0x0100,
  ofCenterY = 0x0200,
  ofValidate = 0x0400,
};

// "  P^.Options := P^.Options or (ofSelectable + ofFramed);" — nothing when
// flags is 0; bits without a name are not written.
void WriteOptions(TCodeWriter &w, Word flags, const std::string &prefix, bool set);
// The "const R<name>:TStreamRec = (...)" block for object type number n.
void WriteStreamRec(TCodeWriter &w, const std::string &name, Word n);
// "  RegisterType(R<name>);"
void WriteRegisterType(TCodeWriter &w, const std::string &name);
// The three lines that put one object into the resource file.
void WriteRezPut(TCodeWriter &w, const std::string &name);
// The HandleEvent method of an owner's command links; nothing when the
// owner has no links. name is the type name without its "T".
void WriteHandleEvent(TCodeWriter &w, Word owner, const std::string &name);
// The method itself, for any owner with links; the application object calls
// its ancestor by name, ends the case with "else Exit" and clears the events
// it handled.
void WriteLinkHandler(TCodeWriter &w, Word owner, const std::string &name, bool application);
