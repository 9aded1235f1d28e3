/*
 * Keeps the table of help contexts: a vector of ThcItem entries sorted by HelpCtx and searched by
 * binary search through Lower, beside a name index that maps each non-empty hcConstant to its
 * number. Entries come in through Insert and leave through TakeAt, or in bulk through
 * ResetStandardHelpTexts and FreeAll; each of these updates the name index too. The constructor
 * seeds hcNoContext and the built-in rows 1991–1999 and 0xFF01–0xFF27, in the language's column.
 * User numbers are handed out from 2000, with 3000 as the bound of the free-number search.
 * Renumbering and moving a range also pass the change on through ReplaceHelpCtxInDesign.
 */
#include "help/HelpContexts.h"

#include <algorithm>

#include "design/ObjCollection.h"
#include "support/Report.h"
#include "support/StrUtil.h"

// When set, this hook takes every help-context change of the design in place of ObjCollection.
TReplaceHelpCtxProc ReplaceHelpCtxProc = nullptr;
ThcCollection *HelpCtxs = nullptr;

// Uses the hook first, else ObjCollection; with neither, nothing happens.
void ReplaceHelpCtxInDesign(Word oldHelpCtx, Word newHelpCtx) {
  if (ReplaceHelpCtxProc)
    ReplaceHelpCtxProc(oldHelpCtx, newHelpCtx);
  else if (ObjCollection)
    ObjCollection->ReplaceHelpCtx(oldHelpCtx, newHelpCtx);
}

namespace {

// The lowest number handed out for the user's own contexts; the built-in rows lie below it
// (1991–1999) and from FirstPlatformHelpCtx up.
constexpr Word FirstUserHelpCtx = 2000;
constexpr Word FreeSearchMarker = 3000; // the free-number search stops here
// Numbers from here up belong to the built-in commands; the free-number searches return 0 rather
// than reach it.
constexpr Word FirstPlatformHelpCtx = 0xFF00;

// One built-in row. The constructor and ResetStandardHelpTexts copy each row into an entry with an
// empty help window.
struct TStandardEntry {
  Word HelpCtx;
  const char *Name;
  const char *English;
  const char *Dutch; // nullptr: the English column holds for both
};

// Texts in code page 437 ("\x89" is e with diaeresis).
const TStandardEntry StandardEntries[] = {
    {1991, "hcOK", "Accept the settings in this dialogbox", "Accepteer de inhoud van deze dialoogbox"},
    {1992, "hcCancel", "Close the dialogbox without making any changes",
     "Sluit de dialoogbox zonder veranderingen te maken"},
    {1993, "hcYes", "Perform the action", "Voer de actie uit"},
    {1994, "hcNo", "Do not perform the action", "Voer de actie niet uit"},
    {1995, "hcZoekRecord", "Zoek een bepaalde kaart bij een willekeurig veld", nullptr},
    {1996, "hcWijzigRecord", "Wijzig huidige kaart", nullptr},
    {1997, "hcNieuwRecord", "Voeg een nieuwe kaart toe aan de kaartenbak", nullptr},
    {1998, "hcVerwijderRecord", "Verwijder de huidige kaart uit de kaartenbak", nullptr},
    {1999, "hcExitRecord", "Doe de kaartenbak dicht", nullptr},
    {0xFF01, "hcNew", "Create a new file in a new Edit window", nullptr},
    {0xFF02, "hcOpen", "Locate and open a file in an Edit window", nullptr},
    {0xFF03, "hcSave", "Save the file in the active Edit window", nullptr},
    {0xFF04, "hcSaveAs", "Save the current file under a different name, directory, or drive", nullptr},
    {0xFF05, "hcSaveAll", "Save all modified files", nullptr},
    {0xFF06, "hcChangeDir", "Choose a new default directory", nullptr},
    {0xFF07, "hcDosShell", "Temporarily exit to DOS", nullptr},
    {0xFF08, "hcExit", "Exit Application",
     "Be\x89"
     "indig applicatie"},
    {0xFF10, "hcUndo", "Undo the previous editor operation", nullptr},
    {0xFF11, "hcCut", "Remove the selected text and put it in the Clipboard", nullptr},
    {0xFF12, "hcCopy", "Copy the selected text into the Clipboard", nullptr},
    {0xFF13, "hcPaste", "Insert selected text from the Clipboard at the cursor position", nullptr},
    {0xFF14, "hcClear", "Delete the selected text", nullptr},
    {0xFF20, "hcTile", "Arrange windows on desktop by tiling", nullptr},
    {0xFF21, "hcCascade", "Arrange windows on desktop by cascading", nullptr},
    {0xFF22, "hcCloseall", "Close all windows on the desktop", nullptr},
    {0xFF23, "hcResize", "Change the size or position of the active window",
     "Verander de grootte of positie van de actieve window"},
    {0xFF24, "hcZoom", "Enlarge or restore the size of the active window", nullptr},
    {0xFF25, "hcNext", "Make the next window active", nullptr},
    {0xFF26, "hcPrev", "Make the previous window active", nullptr},
    {0xFF27, "hcClose", "Close the active window", "Sluit de actieve window"},
};

// The value of language that selects the Dutch column of StandardEntries; any other value gives
// the English one.
constexpr Byte LanguageDutch = 2;

// Reports through ShowError exactly as given, with no file name or line prefix.
void Error(const std::string &text) { ShowError(text, 0); }

} // namespace

// The reserve only spares reallocations; Insert keeps the order whatever the count.
ThcCollection::ThcCollection(Byte lang) : language(lang) {
  items.reserve(200);
  Insert(ThcItem{hcNoContext, "hcNoContext", "", ""});
  InsertStandardHelpTexts();
}

// The first entry whose number is not below helpCtx, or end. Find, FindMutable and IndexOf check
// for an exact match, since this may land on the next higher number.
std::vector<ThcItem>::iterator ThcCollection::Lower(Word helpCtx) {
  return std::lower_bound(items.begin(), items.end(), helpCtx,
                          [](const ThcItem &item, Word n) { return item.HelpCtx < n; });
}

std::vector<ThcItem>::const_iterator ThcCollection::Lower(Word helpCtx) const {
  return std::lower_bound(items.begin(), items.end(), helpCtx,
                          [](const ThcItem &item, Word n) { return item.HelpCtx < n; });
}

const ThcItem *ThcCollection::Find(Word helpCtx) const {
  auto it = Lower(helpCtx);
  return it != items.end() && it->HelpCtx == helpCtx ? &*it : nullptr;
}

ThcItem *ThcCollection::FindMutable(Word helpCtx) {
  auto it = Lower(helpCtx);
  return it != items.end() && it->HelpCtx == helpCtx ? &*it : nullptr;
}

// The position in the sorted vector, or -1 when absent; a position shifts with every insertion or
// removal before it.
long ThcCollection::IndexOf(Word helpCtx) const {
  auto it = Lower(helpCtx);
  return it != items.end() && it->HelpCtx == helpCtx ? static_cast<long>(it - items.begin()) : -1;
}

// Empty names are never indexed, so an unnamed entry cannot be found by name.
void ThcCollection::IndexName(const std::string &name, Word helpCtx) {
  if (!name.empty()) nameIndex.Add(name, helpCtx);
}

void ThcCollection::UnindexName(const std::string &name, Word helpCtx) {
  if (name.empty()) return;
  nameIndex.Remove(name, helpCtx);
}

// The old name leaves the index under this entry's number before the new one goes in, so the index
// never keeps the entry under a name it no longer has.
void ThcCollection::SetName(ThcItem &item, const std::string &name) {
  UnindexName(item.hcConstant, item.HelpCtx);
  item.hcConstant = name;
  IndexName(name, item.HelpCtx);
}

void ThcCollection::StoreHelpWin(ThcItem &item, const std::string &helpWin) {
  // The help window text is a block of at most MaxHelpWin characters; the
  // help dialogs and the help source file hold no more.
  item.HelpWin = helpWin.size() > MaxHelpWin ? helpWin.substr(0, MaxHelpWin) : helpWin;
}

// Unindexes while the name and number are still in place; the entry comes back whole so callers
// can renumber and reinsert it.
ThcItem ThcCollection::TakeAt(std::vector<ThcItem>::iterator it) {
  UnindexName(it->hcConstant, it->HelpCtx);
  ThcItem item = std::move(*it);
  items.erase(it);
  return item;
}

// A duplicate number is reported and refused, leaving the existing entry untouched. The window is
// stored again through StoreHelpWin, so an inserted copy is cut to MaxHelpWin like any other.
bool ThcCollection::Insert(const ThcItem &item) {
  auto it = Lower(item.HelpCtx);
  if (it != items.end() && it->HelpCtx == item.HelpCtx) {
    Error("Internal error: trying to insert already existing HelpCtx (" + UIntToStr(item.HelpCtx) + ").");
    return false;
  }
  it = items.insert(it, item);
  StoreHelpWin(*it, item.HelpWin);
  IndexName(it->hcConstant, it->HelpCtx);
  return true;
}

// Unlike ResetStandardHelpTexts, nothing is put back, not even hcNoContext.
void ThcCollection::FreeAll() {
  items.clear();
  nameIndex.Clear();
}

void ThcCollection::InsertStandardHelpTexts() {
  bool dutch = language == LanguageDutch;
  for (const TStandardEntry &e : StandardEntries)
    Insert(ThcItem{e.HelpCtx, e.Name, dutch && e.Dutch ? e.Dutch : e.English, ""});
}

// Entries 1990–1999 and from 0xFF00 up are dropped whatever was made of them, and the built-in
// rows go back in; user entries and hcNoContext stay.
void ThcCollection::ResetStandardHelpTexts() {
  for (auto it = items.begin(); it != items.end();) {
    Word n = it->HelpCtx;
    if ((n >= 1990 && n <= 1999) || n >= FirstPlatformHelpCtx) {
      UnindexName(it->hcConstant, n);
      it = items.erase(it);
    } else {
      ++it;
    }
  }
  InsertStandardHelpTexts();
}

void ThcCollection::RemoveHelpCtx(Word helpCtx) {
  // Numbers outside 2000–3000 are ignored without a message, so built-in entries cannot be removed
  // this way; a missing user number is reported.
  if (helpCtx < FirstUserHelpCtx || helpCtx > FreeSearchMarker) return;
  auto it = Lower(helpCtx);
  if (it == items.end() || it->HelpCtx != helpCtx) {
    Error("Asked to remove non-existent HelpCtx " + UIntToStr(helpCtx) + ".");
    return;
  }
  TakeAt(it);
}

// Unlike RemoveHelpCtx, any number may go, and a missing one only gives false.
bool ThcCollection::Free(Word helpCtx) {
  auto it = Lower(helpCtx);
  if (it == items.end() || it->HelpCtx != helpCtx) return false;
  TakeAt(it);
  return true;
}

// Walks the numbers from 2000 up, with 3000 standing in as the end marker
// whether or not an entry carries it, and gives the highest free number of
// the first gap, or the number after the run when the run reaches the
// marker. The marker is never stored, so an entry 3000 of the user's own is
// never disturbed.
Word ThcCollection::FindFreeHelpCtx() const {
  // Example: with entries 2000, 2001 and 2005, the walk accepts 2000 and 2001, then 2005 breaks
  // the run and 2004 comes back. With no entry from 2000 on, the marker comes first and 2000 comes
  // back.
  LongInt previous = FirstUserHelpCtx - 1;
  for (auto it = Lower(FirstUserHelpCtx);; ++it) {
    LongInt n = it == items.end() || it->HelpCtx > FreeSearchMarker ? FreeSearchMarker : it->HelpCtx;
    if (n == FreeSearchMarker) {
      if (n != previous + 1) return static_cast<Word>(previous + 1);
      break; // 2000..2999 are all taken
    }
    if (n != previous + 1) return static_cast<Word>(n - 1);
    previous = n;
  }
  // Every number of the user range is in use: the first free one above it.
  LongInt candidate = FreeSearchMarker + 1;
  // Example: with 2000–2999 all taken plus 3001 and 3002, this gives 3003. 0 means the search
  // reached the platform range.
  for (auto it = Lower(FreeSearchMarker + 1); it != items.end() && it->HelpCtx == candidate; ++it)
    ++candidate;
  return candidate < FirstPlatformHelpCtx ? static_cast<Word>(candidate) : 0;
}

Word ThcCollection::NewHelpCtx() {
  // One above the highest entry not above 3000, and 2000 at the least.
  auto it = Lower(FreeSearchMarker + 1);
  LongInt n = FirstUserHelpCtx;
  // Example: if the highest entry up to 3000 is 2010, this gives 2011 even when 2005 is free. An
  // entry 3000 gives 3001. Entries below 2000 are ignored, so with none in the user range the
  // count starts at 2000.
  if (it != items.begin() && std::prev(it)->HelpCtx >= FirstUserHelpCtx) n = std::prev(it)->HelpCtx + 1;
  // Step over numbers that are taken already (an entry 3001 and up).
  while (n < FirstPlatformHelpCtx && Find(static_cast<Word>(n)))
    ++n;
  // 0 means no number below the platform range was free; nothing is inserted then.
  if (n >= FirstPlatformHelpCtx) return 0;
  Insert(ThcItem{static_cast<Word>(n), "", "", ""});
  return static_cast<Word>(n);
}

// Falls back to the number in decimal when the entry has no name; a missing entry is reported and
// written as hcNoContext.
std::string ThcCollection::WritehcConstant(Word helpCtx) const {
  const ThcItem *item = Find(helpCtx);
  if (!item) {
    Error("HelpCtx " + UIntToStr(helpCtx) + " not found -- ThcCollection.WritehcConstant --");
    return "hcNoContext";
  }
  return item->hcConstant.empty() ? UIntToStr(helpCtx) : item->hcConstant;
}

// Gives 0 for a missing name without a message; FindHelpCtxOfhcConstant does the same lookup but
// reports the miss.
Word ThcCollection::FindhcConstant(const std::string &name) const {
  if (name.empty()) return 0;
  const Word *value = nameIndex.First(name);
  return value ? *value : 0;
}

Word ThcCollection::FindHelpCtxOfhcConstant(const std::string &name) const {
  const Word *value = name.empty() ? nullptr : nameIndex.First(name);
  if (!value) {
    Error("hcConstant " + name + " not found -- FindHelpCtxOfhcConstant --");
    return 0;
  }
  return *value;
}

// Number 0 and a missing entry both leave the two outputs empty, with no message.
void ThcCollection::GetHelpNames(Word helpCtx, std::string &helpText, std::string &name) const {
  helpText.clear();
  name.clear();
  if (helpCtx == 0) return;
  if (const ThcItem *item = Find(helpCtx)) {
    helpText = item->HelpText;
    name = item->hcConstant;
  }
}

std::string ThcCollection::GetHelpText(Word helpCtx) const {
  std::string text, name;
  GetHelpNames(helpCtx, text, name);
  return text;
}

void ThcCollection::ReplaceHelpWin(Word helpCtx, const std::string &helpWin) {
  ThcItem *item = FindMutable(helpCtx);
  if (!item) {
    Error("HelpCtx not found -- ReplaceHelpWin --");
    return;
  }
  StoreHelpWin(*item, helpWin);
}

// A missing entry is reported and helpWin keeps what the caller had in it; only number 0 clears
// it.
void ThcCollection::FindHelpWin(Word helpCtx, std::string &helpWin) const {
  if (helpCtx == 0) {
    helpWin.clear();
    return;
  }
  const ThcItem *item = Find(helpCtx);
  if (!item) {
    Error("HelpCtx not found -- FindHelpWin --");
    return;
  }
  helpWin = item->HelpWin;
}

Word ThcCollection::ReplaceHelpText(Word helpCtx, const std::string &name, const std::string &helpText,
                                    const std::string &helpWin) {
  // Number 0 asks for a named or new entry. A name already in the index picks the entry that
  // carries it: its text is replaced, and its window only when one is given. An unknown name, or
  // text alone, gets a fresh number; nothing given at all gives 0.
  if (helpCtx == 0) {
    if (!name.empty()) {
      if (const Word *named = nameIndex.First(name)) {
        Word carrier = *named;
        ThcItem *item = FindMutable(carrier);
        item->HelpText = helpText;
        if (!helpWin.empty()) StoreHelpWin(*item, helpWin);
        return carrier;
      }
    } else if (helpText.empty() && helpWin.empty()) {
      return 0;
    }
    // 0 here means no free number is left, and nothing is inserted.
    Word n = FindFreeHelpCtx();
    if (n == 0) return 0;
    Insert(ThcItem{n, name, helpText, helpWin});
    return n;
  }

  ThcItem *item = FindMutable(helpCtx);
  if (!item) {
    Error("Internal error: HelpCtx not found -- ThcCollection.ReplaceHelpText --");
    // The caller's number comes back unchanged even though nothing was stored.
    return helpCtx;
  }
  // A changed name that another entry already carries sends the update to that entry and leaves
  // this one as it was; an empty name just unnames this entry.
  if (name != item->hcConstant) {
    if (const Word *named = name.empty() ? nullptr : nameIndex.First(name)) {
      // Another entry carries the name: that one is meant.
      item = FindMutable(*named);
    } else {
      SetName(*item, name);
    }
  }
  item->HelpText = helpText;
  // Here the window is always stored, so an empty helpWin clears it, unlike the named case above.
  StoreHelpWin(*item, helpWin);
  return item->HelpCtx;
}

void ThcCollection::ReplaceRangeHelpText(Word helpCtx, const std::string &helpText,
                                         const std::string &helpWin) {
  // When both are empty nothing changes, and a missing entry is not even reported.
  if (helpText.empty() && helpWin.empty()) return;
  ThcItem *item = FindMutable(helpCtx);
  if (!item) {
    Error("HelpCtx not found -- ThcCollection.ReplaceRangeHelpText --");
    return;
  }
  item->HelpText = helpText;
  ReplaceHelpWin(helpCtx, helpWin);
}

bool ThcCollection::Renumber(Word oldHelpCtx, Word newHelpCtx) {
  // Renumbering to the same number only checks that the entry exists; nothing goes to the design.
  if (oldHelpCtx == newHelpCtx) return Find(oldHelpCtx) != nullptr;
  auto it = Lower(oldHelpCtx);
  if (it == items.end() || it->HelpCtx != oldHelpCtx) return false;
  if (Find(newHelpCtx)) {
    // Refused before the entry is taken out, so it is not lost.
    Error("Internal error: trying to insert already existing HelpCtx (" + UIntToStr(newHelpCtx) + ").");
    return false;
  }
  // The design hears of the change after the entry has left the collection and before it returns
  // under the new number.
  ThcItem moved = TakeAt(it);
  ReplaceHelpCtxInDesign(oldHelpCtx, newHelpCtx);
  moved.HelpCtx = newHelpCtx;
  return Insert(moved);
}

// A control whose items use the consecutive numbers base + 0, base + 1, ...
// grows by one item at position index.
Word ThcCollection::InsertRangeHelpText(Word baseHelpCtx, Word count, Word index, const std::string &helpText,
                                        const std::string &helpWin) {
  // An empty range, or an index past its end, returns the base unchanged.
  if (count == 0 || index >= count) return baseHelpCtx;
  LongInt base = baseHelpCtx;
  // Carries one entry from one number to another; a number with no entry is skipped, so gaps in
  // the range stay gaps, one place higher.
  auto move = [this](LongInt from, LongInt to) {
    auto it = Lower(static_cast<Word>(from));
    if (it == items.end() || it->HelpCtx != from) return;
    ThcItem moved = TakeAt(it);
    moved.HelpCtx = static_cast<Word>(to);
    Insert(moved);
  };

  // Growing needs the slot base + count - 1 to be free and within 16 bits; otherwise the whole
  // range moves first.
  if (base + count - 1 > 0xFFFF || Find(static_cast<Word>(base + count - 1))) {
    if (!Find(baseHelpCtx)) {
      Error("BaseHelpCtx not found -- ThcCollecton.InsertRangeHelpText --");
      return baseHelpCtx;
    }
    // The range cannot grow in place: it moves above the highest entry
    // below 3000.
    auto top = Lower(FreeSearchMarker);
    // Lower(3000) lands on the first entry from 3000 up, so the range goes one above the highest
    // entry below 3000, or to 2000 when there is none.
    LongInt newBase = top == items.begin() ? FirstUserHelpCtx : std::prev(top)->HelpCtx + 1;
    std::vector<ThcItem> range;
    // Only the count - 1 existing slots are moved. All of them are taken out before any goes back,
    // so the old and new places may overlap.
    for (LongInt offset = 0; offset < count - 1; ++offset) {
      auto it = Lower(static_cast<Word>(base + offset));
      if (it != items.end() && it->HelpCtx == base + offset) {
        range.push_back(TakeAt(it));
        range.back().HelpCtx = static_cast<Word>(newBase + offset);
      }
    }
    for (const ThcItem &item : range)
      Insert(item);
    // Only the base number is passed on to the design.
    ReplaceHelpCtxInDesign(baseHelpCtx, static_cast<Word>(newBase));
    base = newBase;
  }
  // Make room at index: the entries above it move one up, highest first.
  for (LongInt offset = count - 2; offset >= index; --offset)
    move(base + offset, base + offset + 1);
  // Example: base 2000, count 3, index 1. 2001 moves to 2002, then the new entry takes 2001, and
  // 2000 stays. The base comes back, moved or not.
  Insert(ThcItem{static_cast<Word>(base + index), "", helpText, helpWin});
  return static_cast<Word>(base);
}
