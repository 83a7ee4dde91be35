#pragma once

// The main window's description: the menu tree and the icon bar as tables, read in order when
// the window builds itself.

#include "model/Puzzles.h"

#include "texts/Texts.h"

#include <QString>

#include <array>

class QObject;

namespace tesk {

class TMain;

using Handler = void (TMain::*)(QObject* Sender);

enum ItemFlag : unsigned {
    Plain = 0,
    Tickable = 1, // the item can carry a check mark
    Checked = 2 | Tickable,
    Disabled = 4,
    Invisible = 8,
    Languages = 16, // the items of the language list go here, one per language
};

struct MenuRow {
    int depth; // 0: a title on the menu bar; 1: its item; 2: an item of a submenu
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut; // several are parted by "; ", the first one shown
    unsigned flags;
    Handler onClick; // null for a title, a submenu, a separator or an item with no action
    // The caption the language switch gives it; none for a separator or an item it leaves.
    Text switched = Text::Count;
};

enum class Picture {
    NewGame,
    ArrowsLeftRight,
    CircularArrow,
    CircularArrowMirrored,
    ArrowsUpDown,
    Printer,
    Door,
    QuestionMark
};

struct IconBarRow {
    int left;
    const char* name;
    const char* hint;
    bool enabledAtStart;
    Picture picture;
    Handler onClick;
    // The hint the language switch gives it, if any.
    Text switched = Text::Count;
};

// The palette button of piece k (1..12): "Bouton1".."Bouton12".
inline QString paletteButtonName(int k) {
    return QStringLiteral("Bouton") + QString::number(k);
}

// The turning and mirroring commands: the icon-bar buttons, then the menu items.
inline constexpr const char* turningControls[] = {
    "BtnSymetrieV", "BtnSymetrieH", "BtnRotationPlus90", "BtnRotationMoins90",
    "SymetrieV",    "SymetrieH",    "RotationPlus90",    "RotationMoins90"};

// The puzzle items in the order in which taking a piece locks them.
extern const std::array<const char*, puzzleCatalogue.size()> puzzleLockOrder;

extern const MenuRow menuTree[];
extern const int menuTreeSize;
extern const IconBarRow iconBar[];
extern const int iconBarSize;

} // namespace tesk
