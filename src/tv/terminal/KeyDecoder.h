#pragma once
// Turns the bytes a terminal sends into events with the PC's key codes:
// escape sequences of the xterm family (CSI and SS3, with modifier
// parameters, rxvt and Linux console forms), ESC as the Alt prefix,
// control characters, UTF-8 characters (as code page 437), and mouse
// reports (SGR 1006 and the classic X10 form). A pure function, so it can
// be tested without a terminal.
#include <cstddef>
#include <string_view>

#include "tv/Event.h"

enum class TDecodeStatus {
  Event,    // event holds what the first bytes mean
  Skip,     // the first bytes mean nothing to the program (consumed says how many)
  NeedMore, // the bytes may begin a longer sequence: wait for more
};

// Decodes the beginning of input. final says no more bytes will come for
// now (the Esc delay has passed): a lone ESC is then the Esc key, and an
// unfinished sequence is taken as far as it goes. Mouse events carry the
// button pressed or released and the screen position (0-based); keeping
// the buttons held and spotting double clicks is the driver's job.
TDecodeStatus DecodeTerminalInput(std::string_view input, bool final, TEvent &event, size_t &consumed);
