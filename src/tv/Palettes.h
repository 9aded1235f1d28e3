#pragma once
// Palettes and the colour mapping.
//
// A view's palette is a string of 1-based indices into its owner's
// palette; the chain ends at the application palette, whose entries are
// attribute bytes (background colour in the high nibble, foreground in the
// low one). An index of 0, or one past the end of a palette, gives
// ErrorAttr so a wrong index shows at once.
//
// Application palette layout (the same in all three variants):
//    1       desktop background
//    2- 7    menus and status line: normal, disabled, shortcut,
//            selected, selected disabled, selected shortcut
//    8-15    blue window     } frame passive, frame active, frame icon,
//   16-23    cyan window     } scroll bar page, scroll bar controls,
//   24-31    gray window     } scroller normal, scroller selected, reserved
//   32-63    gray dialog, 64-95 blue dialog, 96-127 cyan dialog:
//            1 frame passive        2 frame active        3 frame icon
//            4 scroll bar page      5 scroll bar controls 6 static text
//            7 label normal         8 label selected      9 label shortcut
//           10 button normal       11 button default     12 button selected
//           13 button disabled     14 button shortcut    15 button shadow
//           16 cluster normal      17 cluster selected   18 cluster shortcut
//           19 input line normal   20 input line selected
//           21 input line arrows   22 history arrow      23 history sides
//           24 history scroll bar page                   25 ... controls
//           26 list normal         27 list focused       28 list selected
//           29 list divider        30 information pane   31 cluster disabled
//           32 reserved
//  128-135   help window: frame passive, frame active, frame icon,
//            scroll bar page, scroll bar controls, normal text,
//            keyword, selected keyword
//
// Controls index their dialog's 32 entries (cpButton "\x0A\x0B...") so the
// same control looks right in every dialog palette.
#include <string>

#include "tv/Types.h"

using TPalette = std::string;

constexpr Byte ErrorAttr = 0xCF;
constexpr Byte ShadowAttr = 0x08;

// Which application palette TProgram::GetPalette returns.
enum : Integer { apColor = 0, apBlackWhite = 1, apMonochrome = 2 };
extern Integer AppPalette;

extern const TPalette cpAppColor;
extern const TPalette cpAppBlackWhite;
extern const TPalette cpAppMonochrome;

// Views of the application and the desktop.
extern const TPalette cpBackground; // 1 background
extern const TPalette cpMenuView; // 1 normal 2 disabled 3 shortcut 4 selected 5 sel. disabled 6 sel. shortcut
extern const TPalette cpStatusLine; // same layout as cpMenuView
// Windows map into the application palette; their subviews index these 8.
extern const TPalette cpBlueWindow;
extern const TPalette cpCyanWindow;
extern const TPalette cpGrayWindow;
// Dialogs map their 32 entries into the application palette.
extern const TPalette cpGrayDialog;
extern const TPalette cpBlueDialog;
extern const TPalette cpCyanDialog;
extern const TPalette cpHelpWindow; // 128-135
// Views inside a window or dialog.
extern const TPalette cpFrame;      // 1 passive frame 2 passive title 3 active frame 4 active title 5 icons
extern const TPalette cpScrollBar;  // 1 page 2 arrows 3 indicator
extern const TPalette cpScroller;   // 1 normal 2 selected
extern const TPalette cpButton;     // normal default selected disabled shortcut (x3 up to 7) shadow
extern const TPalette cpStaticText; // 1 text
extern const TPalette cpLabel;      // 1 normal 2 selected 3 shortcut 4 selected shortcut
extern const TPalette cpCluster;    // 1 normal 2 selected 3 shortcut 4 selected shortcut 5 disabled
extern const TPalette cpInputLine;  // 1 passive 2 active 3 selected 4 arrows
extern const TPalette cpListViewer; // 1 active 2 inactive 3 focused 4 selected 5 divider
extern const TPalette cpHistory;    // 1 arrow 2 sides
extern const TPalette cpHistoryWindow; // frame passive/active/icon, sb page/controls, viewer normal/selected
extern const TPalette cpHistoryViewer; // 1 active 2 inactive 3 focused 4 selected 5 divider

// The application palette of the current AppPalette.
const TPalette &CurrentAppPalette();
