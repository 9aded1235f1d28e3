// A named help context for tests whose other headers (the platform's views)
// cannot stand beside help/HelpContexts.h in one file.
#include "help/HelpContexts.h"

Word AddNamedHelpContext(const std::string &name) { return HelpCtxs->ReplaceHelpText(0, name, "text", ""); }
