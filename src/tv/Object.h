#pragma once
// The root of every object that lives in a collection or travels through
// a stream. Store writes the object's fields; the matching load function is
// named in the type's TStreamRec (see Stream.h).
class TStream;

class TObject {
public:
  virtual ~TObject() = default;
  virtual void Store(TStream &S) const {}
};
