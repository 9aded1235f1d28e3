/*
 * GoogleTest calls these PrintTo overloads, one per record type, to print records in assertion
 * messages. Geometry prints as coordinates and bounds in the form of an R.Assign call. Events
 * print their What bits in hex, then only the fields that go with their kind.
 */
#pragma once
// How GoogleTest prints the platform's and the model's records when an
// assertion on them fails: the fields by name instead of a byte dump.
// Every test program sees this header first (tests/CMakeLists.txt).
#include <ostream>

#include "commands/ValueNameList.h"
#include "design/CommandLinks.h"
#include "design/UnitCol.h"
#include "source/SourceReader.h"
#include "tv/Event.h"
#include "tv/Objects.h"

inline void PrintTo(const TPoint &p, std::ostream *os) { *os << "(" << p.X << "," << p.Y << ")"; }

inline void PrintTo(const TRect &r, std::ostream *os) {
  *os << "TRect(" << r.A.X << "," << r.A.Y << ", " << r.B.X << "," << r.B.Y << ")";
}

inline void PrintTo(const TEvent &e, std::ostream *os) {
  // Prints exactly four hex digits, shifts 12, 8, 4 and 0. For example, 0x3E00 prints as 0x3E00
  // and 5 prints as 0x0005.
  auto hex = [os](unsigned value) {
    const char *digits = "0123456789ABCDEF";
    *os << "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
      *os << digits[(value >> shift) & 0xF];
  };
  *os << "TEvent{What=";
  hex(e.What);
  // The branches are tried in this order and only one runs. An event with the mouse bit set prints
  // only mouse fields, whatever other bits it has.
  if (e.What & evMouse) {
    *os << " Where=";
    PrintTo(e.Where, os);
    *os << " Buttons=" << unsigned(e.Buttons) << (e.Double ? " Double" : "");
  } else if (e.What & evKeyDown) {
    *os << " KeyCode=";
    hex(e.KeyCode);
    *os << " Shift=" << unsigned(e.ShiftState);
  } else if (e.What & evMessage) {
    *os << " Command=" << e.Command << " InfoPtr=" << e.InfoPtr;
  }
  *os << "}";
}

inline void PrintTo(const TValueName &v, std::ostream *os) {
  *os << "{" << v.Value << ", \"" << v.Name << "\"}";
}

inline void PrintTo(const TCommandLink &l, std::ostream *os) {
  *os << "{Owner=" << l.Owner << " Command=" << l.Command << " Target=" << l.Target << "}";
}

inline void PrintTo(const TUnitEntry &u, std::ostream *os) {
  *os << "{\"" << u.Name << "\" x" << u.Count << "}";
}

inline void PrintTo(const TBounds &b, std::ostream *os) {
  *os << "R.Assign(" << b.AX << "," << b.AY << ", " << b.BX << "," << b.BY << ")";
}
