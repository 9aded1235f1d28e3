/*
 * Builds, frees and deep-copies the singly linked status records: chains of keys, and chains of
 * definitions that each own a chain of keys. The New functions put the new record in front of the
 * chain they are given, so nested calls build a chain in reading order. The Dispose functions save
 * each Next before deleting, and a definition's destructor frees its keys.
 */
#include "tv/StatusItems.h"

TStatusDef::~TStatusDef() { DisposeStatusItems(Items); }

TStatusItem *NewStatusKey(const std::string &text, Word keyCode, Word command, TStatusItem *next) {
  auto *item = new TStatusItem;
  item->Next = next;
  item->Text = text;
  item->KeyCode = keyCode;
  item->Command = command;
  return item;
}

TStatusDef *NewStatusDef(Word min, Word max, TStatusItem *items, TStatusDef *next) {
  auto *def = new TStatusDef;
  def->Next = next;
  def->Min = min;
  def->Max = max;
  def->Items = items;
  return def;
}

void DisposeStatusItems(TStatusItem *item) {
  while (item) {
    TStatusItem *next = item->Next;
    delete item;
    item = next;
  }
}

void DisposeStatusDefs(TStatusDef *def) {
  while (def) {
    TStatusDef *next = def->Next;
    delete def;
    def = next;
  }
}

TStatusItem *CopyStatusItems(const TStatusItem *item) {
  TStatusItem *head = nullptr;
  // tail points at the link to fill next, so the copy keeps the source order in one pass.
  TStatusItem **tail = &head;
  for (; item; item = item->Next) {
    *tail = NewStatusKey(item->Text, item->KeyCode, item->Command);
    tail = &(*tail)->Next;
  }
  return head;
}

TStatusDef *CopyStatusDefs(const TStatusDef *def) {
  TStatusDef *head = nullptr;
  TStatusDef **tail = &head;
  for (; def; def = def->Next) {
    *tail = NewStatusDef(def->Min, def->Max, CopyStatusItems(def->Items));
    tail = &(*tail)->Next;
  }
  return head;
}
