#pragma once

// Every text the window shows or says, in English and in French, as one table; only the
// captions and hints the window starts with belong to its description (WindowDescription.cpp).
// Plain C++: tesk-solve reads the puzzles' captions from it too.

#include <cstddef>
#include <iterator>

namespace tesk {

// Where the language switch writes a text; Asked for the texts that the code asks for by their
// id where it shows them.
enum class TextTarget {
    Asked,
    Caption,      // a menu item's or menu title's caption
    Hint,         // a speed button's hint
    AboutCredit,  // the About box's credit label (the author's name follows)
    AboutCaption, // the About box's caption
};

// One id per row of the table below, in its order.
enum class Text {
    // What the language switch rewrites, in the order it rewrites it, named after the
    // component it goes to.
    Partie1,
    Cadre1,
    Nouveau1,
    Quitter1,
    Imprimer1,
    SymetrieH,
    SymetrieV,
    Iconbar1,
    Statusbar1,
    Language1,
    Aide1,
    Apropos1,
    Anglais1,
    Franais1,
    Soundseffects1,
    BtnNouveau,
    BtnSymetrieV,
    BtnSymetrieH,
    BtnImprimer,
    BtnFermer,
    BtnAide,
    Label1,
    AboutBox,
    Divers1,
    Carre1,
    Circle1,
    Triangle1,
    Cross1,
    Cross2,
    Cross3,
    Tools1,
    Hint1,
    Solve1,
    Countsolutions1,
    Showsolvability1,
    Undo1,
    Redo1,
    Lettersonpieces1,
    // The help file the Help commands open.
    HelpFile,
    // What the keyboard's moves say. %1 is the piece's letter; %2 and %3 a row and a column, or
    // %2 the way the piece stands.
    Taken,
    Turned,
    Fits,
    DoesNotFit,
    Dropped,
    Refused,
    PickedUp,
    PutBack,
    LeftInTheTray,
    TakenBack,
    NotTurnedOnTheBoard,
    OnTheBoard,
    // How a piece stands against the way it is taken: by 4 x mirrored + clockwise quarter
    // turns from the first.
    AsInThePalette,
    QuarterTurnClockwise,
    HalfTurn,
    QuarterTurnAnticlockwise,
    Mirrored,
    MirroredQuarterTurnClockwise,
    MirroredHalfTurn,
    MirroredQuarterTurnAnticlockwise,
    // What the Tools commands say of what they did. %1 a piece's letter, %2 and %3 a row and a
    // column, or the pieces solving laid; for a hint or a solving that leaves the tray piece, %1
    // that piece and the rest after it.
    HintLaid,
    HintWithoutTray,
    SolvedOne,
    Solved,
    SolvedOneWithoutTray,
    SolvedWithoutTray,
    Undone,
    Redone,
    NothingToUndo,
    NothingToRedo,
    // A step of the game undone or redone, by its kind (Step::Kind, in its order).
    StepNone,
    StepTake,
    StepTurn,
    StepMirror,
    StepDrop,
    StepLay,
    StepMove,
    StepTakeBack,
    // What the solver's commands say, and the live marks of the status bar's last panel.
    NoSolution,
    Solvable,
    Working,
    NoSolutionMark,
    SolvableMark,
    WorkingMark,
    // The count dialog. %1 the count, or the milliseconds.
    CountTitle,
    Counting,
    CountAll,
    CountDistinct,
    CountElapsed,
    CountCancel,
    Ok,
    // %1 the puzzle, %2 the pieces placed, %3 those it needs.
    CountPosition,
    // The progress texts, French in both languages; the start's has no accent on "Pieces".
    // %1 the pieces, %2 the pieces the puzzle needs.
    PlacedAtStart,
    RemainingAtStart,
    Placed,
    Remaining,
    // The rest of what the window shows in either language. %1 a piece's letter.
    WindowTitle,
    PaletteButton,
    ProductName,
    Version,
    Count
};

struct TextRow {
    Text id;
    TextTarget target;
    const char* component; // where the switch writes it; null for an asked text
    const char* english;
    const char* french;
};

// The texts stand exactly as they are shown, blanks included ("Barre d' icones").
// clang-format off
inline constexpr TextRow texts[] = {
    {Text::Partie1,          TextTarget::Caption,      "Partie1",          "Game",                "Partie"},
    {Text::Cadre1,           TextTarget::Caption,      "Cadre1",           "Frame",               "Cadre"},
    {Text::Nouveau1,         TextTarget::Caption,      "Nouveau1",         "New",                 "Nouveau"},
    {Text::Quitter1,         TextTarget::Caption,      "Quitter1",         "Quit",                "Quitter"},
    {Text::Imprimer1,        TextTarget::Caption,      "Imprimer1",        "Print",               "Imprimer"},
    {Text::SymetrieH,        TextTarget::Caption,      "SymetrieH",        "Horizontal symmetry", "Symétrie horizontale"},
    {Text::SymetrieV,        TextTarget::Caption,      "SymetrieV",        "Vertical symmetry",   "Symétrie verticale"},
    {Text::Iconbar1,         TextTarget::Caption,      "Iconbar1",         "Icon bar",            "Barre d' icones"},
    {Text::Statusbar1,       TextTarget::Caption,      "Statusbar1",       "Status bar",          "Barre de statut"},
    {Text::Language1,        TextTarget::Caption,      "Language1",        "Language",            "Langage"},
    {Text::Aide1,            TextTarget::Caption,      "Aide1",            "Help",                "Aide"},
    {Text::Apropos1,         TextTarget::Caption,      "Apropos1",         "&About...",           "&A propos..."},
    {Text::Anglais1,         TextTarget::Caption,      "Anglais1",         "English",             "Anglais"},
    {Text::Franais1,         TextTarget::Caption,      "Franais1",         "French",              "Français"},
    {Text::Soundseffects1,   TextTarget::Caption,      "Soundseffects1",   "Sounds effects",      "Effets sonores"},
    {Text::BtnNouveau,       TextTarget::Hint,         "BtnNouveau",       "New game",            "Nouvelle partie"},
    {Text::BtnSymetrieV,     TextTarget::Hint,         "BtnSymetrieV",     "Vertical symmetry",   "Symétrie verticale"},
    {Text::BtnSymetrieH,     TextTarget::Hint,         "BtnSymetrieH",     "Horizontal symmetry", "Symétrie horizontale"},
    {Text::BtnImprimer,      TextTarget::Hint,         "BtnImprimer",      "Print the form",      "Imprimer la fiche"},
    {Text::BtnFermer,        TextTarget::Hint,         "BtnFermer",        "Quit the game",       "Quitter"},
    {Text::BtnAide,          TextTarget::Hint,         "BtnAide",          "Help",                "Aide"},
    {Text::Label1,           TextTarget::AboutCredit,  "Label1",           "by ",                 "par "},
    {Text::AboutBox,         TextTarget::AboutCaption, "AboutBox",         "About",               "A propos"},
    {Text::Divers1,          TextTarget::Caption,      "Divers1",          "Miscellaneous",       "Divers"},
    {Text::Carre1,           TextTarget::Caption,      "Carre1",           "Square",              "Carre"},
    {Text::Circle1,          TextTarget::Caption,      "Circle1",          "Circle",              "Rond"},
    {Text::Triangle1,        TextTarget::Caption,      "Triangle1",        "Triangle",            "Triangle"},
    {Text::Cross1,           TextTarget::Caption,      "Cross1",           "Cross (1)",           "Croix (1)"},
    {Text::Cross2,           TextTarget::Caption,      "Cross2",           "Cross (2)",           "Croix (2)"},
    {Text::Cross3,           TextTarget::Caption,      "Cross3",           "Cross (3)",           "Croix (3)"},
    {Text::Tools1,           TextTarget::Caption,      "Tools1",           "Tools",               "Outils"},
    {Text::Hint1,            TextTarget::Caption,      "Hint1",            "Hint",                "Indice"},
    {Text::Solve1,           TextTarget::Caption,      "Solve1",           "Solve",               "Résoudre"},
    {Text::Countsolutions1,  TextTarget::Caption,      "Countsolutions1",  "Count solutions",     "Compter les solutions"},
    {Text::Showsolvability1, TextTarget::Caption,      "Showsolvability1", "Show solvability",    "Afficher la solvabilité"},
    {Text::Undo1,            TextTarget::Caption,      "Undo1",            "Undo",                "Annuler"},
    {Text::Redo1,            TextTarget::Caption,      "Redo1",            "Redo",                "Rétablir"},
    {Text::Lettersonpieces1, TextTarget::Caption,      "Lettersonpieces1", "Letters on pieces",   "Lettres sur les pièces"},

    {Text::HelpFile,      TextTarget::Asked, nullptr, "TeskAng.hlp", "TeskFrs.hlp"},

    {Text::Taken,         TextTarget::Asked, nullptr, "Piece %1 taken, %2.",                 "Pièce %1 prise, %2."},
    {Text::Turned,        TextTarget::Asked, nullptr, "Piece %1 now %2.",                    "Pièce %1 maintenant %2."},
    {Text::Fits,          TextTarget::Asked, nullptr, "Row %2, column %3: fits.",            "Ligne %2, colonne %3 : elle y tient."},
    {Text::DoesNotFit,    TextTarget::Asked, nullptr, "Row %2, column %3: does not fit.",    "Ligne %2, colonne %3 : elle n'y tient pas."},
    {Text::Dropped,       TextTarget::Asked, nullptr, "Piece %1 dropped at row %2, column %3.", "Pièce %1 posée ligne %2, colonne %3."},
    {Text::Refused,       TextTarget::Asked, nullptr, "Piece %1 does not fit at row %2, column %3.", "Pièce %1 : elle ne tient pas ligne %2, colonne %3."},
    {Text::PickedUp,      TextTarget::Asked, nullptr, "Piece %1 picked up at row %2, column %3.", "Pièce %1 prise sur le plateau ligne %2, colonne %3."},
    {Text::PutBack,       TextTarget::Asked, nullptr, "Piece %1 left where it was.",         "Pièce %1 laissée à sa place."},
    {Text::LeftInTheTray, TextTarget::Asked, nullptr, "Piece %1 left in the tray.",          "Pièce %1 laissée dans la réserve."},
    {Text::TakenBack,     TextTarget::Asked, nullptr, "Piece %1 taken back.",                "Pièce %1 retirée du plateau."},
    {Text::NotTurnedOnTheBoard, TextTarget::Asked, nullptr, "%1 is on the board: only the piece in the tray turns", "%1 est sur le plateau : seule la pièce de la réserve se tourne"},
    {Text::OnTheBoard,    TextTarget::Asked, nullptr, "%1 is on the board: Tab picks it up",  "%1 est sur le plateau : Tab la prend"},

    {Text::AsInThePalette,                   TextTarget::Asked, nullptr, "as in the palette",                                "comme dans la palette"},
    {Text::QuarterTurnClockwise,             TextTarget::Asked, nullptr, "turned a quarter turn clockwise",                  "tournée d'un quart de tour à droite"},
    {Text::HalfTurn,                         TextTarget::Asked, nullptr, "turned a half turn",                               "tournée d'un demi-tour"},
    {Text::QuarterTurnAnticlockwise,         TextTarget::Asked, nullptr, "turned a quarter turn anticlockwise",              "tournée d'un quart de tour à gauche"},
    {Text::Mirrored,                         TextTarget::Asked, nullptr, "mirrored",                                         "retournée"},
    {Text::MirroredQuarterTurnClockwise,     TextTarget::Asked, nullptr, "mirrored and turned a quarter turn clockwise",     "retournée et tournée d'un quart de tour à droite"},
    {Text::MirroredHalfTurn,                 TextTarget::Asked, nullptr, "mirrored and turned a half turn",                  "retournée et tournée d'un demi-tour"},
    {Text::MirroredQuarterTurnAnticlockwise, TextTarget::Asked, nullptr, "mirrored and turned a quarter turn anticlockwise", "retournée et tournée d'un quart de tour à gauche"},

    {Text::HintLaid,        TextTarget::Asked, nullptr, "Hint: %1 at row %2, column %3",                        "Indice : %1 ligne %2, colonne %3"},
    {Text::HintWithoutTray, TextTarget::Asked, nullptr, "No completion uses %1: hint %2 at row %3, column %4", "Aucune solution n'utilise %1 : indice %2 ligne %3, colonne %4"},
    {Text::SolvedOne,       TextTarget::Asked, nullptr, "Solved: 1 piece laid",                                 "Résolu : 1 pièce posée"},
    {Text::Solved,          TextTarget::Asked, nullptr, "Solved: %1 pieces laid",                               "Résolu : %1 pièces posées"},
    {Text::SolvedOneWithoutTray, TextTarget::Asked, nullptr, "No completion uses %1: solved, 1 piece laid",    "Aucune solution n'utilise %1 : résolu, 1 pièce posée"},
    {Text::SolvedWithoutTray,    TextTarget::Asked, nullptr, "No completion uses %1: solved, %2 pieces laid",  "Aucune solution n'utilise %1 : résolu, %2 pièces posées"},
    {Text::Undone,          TextTarget::Asked, nullptr, "Undone: %1",                                           "Annulé : %1"},
    {Text::Redone,          TextTarget::Asked, nullptr, "Redone: %1",                                           "Rétabli : %1"},
    {Text::NothingToUndo,   TextTarget::Asked, nullptr, "Nothing to undo",                                      "Rien à annuler"},
    {Text::NothingToRedo,   TextTarget::Asked, nullptr, "Nothing to redo",                                      "Rien à rétablir"},

    {Text::StepNone,     TextTarget::Asked, nullptr, "the last move",         "le dernier coup"},
    {Text::StepTake,     TextTarget::Asked, nullptr, "the taking of %1",      "la prise de %1"},
    {Text::StepTurn,     TextTarget::Asked, nullptr, "the turn of %1",        "la rotation de %1"},
    {Text::StepMirror,   TextTarget::Asked, nullptr, "the mirroring of %1",   "le retournement de %1"},
    {Text::StepDrop,     TextTarget::Asked, nullptr, "the drop of %1",        "la pose de %1"},
    {Text::StepLay,      TextTarget::Asked, nullptr, "the laying of %1",      "la mise en place de %1"},
    {Text::StepMove,     TextTarget::Asked, nullptr, "the move of %1",        "le déplacement de %1"},
    {Text::StepTakeBack, TextTarget::Asked, nullptr, "the taking back of %1", "le retrait de %1"},

    {Text::NoSolution,     TextTarget::Asked, nullptr, "No solution from here", "Aucune solution d'ici"},
    {Text::Solvable,       TextTarget::Asked, nullptr, "Solvable",              "Résoluble"},
    {Text::Working,        TextTarget::Asked, nullptr, "Working it out",        "Calcul en cours"},
    {Text::NoSolutionMark, TextTarget::Asked, nullptr, "\u2718",                "\u2718"},
    {Text::SolvableMark,   TextTarget::Asked, nullptr, "\u2714",                "\u2714"},
    {Text::WorkingMark,    TextTarget::Asked, nullptr, "\u2026",                "\u2026"},

    {Text::CountTitle,    TextTarget::Asked, nullptr, "Count solutions",                  "Compter les solutions"},
    {Text::Counting,      TextTarget::Asked, nullptr, "Counting...",                      "Comptage..."},
    {Text::CountAll,      TextTarget::Asked, nullptr, "Solutions: %1",                    "Solutions : %1"},
    {Text::CountDistinct, TextTarget::Asked, nullptr, "Up to the board's symmetries: %1", "Aux symétries du plateau près : %1"},
    {Text::CountElapsed,  TextTarget::Asked, nullptr, "Counted in %1 ms",                 "Compté en %1 ms"},
    {Text::CountCancel,   TextTarget::Asked, nullptr, "Cancel",                           "Annuler"},
    {Text::Ok,            TextTarget::Asked, nullptr, "OK",                               "OK"},
    {Text::CountPosition, TextTarget::Asked, nullptr, "Board: %1, %2 of %3 pieces placed", "Plateau : %1, %2 pièces placées sur %3"},

    {Text::PlacedAtStart,    TextTarget::Asked, nullptr, "Pieces placées : 0 / 12",     "Pieces placées : 0 / 12"},
    {Text::RemainingAtStart, TextTarget::Asked, nullptr, "Pieces réstantes : 12 / 12",  "Pieces réstantes : 12 / 12"},
    {Text::Placed,           TextTarget::Asked, nullptr, "Pièces placées : %1 / %2",    "Pièces placées : %1 / %2"},
    {Text::Remaining,        TextTarget::Asked, nullptr, "Pièces réstantes : %1 / %2",  "Pièces réstantes : %1 / %2"},

    {Text::WindowTitle,   TextTarget::Asked, nullptr, "Tesk",         "Tesk"},
    {Text::PaletteButton, TextTarget::Asked, nullptr, "%1 pentomino", "%1 pentomino"},
    {Text::ProductName,   TextTarget::Asked, nullptr, "TESK",         "TESK"},
    {Text::Version,       TextTarget::Asked, nullptr, "Version 1.0",  "Version 1.0"},
};
// clang-format on

namespace detail {
constexpr bool rowsFollowTheirIds() {
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (std::size_t(texts[i].id) != i)
            return false;
    return std::size(texts) == std::size_t(Text::Count);
}
} // namespace detail
static_assert(detail::rowsFollowTheirIds(), "one row per text, in the order of the ids");

// The text in one language, as UTF-8.
constexpr const char* textOf(Text id, bool french) {
    const TextRow& row = texts[std::size_t(id)];
    return french ? row.french : row.english;
}

} // namespace tesk
