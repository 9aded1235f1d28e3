#pragma once
// The editing runs of the menu objects, apart from the views (the object
// code includes the generated-source constants, which the views' header
// would clash with).
class TMenuObject;
struct TViewBounds;

// A menu bar runs for editing in the prototype (another one is shown in
// place of the main one while it runs).
void EditMenuBarObject(TMenuObject &object, bool isMain);
// A popup runs for editing in the prototype; bounds follow its moves and
// its growth.
void EditPopupObject(TMenuObject &object, TViewBounds &bounds);
