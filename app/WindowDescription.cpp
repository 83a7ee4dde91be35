#include "app/WindowDescription.h"

#include "app/Main.h"
#include "looks/PuzzleLooks.h"

namespace tesk {

constinit const std::array<const char*, puzzleCatalogue.size()> puzzleLockOrder = [] {
    std::array<const char*, puzzleCatalogue.size()> items{};
    for (std::size_t rank = 0; rank < items.size(); ++rank)
        items[rank] = puzzleCatalogue[std::size_t(puzzlesInLockOrder[rank])].item;
    return items;
}();

// The puzzle menus hold the catalogue's items at their positions (looks/PuzzleLooks.h); their rows
// here are the separators that fill the positions left, in order.
// clang-format off
const MenuRow menuTree[] = {
    {0, "Partie1",         "Game",                 nullptr,  Plain, nullptr, Text::Partie1},
    {1, "Nouveau1",        "New",                  "Ctrl+N", Plain, &TMain::Nouveau1Click, Text::Nouveau1},
    {1, "N10",             "-",                    nullptr,  Plain, nullptr},
    {1, "Imprimer1",       "Print",                "Ctrl+P", Plain, &TMain::Imprimer1Click, Text::Imprimer1},
    {1, "N3",              "-",                    nullptr,  Plain, nullptr},
    {1, "Quitter1",        "Quit",                 "Ctrl+Q", Plain, &TMain::Quitter1Click, Text::Quitter1},
    {0, "Action1",         "Actions",              nullptr,  Plain, nullptr},
    {1, "RotationPlus90",  "Rotation + 90°",       nullptr,  Disabled, &TMain::RotationPlus90Click},
    {1, "RotationMoins90", "Rotation - 90°",       nullptr,  Disabled, &TMain::RotationMoins90Click},
    {1, "SymetrieH",       "Horizontal symmetry ", nullptr,  Disabled, &TMain::SymetrieHClick, Text::SymetrieH},
    {1, "SymetrieV",       "Vertical simmetry",    nullptr,  Disabled, &TMain::SymetrieVClick, Text::SymetrieV},
    {0, "Puzzles1",        "Puzzles",              nullptr,  Plain, nullptr},
    {1, "N8",              "-",                    nullptr,  Plain, nullptr},
    {1, "N9",              "-",                    nullptr,  Plain, nullptr},
    {0, "Triplication1",   "Triplication",         nullptr,  Plain, nullptr},
    {0, "Divers1",         "Miscellaneous",        nullptr,  Plain, nullptr, Text::Divers1},
    // The commands the game adds to the classic ones.
    {0, "Tools1",          "Tools",                nullptr,  Plain, nullptr, Text::Tools1},
    {1, "Hint1",           "Hint",                 "Ctrl+H", Plain, &TMain::Hint1Click, Text::Hint1},
    {1, "Solve1",          "Solve",                "Ctrl+L", Plain, &TMain::Solve1Click, Text::Solve1},
    {1, "Countsolutions1", "Count solutions",      nullptr,  Plain, &TMain::Countsolutions1Click, Text::Countsolutions1},
    {1, "Solutions1",      "Solutions\u2026",      "Ctrl+T", Plain, &TMain::Solutions1Click, Text::Solutions1},
    {1, "Showsolvability1", "Show solvability",    nullptr,  Tickable, &TMain::Showsolvability1Click, Text::Showsolvability1},
    {1, "N12",             "-",                    nullptr,  Plain, nullptr},
    {1, "Undo1",           "Undo",                 "Ctrl+Z", Disabled, &TMain::Undo1Click, Text::Undo1},
    {1, "Redo1",           "Redo",                 "Ctrl+Y; Ctrl+Shift+Z", Disabled, &TMain::Redo1Click, Text::Redo1},
    {1, "N11",             "-",                    nullptr,  Plain, nullptr},
    {1, "Lettersonpieces1", "Letters on pieces",   nullptr,  Tickable, &TMain::Lettersonpieces1Click, Text::Lettersonpieces1},
    {1, "N13",             "-",                    nullptr,  Plain, nullptr},
    {1, "Boardeditor1",    "Board editor\u2026",   "Ctrl+E", Plain, &TMain::Boardeditor1Click, Text::Boardeditor1},
    {1, "Opengame1",       "Open game\u2026",      "Ctrl+O", Plain, &TMain::Opengame1Click, Text::Opengame1},
    {1, "Savegame1",       "Save game\u2026",      "Ctrl+S", Plain, &TMain::Savegame1Click, Text::Savegame1},
    {1, "Challenge1",      "Challenge\u2026",      "Ctrl+G", Plain, &TMain::Challenge1Click, Text::Challenge1},
    {0, "Options1",        "Options",              nullptr,  Plain, nullptr},
    {1, "Iconbar1",        "Icon bar",             nullptr,  Checked, &TMain::Iconbar1Click, Text::Iconbar1},
    {1, "Statusbar1",      "Status bar",           nullptr,  Checked, &TMain::Statusbar1Click, Text::Statusbar1},
    {1, "N5",              "-",                    nullptr,  Plain, nullptr},
    {1, "Language1",       "Language",             nullptr,  Plain, nullptr, Text::Language1},
    {2, nullptr,           nullptr,                nullptr,  Languages, nullptr},
    {1, "N6",              "-",                    nullptr,  Plain, nullptr},
    {1, "Cadre1",          "Frame",                nullptr,  Checked | Invisible, nullptr, Text::Cadre1},
    {1, "N7",              "-",                    nullptr,  Invisible, nullptr},
    {1, "Soundseffects1",  "Sound effects",        nullptr,  Checked, &TMain::Soundseffects1Click, Text::Soundseffects1},
    {0, "Aide1",           "Help",                 nullptr,  Plain, nullptr, Text::Aide1},
    {1, "Index1",          "Index",                nullptr,  Plain, &TMain::Index1Click},
    {1, "N2",              "-",                    nullptr,  Plain, nullptr},
    {1, "Apropos1",        "&About...",            nullptr,  Plain, &TMain::Apropos1Click, Text::Apropos1},
};
const int menuTreeSize = int(std::size(menuTree));

const IconBarRow iconBar[] = {
    {32,  "BtnNouveau",         "New game",            true,  Picture::NewGame,               &TMain::BtnNouveauClick, Text::BtnNouveau},
    {80,  "BtnSymetrieV",       "Vertical simmetry",   false, Picture::ArrowsLeftRight,       &TMain::BtnSymetrieVClick, Text::BtnSymetrieV},
    {112, "BtnRotationPlus90",  "Rotation + 90°",      false, Picture::CircularArrow,         &TMain::BtnRotationPlus90Click},
    {144, "BtnRotationMoins90", "Rotation - 90°",      false, Picture::CircularArrowMirrored, &TMain::BtnRotationMoins90Click},
    {176, "BtnSymetrieH",       "Horyzontal simmetry", false, Picture::ArrowsUpDown,          &TMain::BtnSymetrieHClick, Text::BtnSymetrieH},
    {224, "BtnImprimer",        "Print the form",      true,  Picture::Printer,               &TMain::BtnImprimerClick, Text::BtnImprimer},
    {256, "BtnFermer",          "Quit the game",       true,  Picture::Door,                  &TMain::BtnFermerClick, Text::BtnFermer},
    {288, "BtnAide",            "Help",                true,  Picture::QuestionMark,          &TMain::BtnAideClick, Text::BtnAide},
};
const int iconBarSize = int(std::size(iconBar));
// clang-format on

} // namespace tesk
