#pragma once
// The shared source fragments a dialog writes, reached from code that also
// sees the platform's views (whose option names would clash with the
// writer's own).
#include <string>

#include "tv/Types.h"

class TCodeWriter;

// "  Options := Options or (ofCenterX + ofCenterY);" for the centring bits.
void WriteDialogCentering(TCodeWriter &out, Word centering);
void WriteDialogHandleEvent(TCodeWriter &out, Word owner, const std::string &name);
void WriteDialogRegistration(TCodeWriter &out, Byte stage, const std::string &name, Word objectID);
