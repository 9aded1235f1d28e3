/*
 * Reads a string resource pair into a list of entries and writes it back. ReadResourceTexts takes
 * the texts from the resource file and gives each new number the constant "s" + number.
 * ReadIdentifiers then scans the first const block of the identifier file with the shared scanner
 * and sets the constant names. Both work on a plain vector that EntryOf keeps sorted by value, and
 * its entries are then inserted into a TResourceStrings. WriteResourceStrings builds the new
 * resource with TStrListMaker, keeps backups of both old files, writes both files and marks the
 * project changed.
 */
#include "strings/ResourceStrings.h"

#include <algorithm>
#include <memory>

#include "application/Project.h"
#include "source/DesignHooks.h"
#include "source/Scanner.h"
#include "source/TextSource.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "support/StrUtil.h"
#include "tv/StringList.h"

const char *const EmptyResourceText = "-- empty --";

void MarkStringResourcesChanged() {
  Project.StringResFilesChanged = true;
  // Leaving the designer then asks whether to save.
  if (DesignHooks.SetModified) DesignHooks.SetModified(true);
}

namespace {
// Comparator for lower_bound; it is only correct because every vector searched with it is kept in
// ascending Value order by EntryOf and Insert.
auto ValueLess = [](const TResourceString &e, Word value) { return e.Value < value; };

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A string number: digits up to 65535.
bool WordOf(const std::string &digits, Word &value) {
  // More than five digits can never be 65535 or less, so such a string is refused before it is
  // converted; "70000" passes this test and fails the next one.
  if (digits.size() > 5) return false;
  uint32_t v = StrToUInt(digits);
  if (v > 0xFFFF) return false;
  value = Word(v);
  return true;
}

// Sets the entry of the value, creating it when absent.
TResourceString &EntryOf(std::vector<TResourceString> &items, Word value) {
  // Inserting at the lower_bound position keeps the vector sorted. A new entry starts with an
  // empty constant and text for the caller to fill.
  auto it = std::lower_bound(items.begin(), items.end(), value, ValueLess);
  if (it == items.end() || it->Value != value) it = items.insert(it, TResourceString{"", value, ""});
  return *it;
}

// The resource file's non-empty strings: each gives its number a text, and
// a new entry the constant "s" + number.
void ReadResourceTexts(const std::string &file, std::vector<TResourceString> &items, bool replaceText) {
  std::unique_ptr<TStringList> list = ReadStringResource(file);
  // An unreadable resource file leaves items as they were.
  if (!list) return;
  for (const auto &[key, text] : list->Entries()) {
    if (text.empty()) continue;
    // Tested before EntryOf, which would create the entry and make every key look known.
    bool isNew = std::none_of(items.begin(), items.end(), [key = key](auto &e) { return e.Value == key; });
    TResourceString &e = EntryOf(items, key);
    if (isNew) e.Constant = "s" + UIntToStr(key);
    // With replaceText false an existing entry keeps its text. Merge passes true, so a loaded
    // string replaces the text of a value already present.
    if (isNew || replaceText) e.Text = text;
  }
}

// The identifier file's first const block names the numbers.
void ReadIdentifiers(const std::string &file, std::vector<TResourceString> &items, TIdentifierFile *ident) {
  std::string found = FindFileNoCase(file);
  // With no identifier file, the kind is taken from the name alone: "STR.PAS" gives a unit named
  // "STR", and any other extension an include file.
  if (found.empty() || IsDirectory(found)) {
    if (ident) {
      std::string dir, name, ext;
      FSplit(file, dir, name, ext);
      ident->IsUnit = UpStr(ext) == ".PAS";
      ident->UnitName = ident->IsUnit ? name : "";
    }
    return;
  }
  auto in = std::make_unique<TFileTextSource>();
  if (!in->Open(found)) return;
  // The scanner owns the source from here on; its state is global, so CloseScanner must run before
  // returning.
  AssignScannerInput(std::move(in));
  ScanLineNo = 0;
  Integer t = NextToken();
  while (t != tkEndOfInput) {
    if (t == tkUnit) {
      NextToken();
      if (ident) ident->IsUnit = true, ident->UnitName = TokenAsWritten;
      t = NextToken();
      continue;
    }
    if (t != tkConst) {
      t = NextToken();
      continue;
    }
    t = NextToken();
    // Each "name = number ;" declaration in the block, until a token that is not an identifier
    // ends it.
    while (t == tkIdentifier) {
      std::string name = TokenAsWritten.substr(0, MaxResourceConstant);
      NextToken(); // "="
      Word value = 0;
      if (NextToken() == tkInteger && WordOf(yytext, value)) {
        TResourceString &e = EntryOf(items, value);
        e.Constant = name;
        // A number known only from the identifier file gets the placeholder text, which
        // EditResourceString shows as an empty field.
        if (e.Text.empty()) e.Text = EmptyResourceText;
        NextToken(); // ";"
      } else {
        ShowError("Number expected after constant identifier.", 0);
        // After the error the scanner is reset and scanning carries on with the next token.
        ResetScanner();
      }
      t = NextToken();
    }
    break; // only the first const block
  }
  CloseScanner();
}
} // namespace

Integer TResourceStrings::IndexOf(Word value) const {
  auto it = std::lower_bound(Items.begin(), Items.end(), value, ValueLess);
  return it != Items.end() && it->Value == value ? Integer(it - Items.begin()) : -1;
}

bool TResourceStrings::Insert(const TResourceString &entry) {
  auto it = std::lower_bound(Items.begin(), Items.end(), entry.Value, ValueLess);
  if (it != Items.end() && it->Value == entry.Value) return false;
  Items.insert(it, entry);
  return true;
}

void TResourceStrings::AtDelete(Integer index) {
  // An index out of range is ignored.
  if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

Word TResourceStrings::SuggestedValue(Word lastValue) const {
  if (Items.empty()) return 0;
  // Adding one to 65535 would wrap a Word to 0, so one below is tried instead. For example, last
  // 10 with values {5, 10, 11}: 11 is taken, the largest is 11, so the result is 12.
  Word n = lastValue == 0xFFFF ? Word(lastValue - 1) : Word(lastValue + 1);
  if (IndexOf(n) < 0) return n;
  if (LargestValue() != 0xFFFF) return Word(LargestValue() + 1);
  // Reached only when 65535 is in use: the scan searches downward from just below the last value.
  for (long v = long(lastValue) - 1; v >= 0; --v)
    if (IndexOf(Word(v)) < 0) return Word(v);
  return n; // every number is taken
}

std::string TResourceStrings::ListLine(const TResourceString &entry) {
  const std::string bar = " \xB3 "; // character 179 between blanks
  return PadRight(entry.Constant.substr(0, 15), 15) + bar + PadLeft(UIntToStr(entry.Value), 5) + bar +
         entry.Text;
}

bool IsResourceConstant(const std::string &name) {
  static const char *const keywords[] = {
      "AND",     "ARRAY",       "ASM",        "BEGIN",     "CASE",
      "CONST",   "CONSTRUCTOR", "DESTRUCTOR", "DIV",       "DO",
      "DOWNTO",  "ELSE",        "END",        "EXPORTS",   "FILE",
      "FOR",     "FUNCTION",    "GOTO",       "IF",        "IMPLEMENTATION",
      "IN",      "INHERITED",   "INLINE",     "INTERFACE", "LABEL",
      "LIBRARY", "MOD",         "NIL",        "NOT",       "OBJECT",
      "OF",      "OR",          "PACKED",     "PROCEDURE", "PROGRAM",
      "RECORD",  "REPEAT",      "SET",        "SHL",       "SHR",
      "STRING",  "THEN",        "TO",         "TYPE",      "UNIT",
      "UNTIL",   "USES",        "VAR",        "WHILE",     "WITH",
      "XOR"};
  if (name.empty() || name.size() > MaxResourceConstant || !IsLetter(name[0])) return false;
  for (char c : name)
    if (!IsLetter(c) && !IsDigit(c)) return false;
  const std::string up = UpStr(name);
  // Keywords are compared in upper case, so "begin" and "Begin" are refused too.
  return std::none_of(std::begin(keywords), std::end(keywords), [&](const char *k) { return up == k; });
}

void ReadResourceStrings(const TStrResFilePair &pair, TResourceStrings &entries, TIdentifierFile &ident) {
  std::vector<TResourceString> items;
  ident = TIdentifierFile{};
  // The resource file is read first so that names from the identifier file override the default
  // "s" + number constants.
  ReadResourceTexts(pair.ResourceFile, items, false);
  ReadIdentifiers(pair.IdentifierFile, items, &ident);
  entries.Clear();
  for (const TResourceString &e : items)
    entries.Insert(e);
}

void MergeResourceStrings(const TStrResFilePair &pair, TResourceStrings &entries) {
  // Starts from a copy of the current entries, so entries missing from the loaded pair stay.
  std::vector<TResourceString> items = entries.Entries();
  ReadResourceTexts(pair.ResourceFile, items, true);
  // nullptr: the loaded pair's unit kind and name are not taken over.
  ReadIdentifiers(pair.IdentifierFile, items, nullptr);
  entries.Clear();
  for (const TResourceString &e : items)
    entries.Insert(e);
}

bool WriteResourceStrings(const TStrResFilePair &pair, const TResourceStrings &entries,
                          const TIdentifierFile &ident) {
  // Sized from the texts, each with its length byte.
  size_t size = 0;
  for (const TResourceString &e : entries.Entries())
    size += std::min<size_t>(e.Text.size(), 255) + 1;
  TStrListMaker maker(Word(std::min<size_t>(size, 0xFFFF)), Word(std::max(entries.Count(), Integer(1))));
  for (const TResourceString &e : entries.Entries())
    if (!maker.Put(e.Value, e.Text)) {
      ShowError("Not all strings fit into " + pair.ResourceFile + ".", 0);
      return false;
    }
  // Both files of a pair usually share their name: the resource file is kept
  // as .TVB and the identifier file as .BAK, so neither backup is lost.
  auto keep = [](const std::string &path, const char *ext) {
    std::string old = FindFileNoCase(path);
    if (!old.empty() && !IsDirectory(old)) CopyFiles(old, ForceExt(path, ext), 0);
  };
  keep(pair.ResourceFile, ".TVB");
  // The resource file is written first; when that fails, the identifier file stays untouched.
  if (!WriteStringResource(pair.ResourceFile, maker, 0)) return false;

  std::string text;
  // Lines end with CR LF. An entry gives a line such as "  sHello = 7;".
  auto line = [&text](const std::string &s) { text += s + "\r\n"; };
  if (ident.IsUnit) {
    line("unit " + ident.UnitName + ";");
    line("interface");
  }
  line("const");
  for (const TResourceString &e : entries.Entries())
    line("  " + e.Constant + " = " + UIntToStr(e.Value) + ";");
  if (ident.IsUnit) {
    line("implementation");
    line("end.");
  }
  keep(pair.IdentifierFile, ".BAK");
  if (!WriteFileAtomically(pair.IdentifierFile, text, 0)) return false;
  // Marked only after both files were written.
  MarkStringResourcesChanged();
  return true;
}
