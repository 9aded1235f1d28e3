#pragma once
// The one-line hints of the designer's own help contexts, taken from its
// help file: the first sentence of each topic's text below its title.
#include <string>

#include "tv/Types.h"

std::string DesignerHint(Word helpCtx);
// Forgets the loaded hints (tests point the search elsewhere).
void ResetDesignerHints();
// The first sentence of a topic's text below its title (and the title's
// underline); "" when there is none.
std::string HintOfTopicText(const std::string &text);
