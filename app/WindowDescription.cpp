#include "app/WindowDescription.h"

#include "app/Main.h"

namespace tesk {

// clang-format off
const MenuRow menuTree[] = {
    {0, "Partie1",         "Game",                 nullptr,  Plain, nullptr},
    {1, "Nouveau1",        "New",                  "Ctrl+N", Plain, &TMain::Nouveau1Click},
    {1, "N10",             "-",                    nullptr,  Plain, nullptr},
    {1, "Imprimer1",       "Print",                "Ctrl+P", Plain, &TMain::Imprimer1Click},
    {1, "N3",              "-",                    nullptr,  Plain, nullptr},
    {1, "Quitter1",        "Quit",                 "Ctrl+Q", Plain, &TMain::Quitter1Click},
    {0, "Action1",         "Actions",              nullptr,  Plain, nullptr},
    {1, "RotationPlus90",  "Rotation + 90°",       nullptr,  Disabled, &TMain::RotationPlus90Click},
    {1, "RotationMoins90", "Rotation - 90°",       nullptr,  Disabled, &TMain::RotationMoins90Click},
    {1, "SymetrieH",       "Horizontal symmetry ", nullptr,  Disabled, &TMain::SymetrieHClick},
    {1, "SymetrieV",       "Vertical simmetry",    nullptr,  Disabled, &TMain::SymetrieVClick},
    {0, "Puzzles1",        "Puzzles",              nullptr,  Plain, nullptr},
    {1, "N5x6",            nullptr,                nullptr,  Tickable, nullptr},
    {1, "N5x62",           nullptr,                nullptr,  Tickable, nullptr},
    {1, "N8",              "-",                    nullptr,  Plain, nullptr},
    {1, "N6x10",           nullptr,                nullptr,  Checked, nullptr},
    {1, "N5x12",           nullptr,                nullptr,  Tickable, nullptr},
    {1, "N4x15",           nullptr,                nullptr,  Tickable, nullptr},
    {1, "N3x20",           nullptr,                nullptr,  Tickable, nullptr},
    {1, "N9",              "-",                    nullptr,  Plain, nullptr},
    {1, "N8x8",            nullptr,                nullptr,  Tickable, nullptr},
    {1, "N8x82",           nullptr,                nullptr,  Tickable, nullptr},
    {1, "N8x83",           nullptr,                nullptr,  Tickable, nullptr},
    {1, "N8x84",           nullptr,                nullptr,  Tickable, nullptr},
    {0, "Triplication1",   "Triplication",         nullptr,  Plain, nullptr},
    {1, "UPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "VPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "TPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "LPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "YPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "NPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "IPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "Xpentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "PPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "WPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "FPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {1, "ZPentamino1",     nullptr,                nullptr,  Tickable, nullptr},
    {0, "Divers1",         "Miscellaneous",        nullptr,  Plain, nullptr},
    {1, "Carre1",          nullptr,                nullptr,  Tickable, nullptr},
    {1, "N7x11",           nullptr,                nullptr,  Tickable, nullptr},
    {1, "Ellipse1",        nullptr,                nullptr,  Tickable, nullptr},
    {1, "Circle1",         nullptr,                nullptr,  Tickable, nullptr},
    {1, "Cross1",          nullptr,                nullptr,  Tickable, nullptr},
    {1, "Cross2",          nullptr,                nullptr,  Tickable, nullptr},
    {1, "Cross3",          nullptr,                nullptr,  Tickable, nullptr},
    {1, "Triangle1",       nullptr,                nullptr,  Tickable, nullptr},
    {0, "Options1",        "Options",              nullptr,  Plain, nullptr},
    {1, "Iconbar1",        "Icon bar",             nullptr,  Checked, &TMain::Iconbar1Click},
    {1, "Statusbar1",      "Status bar",           nullptr,  Checked, &TMain::Statusbar1Click},
    {1, "N5",              "-",                    nullptr,  Plain, nullptr},
    {1, "Language1",       "Language",             nullptr,  Plain, nullptr},
    {2, "Anglais1",        "English",              nullptr,  Checked, &TMain::Anglais1Click},
    {2, "Franais1",        "French",               nullptr,  Tickable, &TMain::Franais1Click},
    {1, "N6",              "-",                    nullptr,  Plain, nullptr},
    {1, "Cadre1",          "Frame",                nullptr,  Checked | Invisible, nullptr},
    {1, "N7",              "-",                    nullptr,  Invisible, nullptr},
    {1, "Soundseffects1",  "Sound effects",        nullptr,  Checked, &TMain::Soundseffects1Click},
    {0, "Aide1",           "Help",                 nullptr,  Plain, nullptr},
    {1, "Index1",          "Index",                nullptr,  Plain, &TMain::Index1Click},
    {1, "N2",              "-",                    nullptr,  Plain, nullptr},
    {1, "Apropos1",        "&About...",            nullptr,  Plain, &TMain::Apropos1Click},
};
const int menuTreeSize = int(std::size(menuTree));

const IconBarRow iconBar[] = {
    {32,  "BtnNouveau",         "New game",            true,  Picture::NewGame,               &TMain::BtnNouveauClick},
    {80,  "BtnSymetrieV",       "Vertical simmetry",   false, Picture::ArrowsLeftRight,       &TMain::BtnSymetrieVClick},
    {112, "BtnRotationPlus90",  "Rotation + 90°",      false, Picture::CircularArrow,         &TMain::BtnRotationPlus90Click},
    {144, "BtnRotationMoins90", "Rotation - 90°",      false, Picture::CircularArrowMirrored, &TMain::BtnRotationMoins90Click},
    {176, "BtnSymetrieH",       "Horyzontal simmetry", false, Picture::ArrowsUpDown,          &TMain::BtnSymetrieHClick},
    {224, "BtnImprimer",        "Print the form",      true,  Picture::Printer,               &TMain::BtnImprimerClick},
    {256, "BtnFermer",          "Quit the game",       true,  Picture::Door,                  &TMain::BtnFermerClick},
    {288, "BtnAide",            "Help",                true,  Picture::QuestionMark,          &TMain::BtnAideClick},
};
const int iconBarSize = int(std::size(iconBar));
// clang-format on

} // namespace tesk
