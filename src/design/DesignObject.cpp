/*
 * Maps object kinds to their marker words and back, and supplies the default operations of
 * TDesignObject. Most defaults do nothing, Clone reports that the kind cannot be copied, and
 * NewOfSameKind asks the owning collection for a fresh object of the same kind. FindKindWord only
 * works because kindWords is in character-code order, which is also kind-number order.
 */
#include "design/DesignObject.h"

#include <algorithm>
#include <array>

#include "design/ObjCollection.h"
#include "support/Report.h"

namespace {
const std::array<std::string, KindCount> kindWords = {
    "tv3DDialog",        "tvApplication",   "tvCalculator", "tvCardApp",  "tvChDir",
    "tvDialog",          "tvHelpWin",       "tvMenuBar",    "tvPopup",    "tvReporter",
    "tvStandardFileBox", "tvTVToolFileBox", "tvTextView",   "tvUserCode", "tvWindow"};
} // namespace

const std::string &KindWord(Byte kind) {
  static const std::string none;
  // An out-of-range kind gets a reference to a static empty string, so the caller always receives
  // a valid reference.
  return kind < KindCount ? kindWords[kind] : none;
}

Integer FindKindWord(const std::string &word) {
  // Example: "tvDialog" lands on index 5 and matches, so 5 is returned. "tvdialog" sorts after
  // every entry because lowercase letters come after uppercase ones, so the iterator reaches the
  // end and -1 is returned.
  auto it = std::lower_bound(kindWords.begin(), kindWords.end(), word);
  if (it == kindWords.end() || *it != word) return -1;
  return static_cast<Integer>(it - kindWords.begin());
}

TDesignObject::~TDesignObject() = default;

Word TDesignObject::Clone() {
  ShowError("This object can't be cloned yet.", 0);
  return 0;
}

void TDesignObject::Edit() {}
void TDesignObject::GetName(std::string &) {}
void TDesignObject::ReadStage(Byte) {}
void TDesignObject::ReplaceCommand(Word, Word) {}
void TDesignObject::ReplaceHelpCtx(Word, Word) {}
void TDesignObject::WriteStage(TCodeWriter &, Byte) {}

TDesignObject *TDesignObject::NewOfSameKind() {
  if (!Collection) return nullptr;
  Word id = Collection->Create(Kind);
  // Create returns 0 when it fails, so FindObject is only asked for an ID that was actually
  // inserted.
  return id != 0 ? Collection->FindObject(id) : nullptr;
}
