#pragma once

// Every text the window shows or says, in English and in French, as one table; only the
// captions and hints the window starts with belong to its description (WindowDescription.cpp).
// Plain C++: tesk-solve reads the puzzles' captions from it too.

#include "texts/Language.h"

#include <cstddef>
#include <iterator>

namespace tesk {

// Where the language switch writes a text; Asked for the texts that the code asks for by their
// id where it shows them.
enum class TextTarget {
    Asked,
    Caption,       // a menu item's or menu title's caption
    PuzzleCaption, // a puzzle item's caption, the puzzle the one its looks rename so
    Hint,          // a speed button's hint
    AboutCredit,   // the About box's credit label (the author's name follows)
    AboutCaption,  // the About box's caption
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
    NothingToTurn,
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
    // A whole game put in place of the one before, undone or redone.
    StepOpening,
    // A step of the game undone or redone, by its kind (Step::Kind, in its order).
    StepNone,
    StepTake,
    StepTurn,
    StepMirror,
    StepDrop,
    StepLay,
    StepMove,
    StepTakeBack,
    StepPieces,
    StepSolution,
    // What the solver's commands say, and the live marks of the status bar's last panel.
    NoSolution,
    // The solver's work refused by the system.
    NoThread,
    NoMemory,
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
    // A board of the player's own in the count's words: %1 rows, %2 columns.
    OwnBoardName,
    // Games in files and the board editor: the Tools items, then what the file dialogs and
    // messages say. %1 the file; %2 and %3 a line and a column; %4 why.
    Boardeditor1,
    Opengame1,
    Savegame1,
    OpenGameTitle,
    SaveGameTitle,
    GameFilter,
    AllFilesFilter,
    CannotOpen,
    CannotRead,
    BadGameFile,
    CannotSave,
    OpenedWithoutSolution,
    GameSaved,
    GameFileOnPuzzle,
    GameFileOnOwnBoard,
    IsAFolder,
    NotAFile,
    // Why a file is no game, by the kind of fault (FileFault::Kind, in its order from the first
    // after None). %1 a character or a letter, %2 and %3 numbers.
    FaultGridTooLong,
    FaultTooLong,
    FaultNotText,
    FaultNotUtf8,
    FaultControlCharacter,
    FaultLoneReturn,
    FaultBadCharacter,
    FaultTrailingBlank,
    FaultNotALetter,
    FaultListedTwice,
    FaultPiecesTwice,
    FaultEmpty,
    FaultRagged,
    FaultTooBig,
    FaultSquareCount,
    FaultWrongShape,
    FaultNotInPieces,
    FaultGivenTwice,
    FaultNotPlaced,
    FaultNoCellInPlay,
    FaultUncovered,
    FaultNoRoom,
    // The board editor. %1 a number (a row); %2 a number (a column); %3 a cell's state.
    EditorTitle,
    EditorRows,
    EditorColumns,
    EditorGrid,
    EditorCell,
    EditorFree,
    EditorBlocked,
    EditorPieces,
    EditorFreeCells,
    EditorCoveredCells,
    EditorSolutions,
    EditorCounting,
    EditorPlay,
    EditorOpen,
    EditorSave,
    EditorClose,
    EditorOpenTitle,
    EditorSaveTitle,
    // Why Play is off: %1 the cells the pieces cover, %2 the free cells.
    EditorPlayOffCover,
    EditorPlayOffCoverOne,
    EditorPlayOffNoFree,
    EditorPlayOffNoPiece,
    EditorPlayOffNoRoom,
    // The question before edits are thrown away, and its answers.
    EditorUnsaved,
    EditorKeepEditing,
    EditorKeepForLater,
    EditorDiscard,
    // The solutions window: the Tools item, then what it shows. %1 the board, or a number; %2
    // a number.
    Solutions1,
    SolutionsTitle,
    SolutionsOf,
    SolutionsOfUncounted,
    SolutionsExtend,
    // Those shown of all, while only those that extend the board are.
    SolutionsExtending,
    SolutionsExtendingOne,
    SolutionsExtendingUncounted,
    SolutionsFound,
    SolutionsFoundInRun,
    SolutionLaid,
    SolutionName,
    SolutionsClose,
    // Challenges: the Tools item, the dialog, the status bar's words. %1 a number or a level,
    // %2 a number or a time.
    Challenge1,
    ChallengeTitle,
    ChallengeBoard,
    ChallengeBoardInPlay,
    ChallengeLevel,
    ChallengeLevelLeft,
    LevelEasy,
    LevelMedium,
    LevelHard,
    LevelExpert,
    ChallengeNumber,
    ChallengeRandom,
    ChallengeToday,
    ChallengeStart,
    ChallengeCancel,
    ChallengeMaking,
    ChallengeNone,
    ChallengeNoLevel,
    ChallengePlaying,
    ChallengeSolved,
    ChallengeMinutes,
    ChallengeSeconds,
    ChallengeOneHint,
    ChallengeHints,
    ChallengeOneUndo,
    ChallengeUndos,
    GivenPiece,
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
    // The puzzles' captions at start, the same in either language, the window's double blanks
    // kept.
    Puzzle5x6_1,
    Puzzle5x6_2,
    Puzzle6x10,
    Puzzle5x12,
    Puzzle4x15,
    Puzzle3x20,
    Puzzle8x8_1,
    Puzzle8x8_2,
    Puzzle8x8_3,
    Puzzle8x8_4,
    PuzzleU,
    PuzzleV,
    PuzzleT,
    PuzzleL,
    PuzzleY,
    PuzzleN,
    PuzzleI,
    PuzzleX,
    PuzzleP,
    PuzzleW,
    PuzzleF,
    PuzzleZ,
    PuzzleSquare,
    Puzzle7x11,
    PuzzleEllipse,
    PuzzleCircle,
    PuzzleCross,
    PuzzleCross2,
    PuzzleCross3,
    PuzzleTriangle,
    Count
};

struct TextRow {
    Text id;
    TextTarget target;
    // The text in each language, in the order of Language.
    const char* in[languageCount];
};

// The texts stand exactly as they are shown, blanks included ("Barre d' icones").
// clang-format off
inline constexpr TextRow texts[] = {
    {Text::Partie1,          TextTarget::Caption,      "Game",                "Partie"},
    {Text::Cadre1,           TextTarget::Caption,      "Frame",               "Cadre"},
    {Text::Nouveau1,         TextTarget::Caption,      "New",                 "Nouveau"},
    {Text::Quitter1,         TextTarget::Caption,      "Quit",                "Quitter"},
    {Text::Imprimer1,        TextTarget::Caption,      "Print",               "Imprimer"},
    {Text::SymetrieH,        TextTarget::Caption,      "Horizontal symmetry", "Symétrie horizontale"},
    {Text::SymetrieV,        TextTarget::Caption,      "Vertical symmetry",   "Symétrie verticale"},
    {Text::Iconbar1,         TextTarget::Caption,      "Icon bar",            "Barre d' icones"},
    {Text::Statusbar1,       TextTarget::Caption,      "Status bar",          "Barre de statut"},
    {Text::Language1,        TextTarget::Caption,      "Language",            "Langage"},
    {Text::Aide1,            TextTarget::Caption,      "Help",                "Aide"},
    {Text::Apropos1,         TextTarget::Caption,      "&About...",           "&A propos..."},
    {Text::Anglais1,         TextTarget::Caption,      "English",             "Anglais"},
    {Text::Franais1,         TextTarget::Caption,      "French",              "Français"},
    {Text::Soundseffects1,   TextTarget::Caption,      "Sounds effects",      "Effets sonores"},
    {Text::BtnNouveau,       TextTarget::Hint,         "New game",            "Nouvelle partie"},
    {Text::BtnSymetrieV,     TextTarget::Hint,         "Vertical symmetry",   "Symétrie verticale"},
    {Text::BtnSymetrieH,     TextTarget::Hint,         "Horizontal symmetry", "Symétrie horizontale"},
    {Text::BtnImprimer,      TextTarget::Hint,         "Print the form",      "Imprimer la fiche"},
    {Text::BtnFermer,        TextTarget::Hint,         "Quit the game",       "Quitter"},
    {Text::BtnAide,          TextTarget::Hint,         "Help",                "Aide"},
    {Text::Label1,           TextTarget::AboutCredit,  "by ",                 "par "},
    {Text::AboutBox,         TextTarget::AboutCaption, "About",               "A propos"},
    {Text::Divers1,          TextTarget::Caption,      "Miscellaneous",       "Divers"},
    {Text::Carre1,           TextTarget::PuzzleCaption, "Square",              "Carre"},
    {Text::Circle1,          TextTarget::PuzzleCaption, "Circle",              "Rond"},
    {Text::Triangle1,        TextTarget::PuzzleCaption, "Triangle",            "Triangle"},
    {Text::Cross1,           TextTarget::PuzzleCaption, "Cross (1)",           "Croix (1)"},
    {Text::Cross2,           TextTarget::PuzzleCaption, "Cross (2)",           "Croix (2)"},
    {Text::Cross3,           TextTarget::PuzzleCaption, "Cross (3)",           "Croix (3)"},
    {Text::Tools1,           TextTarget::Caption,      "Tools",               "Outils"},
    {Text::Hint1,            TextTarget::Caption,      "Hint",                "Indice"},
    {Text::Solve1,           TextTarget::Caption,      "Solve",               "Résoudre"},
    {Text::Countsolutions1,  TextTarget::Caption,      "Count solutions",     "Compter les solutions"},
    {Text::Showsolvability1, TextTarget::Caption,      "Show solvability",    "Afficher la solvabilité"},
    {Text::Undo1,            TextTarget::Caption,      "Undo",                "Annuler"},
    {Text::Redo1,            TextTarget::Caption,      "Redo",                "Rétablir"},
    {Text::Lettersonpieces1, TextTarget::Caption,      "Letters on pieces",   "Lettres sur les pièces"},

    {Text::HelpFile,      TextTarget::Asked, "TeskAng.hlp", "TeskFrs.hlp"},

    {Text::Taken,         TextTarget::Asked, "Piece %1 taken, %2.",                 "Pièce %1 prise, %2."},
    {Text::Turned,        TextTarget::Asked, "Piece %1 now %2.",                    "Pièce %1 maintenant %2."},
    {Text::Fits,          TextTarget::Asked, "Row %2, column %3: fits.",            "Ligne %2, colonne %3 : elle y tient."},
    {Text::DoesNotFit,    TextTarget::Asked, "Row %2, column %3: does not fit.",    "Ligne %2, colonne %3 : elle n'y tient pas."},
    {Text::Dropped,       TextTarget::Asked, "Piece %1 dropped at row %2, column %3.", "Pièce %1 posée ligne %2, colonne %3."},
    {Text::Refused,       TextTarget::Asked, "Piece %1 does not fit at row %2, column %3.", "Pièce %1 : elle ne tient pas ligne %2, colonne %3."},
    {Text::PickedUp,      TextTarget::Asked, "Piece %1 picked up at row %2, column %3.", "Pièce %1 prise sur le plateau ligne %2, colonne %3."},
    {Text::PutBack,       TextTarget::Asked, "Piece %1 left where it was.",         "Pièce %1 laissée à sa place."},
    {Text::LeftInTheTray, TextTarget::Asked, "Piece %1 left in the tray.",          "Pièce %1 laissée dans la réserve."},
    {Text::TakenBack,     TextTarget::Asked, "Piece %1 taken back.",                "Pièce %1 retirée du plateau."},
    {Text::NotTurnedOnTheBoard, TextTarget::Asked, "%1 is on the board: only the piece in the tray turns", "%1 est sur le plateau : seule la pièce de la réserve se tourne"},
    {Text::NothingToTurn,       TextTarget::Asked, "No piece in the tray to turn", "Aucune pièce à tourner dans la réserve"},
    {Text::OnTheBoard,    TextTarget::Asked, "%1 is on the board: Tab picks it up",  "%1 est sur le plateau : Tab la prend"},

    {Text::AsInThePalette,                   TextTarget::Asked, "as in the palette",                                "comme dans la palette"},
    {Text::QuarterTurnClockwise,             TextTarget::Asked, "turned a quarter turn clockwise",                  "tournée d'un quart de tour à droite"},
    {Text::HalfTurn,                         TextTarget::Asked, "turned a half turn",                               "tournée d'un demi-tour"},
    {Text::QuarterTurnAnticlockwise,         TextTarget::Asked, "turned a quarter turn anticlockwise",              "tournée d'un quart de tour à gauche"},
    {Text::Mirrored,                         TextTarget::Asked, "mirrored",                                         "retournée"},
    {Text::MirroredQuarterTurnClockwise,     TextTarget::Asked, "mirrored and turned a quarter turn clockwise",     "retournée et tournée d'un quart de tour à droite"},
    {Text::MirroredHalfTurn,                 TextTarget::Asked, "mirrored and turned a half turn",                  "retournée et tournée d'un demi-tour"},
    {Text::MirroredQuarterTurnAnticlockwise, TextTarget::Asked, "mirrored and turned a quarter turn anticlockwise", "retournée et tournée d'un quart de tour à gauche"},

    {Text::HintLaid,        TextTarget::Asked, "Hint: %1 at row %2, column %3",                        "Indice : %1 en ligne %2, colonne %3"},
    {Text::HintWithoutTray, TextTarget::Asked, "No completion uses %1: hint %2 at row %3, column %4", "Aucune solution n'utilise %1 : indice %2 en ligne %3, colonne %4"},
    {Text::SolvedOne,       TextTarget::Asked, "Solved: 1 piece laid",                                 "Résolu : 1 pièce posée"},
    {Text::Solved,          TextTarget::Asked, "Solved: %1 pieces laid",                               "Résolu : %1 pièces posées"},
    {Text::SolvedOneWithoutTray, TextTarget::Asked, "No completion uses %1: solved, 1 piece laid",    "Aucune solution n'utilise %1 : résolu, 1 pièce posée"},
    {Text::SolvedWithoutTray,    TextTarget::Asked, "No completion uses %1: solved, %2 pieces laid",  "Aucune solution n'utilise %1 : résolu, %2 pièces posées"},
    {Text::Undone,          TextTarget::Asked, "Undone: %1",                                           "Annulé : %1"},
    {Text::Redone,          TextTarget::Asked, "Redone: %1",                                           "Rétabli : %1"},
    {Text::NothingToUndo,   TextTarget::Asked, "Nothing to undo",                                      "Rien à annuler"},
    {Text::NothingToRedo,   TextTarget::Asked, "Nothing to redo",                                      "Rien à rétablir"},
    {Text::StepOpening,     TextTarget::Asked, "the opening of the game",                              "l'ouverture de la partie"},

    {Text::StepNone,     TextTarget::Asked, "the last move",         "le dernier coup"},
    {Text::StepTake,     TextTarget::Asked, "the taking of %1",      "la prise de %1"},
    {Text::StepTurn,     TextTarget::Asked, "the turn of %1",        "la rotation de %1"},
    {Text::StepMirror,   TextTarget::Asked, "the mirroring of %1",   "le retournement de %1"},
    {Text::StepDrop,     TextTarget::Asked, "the drop of %1",        "la pose de %1"},
    {Text::StepLay,      TextTarget::Asked, "the laying of %1",      "la mise en place de %1"},
    {Text::StepMove,     TextTarget::Asked, "the move of %1",        "le déplacement de %1"},
    {Text::StepTakeBack, TextTarget::Asked, "the taking back of %1", "le retrait de %1"},
    {Text::StepPieces,   TextTarget::Asked, "the moves of %1 pieces", "les coups de %1 pièces"},
    {Text::StepSolution, TextTarget::Asked, "the laying of a solution", "la mise en place d'une solution"},

    {Text::NoSolution,     TextTarget::Asked, "No solution from here", "Aucune solution d'ici"},
    {Text::NoThread,       TextTarget::Asked, "The solver cannot run: the system gives it no thread", "Le solveur ne peut pas travailler : le système ne lui donne aucun fil d'exécution"},
    {Text::NoMemory,       TextTarget::Asked, "The solver cannot run: not enough memory", "Le solveur ne peut pas travailler : pas assez de mémoire"},
    {Text::Solvable,       TextTarget::Asked, "Solvable",              "Résoluble"},
    {Text::Working,        TextTarget::Asked, "Working it out",        "Calcul en cours"},
    {Text::NoSolutionMark, TextTarget::Asked, "\u2718",                "\u2718"},
    {Text::SolvableMark,   TextTarget::Asked, "\u2714",                "\u2714"},
    {Text::WorkingMark,    TextTarget::Asked, "\u2026",                "\u2026"},

    {Text::CountTitle,    TextTarget::Asked, "Count solutions",                  "Compter les solutions"},
    {Text::Counting,      TextTarget::Asked, "Counting...",                      "Comptage..."},
    {Text::CountAll,      TextTarget::Asked, "Solutions: %1",                    "Solutions : %1"},
    {Text::CountDistinct, TextTarget::Asked, "Up to the board's symmetries: %1", "Aux symétries du plateau près : %1"},
    {Text::CountElapsed,  TextTarget::Asked, "Counted in %1 ms",                 "Compté en %1 ms"},
    {Text::CountCancel,   TextTarget::Asked, "Cancel",                           "Annuler"},
    {Text::Ok,            TextTarget::Asked, "OK",                               "OK"},
    {Text::CountPosition, TextTarget::Asked, "Board: %1, %2 of %3 pieces placed", "Plateau : %1, %2 pièces placées sur %3"},
    {Text::OwnBoardName,  TextTarget::Asked, "your own %1 x %2",                 "votre plateau %1 x %2"},

    {Text::Boardeditor1,   TextTarget::Caption, "Board editor\u2026", "\u00c9diteur de plateau\u2026"},
    {Text::Opengame1,      TextTarget::Caption, "Open game\u2026",  "Ouvrir une partie\u2026"},
    {Text::Savegame1,      TextTarget::Caption, "Save game\u2026",  "Enregistrer la partie\u2026"},
    {Text::OpenGameTitle,  TextTarget::Asked, "Open game",                 "Ouvrir une partie"},
    {Text::SaveGameTitle,  TextTarget::Asked, "Save game",                 "Enregistrer la partie"},
    {Text::GameFilter,     TextTarget::Asked, "Tesk games (*.tesk)",       "Parties de Tesk (*.tesk)"},
    {Text::AllFilesFilter, TextTarget::Asked, "All files (*)",             "Tous les fichiers (*)"},
    {Text::CannotOpen,     TextTarget::Asked, "%1 cannot be opened: %2",   "Impossible d'ouvrir %1 : %2"},
    {Text::CannotRead,     TextTarget::Asked, "%1 cannot be read: %2",     "Impossible de lire %1 : %2"},
    {Text::BadGameFile,    TextTarget::Asked, "%1 is not a game of Tesk.\nLine %2, column %3: %4.", "%1 n'est pas une partie de Tesk.\nLigne %2, colonne %3 : %4."},
    {Text::CannotSave,     TextTarget::Asked, "%1 cannot be saved: %2",    "Impossible d'enregistrer %1 : %2"},
    {Text::OpenedWithoutSolution, TextTarget::Asked, "The game opened cannot be completed: no solution from here", "La partie ouverte ne peut pas être terminée : aucune solution d'ici"},
    {Text::GameSaved,      TextTarget::Asked, "Game saved in %1",          "Partie enregistrée dans %1"},
    {Text::GameFileOnPuzzle,   TextTarget::Asked, "A game of Tesk on the puzzle %1.", "Une partie de Tesk sur le puzzle %1."},
    {Text::GameFileOnOwnBoard, TextTarget::Asked, "A game of Tesk on a board of one's own of %1 x %2.", "Une partie de Tesk sur un plateau personnel de %1 x %2."},
    {Text::IsAFolder,      TextTarget::Asked, "it is a folder",            "c'est un dossier"},
    {Text::NotAFile,       TextTarget::Asked, "it is not a regular file",  "ce n'est pas un fichier ordinaire"},

    {Text::FaultGridTooLong,      TextTarget::Asked, "the rows take more than %2 bytes, more than a board of 20 x 30 cells takes", "les lignes du plateau font plus de %2 octets, plus qu'un plateau de 20 x 30 cases"},
    {Text::FaultTooLong,          TextTarget::Asked, "the file takes more than %2 bytes",                 "le fichier fait plus de %2 octets"},
    {Text::FaultNotText,          TextTarget::Asked, "'%1' is not text: the file is not a board written as text", "'%1' n'est pas du texte : le fichier n'est pas un plateau écrit en texte"},
    {Text::FaultNotUtf8,          TextTarget::Asked, "the byte '%1' is not UTF-8 text",                   "l'octet '%1' n'est pas du texte UTF-8"},
    {Text::FaultControlCharacter, TextTarget::Asked, "the control character '%1' is not text",           "le caractère de contrôle '%1' n'est pas du texte"},
    {Text::FaultLoneReturn,       TextTarget::Asked, "a line ends with a lone carriage return (\\r): use LF or CRLF line ends", "une ligne finit par un retour chariot seul (\\r) : utilisez des fins de ligne LF ou CRLF"},
    {Text::FaultBadCharacter,     TextTarget::Asked, "'%1' is no cell (use '.', '#' or a pentomino letter)", "'%1' n'est pas une case (utilisez '.', '#' ou la lettre d'un pentomino)"},
    {Text::FaultTrailingBlank,    TextTarget::Asked, "a blank at the end of the row",                    "un blanc en fin de ligne"},
    {Text::FaultNotALetter,       TextTarget::Asked, "'%1' is not a pentomino letter",                   "'%1' n'est pas la lettre d'un pentomino"},
    {Text::FaultListedTwice,      TextTarget::Asked, "the %1 is listed twice among the pieces",          "le %1 figure deux fois parmi les pièces"},
    {Text::FaultPiecesTwice,      TextTarget::Asked, "a second pieces line",                             "une seconde ligne de pièces"},
    {Text::FaultEmpty,            TextTarget::Asked, "the board is empty",                               "le plateau est vide"},
    {Text::FaultRagged,           TextTarget::Asked, "this row has %2 cells, the first row has %3",      "cette ligne a %2 cases, la première en a %3"},
    {Text::FaultTooBig,           TextTarget::Asked, "the board is %2 x %3, larger than 20 x 30",        "le plateau fait %2 x %3, plus que 20 x 30"},
    {Text::FaultSquareCount,      TextTarget::Asked, "the board has %2 squares of %1; a placed piece has 5", "le plateau a %2 carrés de %1 ; une pièce posée en a 5"},
    {Text::FaultWrongShape,       TextTarget::Asked, "the squares placed as %1 are not its shape",       "les carrés posés comme %1 n'en ont pas la forme"},
    {Text::FaultNotInPieces,      TextTarget::Asked, "the %1 placed here is not in the pieces line",     "le %1 posé ici n'est pas dans la ligne des pièces"},
    {Text::FaultGivenTwice,       TextTarget::Asked, "a second given line",                              "une seconde ligne de pièces données"},
    {Text::FaultNotPlaced,        TextTarget::Asked, "the given %1 is not on the board",                 "le %1 donné n'est pas sur le plateau"},
    {Text::FaultNoCellInPlay,     TextTarget::Asked, "every cell of the board is blocked",               "toutes les cases du plateau sont bloquées"},
    {Text::FaultUncovered,        TextTarget::Asked, "the board has %2 free cells; the pieces left cover %3", "le plateau a %2 cases libres ; les pièces restantes en couvrent %3"},
    {Text::FaultNoRoom,           TextTarget::Asked, "no room for one more board of one's own",          "plus de place pour un plateau de plus"},

    {Text::EditorTitle,        TextTarget::Asked, "Board editor",                        "\u00c9diteur de plateau"},
    {Text::EditorRows,         TextTarget::Asked, "&Rows:",                              "&Lignes :"},
    {Text::EditorColumns,      TextTarget::Asked, "&Columns:",                           "&Colonnes :"},
    {Text::EditorGrid,         TextTarget::Asked, "Board",                               "Plateau"},
    {Text::EditorCell,         TextTarget::Asked, "Row %1, column %2, %3",               "Ligne %1, colonne %2, %3"},
    {Text::EditorFree,         TextTarget::Asked, "free",                                "libre"},
    {Text::EditorBlocked,      TextTarget::Asked, "blocked",                             "bloqu\u00e9e"},
    {Text::EditorPieces,       TextTarget::Asked, "Pieces in play:",                     "Pi\u00e8ces en jeu :"},
    {Text::EditorFreeCells,    TextTarget::Asked, "Free cells: %1",                      "Cases libres : %1"},
    {Text::EditorCoveredCells, TextTarget::Asked, "Cells the chosen pieces cover: %1",   "Cases que couvrent les pi\u00e8ces choisies : %1"},
    {Text::EditorSolutions,    TextTarget::Asked, "Solutions: %1 (%2 up to symmetry)",   "Solutions : %1 (%2 aux sym\u00e9tries pr\u00e8s)"},
    {Text::EditorCounting,     TextTarget::Asked, "Solutions: \u2026",                   "Solutions : \u2026"},
    {Text::EditorPlay,         TextTarget::Asked, "&Play",                               "&Jouer"},
    {Text::EditorOpen,         TextTarget::Asked, "&Open\u2026",                         "&Ouvrir\u2026"},
    {Text::EditorSave,         TextTarget::Asked, "&Save\u2026",                         "&Enregistrer\u2026"},
    {Text::EditorClose,        TextTarget::Asked, "Close",                               "Fermer"},
    {Text::EditorOpenTitle,    TextTarget::Asked, "Open board",                          "Ouvrir un plateau"},
    {Text::EditorSaveTitle,    TextTarget::Asked, "Save board",                          "Enregistrer le plateau"},
    {Text::EditorPlayOffCover,    TextTarget::Asked, "The pieces cover %1 cells; the board has %2 free", "Les pi\u00e8ces couvrent %1 cases ; le plateau en a %2 libres"},
    {Text::EditorPlayOffCoverOne, TextTarget::Asked, "The pieces cover %1 cells; the board has 1 free",  "Les pi\u00e8ces couvrent %1 cases ; le plateau en a 1 libre"},
    {Text::EditorPlayOffNoFree,   TextTarget::Asked, "Every cell of the board is blocked",               "Toutes les cases du plateau sont bloqu\u00e9es"},
    {Text::EditorPlayOffNoPiece,  TextTarget::Asked, "No piece is chosen",                               "Aucune pi\u00e8ce n'est choisie"},
    {Text::EditorPlayOffNoRoom,   TextTarget::Asked, "No room for one more board of one's own in this run", "Plus de place pour un plateau de plus dans cette session"},
    {Text::EditorUnsaved,         TextTarget::Asked, "The board has edits that are neither played nor saved.", "Le plateau a des modifications ni jou\u00e9es ni enregistr\u00e9es."},
    {Text::EditorKeepEditing,     TextTarget::Asked, "&Keep editing",                                    "&Continuer l'\u00e9dition"},
    {Text::EditorKeepForLater,    TextTarget::Asked, "Keep for &later",                                  "&Garder pour plus tard"},
    {Text::EditorDiscard,         TextTarget::Asked, "&Discard",                                         "&Abandonner"},

    {Text::Solutions1,           TextTarget::Caption, "Solutions\u2026",                      "Solutions\u2026"},
    {Text::SolutionsTitle,       TextTarget::Asked, "Solutions: %1",                                "Solutions : %1"},
    {Text::SolutionsOf,          TextTarget::Asked, "%1 of %2",                                     "%1 sur %2"},
    {Text::SolutionsOfUncounted, TextTarget::Asked, "%1 of \u2026",                                "%1 sur \u2026"},
    {Text::SolutionsExtend,      TextTarget::Asked, "&Only those that extend the board",           "&Seulement celles qui prolongent le plateau"},
    {Text::SolutionsExtending,   TextTarget::Asked, "%1 of %2 extend the board",                    "%1 sur %2 prolongent le plateau"},
    {Text::SolutionsExtendingOne, TextTarget::Asked, "%1 of %2 extends the board",                  "%1 sur %2 prolonge le plateau"},
    {Text::SolutionsExtendingUncounted, TextTarget::Asked, "%1 of \u2026 extend the board",        "%1 sur \u2026 prolongent le plateau"},
    {Text::SolutionsFound,       TextTarget::Asked, "You found solution %1 of %2",                  "Vous avez trouv\u00e9 la solution %1 sur %2"},
    {Text::SolutionsFoundInRun,  TextTarget::Asked, "found in this run: %1",                        "trouv\u00e9es depuis le lancement : %1"},
    {Text::SolutionLaid,         TextTarget::Asked, "Solution %1 of %2 laid",                       "Solution %1 sur %2 mise en place"},
    {Text::SolutionName,         TextTarget::Asked, "Solution %1",                                  "Solution %1"},
    {Text::SolutionsClose,       TextTarget::Asked, "Close",                                        "Fermer"},

    {Text::Challenge1,           TextTarget::Caption, "Challenge\u2026",                     "D\u00e9fi\u2026"},
    {Text::ChallengeTitle,       TextTarget::Asked, "Challenge",                                    "D\u00e9fi"},
    {Text::ChallengeBoard,       TextTarget::Asked, "&Board:",                                      "&Plateau :"},
    {Text::ChallengeBoardInPlay, TextTarget::Asked, "The board in play",                            "Le plateau en jeu"},
    {Text::ChallengeLevel,       TextTarget::Asked, "&Level:",                                      "&Niveau :"},
    {Text::ChallengeLevelLeft,   TextTarget::Asked, "%1 (%2 pieces to place)",                      "%1 (%2 pi\u00e8ces \u00e0 placer)"},
    {Text::LevelEasy,            TextTarget::Asked, "Easy",                                         "Facile"},
    {Text::LevelMedium,          TextTarget::Asked, "Medium",                                       "Moyen"},
    {Text::LevelHard,            TextTarget::Asked, "Hard",                                         "Difficile"},
    {Text::LevelExpert,          TextTarget::Asked, "Expert",                                       "Expert"},
    {Text::ChallengeNumber,      TextTarget::Asked, "N&umber:",                                     "N&um\u00e9ro :"},
    {Text::ChallengeRandom,      TextTarget::Asked, "&Random",                                      "&Au hasard"},
    {Text::ChallengeToday,       TextTarget::Asked, "&Today's",                                     "&Celui du jour"},
    {Text::ChallengeStart,       TextTarget::Asked, "&Start",                                       "&Commencer"},
    {Text::ChallengeCancel,      TextTarget::Asked, "Cancel",                                       "Annuler"},
    {Text::ChallengeMaking,      TextTarget::Asked, "Making the challenge\u2026",                  "Pr\u00e9paration du d\u00e9fi\u2026"},
    {Text::ChallengeNone,        TextTarget::Asked, "This board has no challenge %1 with one way to finish at this level.", "Ce plateau n'a pas de d\u00e9fi %1 \u00e0 une seule fin \u00e0 ce niveau."},
    {Text::ChallengeNoLevel,     TextTarget::Asked, "This board is too small for a challenge.",     "Ce plateau est trop petit pour un d\u00e9fi."},
    {Text::ChallengePlaying,     TextTarget::Asked, "Challenge %1",                                 "D\u00e9fi %1"},
    {Text::ChallengeSolved,      TextTarget::Asked, "Challenge %1 solved in %2",                    "D\u00e9fi %1 r\u00e9solu en %2"},
    {Text::ChallengeMinutes,     TextTarget::Asked, "%1 min %2 s",                                  "%1 min %2 s"},
    {Text::ChallengeSeconds,     TextTarget::Asked, "%1 s",                                         "%1 s"},
    {Text::ChallengeOneHint,     TextTarget::Asked, "1 hint",                                       "1 indice"},
    {Text::ChallengeHints,       TextTarget::Asked, "%1 hints",                                     "%1 indices"},
    {Text::ChallengeOneUndo,     TextTarget::Asked, "1 undo",                                       "1 annulation"},
    {Text::ChallengeUndos,       TextTarget::Asked, "%1 undos",                                     "%1 annulations"},
    {Text::GivenPiece,           TextTarget::Asked, "%1 is given by the challenge",                 "%1 est donn\u00e9 par le d\u00e9fi"},

    {Text::PlacedAtStart,    TextTarget::Asked, "Pieces placées : 0 / 12",     "Pieces placées : 0 / 12"},
    {Text::RemainingAtStart, TextTarget::Asked, "Pieces réstantes : 12 / 12",  "Pieces réstantes : 12 / 12"},
    {Text::Placed,           TextTarget::Asked, "Pièces placées : %1 / %2",    "Pièces placées : %1 / %2"},
    {Text::Remaining,        TextTarget::Asked, "Pièces réstantes : %1 / %2",  "Pièces réstantes : %1 / %2"},

    {Text::WindowTitle,   TextTarget::Asked, "Tesk",         "Tesk"},
    {Text::PaletteButton, TextTarget::Asked, "%1 pentomino", "%1 pentomino"},
    {Text::ProductName,   TextTarget::Asked, "TESK",         "TESK"},
    {Text::Version,       TextTarget::Asked, "Version 1.0",  "Version 1.0"},

    {Text::Puzzle5x6_1,    TextTarget::Asked, "5 x 6  (1)",  "5 x 6  (1)"},
    {Text::Puzzle5x6_2,    TextTarget::Asked, "5 x 6  (2)",  "5 x 6  (2)"},
    {Text::Puzzle6x10,     TextTarget::Asked, "6 x 10",      "6 x 10"},
    {Text::Puzzle5x12,     TextTarget::Asked, "5 x 12",      "5 x 12"},
    {Text::Puzzle4x15,     TextTarget::Asked, "4 x 15",      "4 x 15"},
    {Text::Puzzle3x20,     TextTarget::Asked, "3 x 20",      "3 x 20"},
    {Text::Puzzle8x8_1,    TextTarget::Asked, "8 x 8  (1)",  "8 x 8  (1)"},
    {Text::Puzzle8x8_2,    TextTarget::Asked, "8 x 8  (2)",  "8 x 8  (2)"},
    {Text::Puzzle8x8_3,    TextTarget::Asked, "8 x 8  (3)",  "8 x 8  (3)"},
    {Text::Puzzle8x8_4,    TextTarget::Asked, "8 x 8  (4)",  "8 x 8  (4)"},
    {Text::PuzzleU,        TextTarget::Asked, "U Pentamino", "U Pentamino"},
    {Text::PuzzleV,        TextTarget::Asked, "V Pentamino", "V Pentamino"},
    {Text::PuzzleT,        TextTarget::Asked, "T Pentamino", "T Pentamino"},
    {Text::PuzzleL,        TextTarget::Asked, "L Pentamino", "L Pentamino"},
    {Text::PuzzleY,        TextTarget::Asked, "Y Pentamino", "Y Pentamino"},
    {Text::PuzzleN,        TextTarget::Asked, "N Pentamino", "N Pentamino"},
    {Text::PuzzleI,        TextTarget::Asked, "I Pentamino", "I Pentamino"},
    {Text::PuzzleX,        TextTarget::Asked, "X Pentamino", "X Pentamino"},
    {Text::PuzzleP,        TextTarget::Asked, "P Pentamino", "P Pentamino"},
    {Text::PuzzleW,        TextTarget::Asked, "W Pentamino", "W Pentamino"},
    {Text::PuzzleF,        TextTarget::Asked, "F Pentamino", "F Pentamino"},
    {Text::PuzzleZ,        TextTarget::Asked, "Z Pentamino", "Z Pentamino"},
    {Text::PuzzleSquare,   TextTarget::Asked, "Square",      "Square"},
    {Text::Puzzle7x11,     TextTarget::Asked, "7 x 11",      "7 x 11"},
    {Text::PuzzleEllipse,  TextTarget::Asked, "Ellipse",     "Ellipse"},
    {Text::PuzzleCircle,   TextTarget::Asked, "Circle",      "Circle"},
    {Text::PuzzleCross,    TextTarget::Asked, "Cross",       "Cross"},
    {Text::PuzzleCross2,   TextTarget::Asked, "Cross  (2)",  "Cross  (2)"},
    {Text::PuzzleCross3,   TextTarget::Asked, "Cross  (3)",  "Cross  (3)"},
    {Text::PuzzleTriangle, TextTarget::Asked, "Triangle",    "Triangle"},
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

// The language list, in the order of Language: the menu item that switches to each language
// and its caption, and the locale whose way of writing numbers it follows.
struct LanguageRow {
    Language language;
    const char* item;
    Text caption;
    const char* locale;
};

inline constexpr LanguageRow languages[] = {
    {Language::English, "Anglais1", Text::Anglais1, "en"},
    {Language::French, "Franais1", Text::Franais1, "fr"},
};

namespace detail {
constexpr bool oneRowPerLanguage() {
    for (std::size_t i = 0; i < std::size(languages); ++i)
        if (std::size_t(languages[i].language) != i)
            return false;
    return std::size(languages) == languageCount;
}
} // namespace detail
static_assert(detail::oneRowPerLanguage(), "one row per language, in the order of Language");

// The text in one language, as UTF-8.
constexpr const char* textOf(Text id, Language language) {
    return texts[std::size_t(id)].in[std::size_t(language)];
}

} // namespace tesk
