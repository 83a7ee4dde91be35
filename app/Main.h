#pragma once

#include "app/Assistant.h"
#include "app/GameStep.h"
#include "app/Options.h"
#include "app/Services.h"
#include "app/SolutionsWindow.h"
#include "app/SolvabilityMark.h"
#include "app/WindowBuilder.h"
#include "app/WindowDescription.h"
#include "model/Game.h"
#include "play/Cue.h"
#include "texts/Language.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QFrame;
class QMenu;
class QTimer;
class QToolButton;

namespace tesk {

class Blinker;
class ControlStates;
class CountDialog;
class PlayInput;
class StatusPanel;
class SolverJobs;
class SolutionsWindow;
class RectangleShape;
class StatusBar;
class TAboutBox;
class TextService;
enum class Text;
struct TextRow;
class Table;
class TTeskGrille;
class TTeskShape;
class WindowlessControl;

// The main window. It builds itself from its description and hands every event to the part of
// the game that owns it.
class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(const Services& services);
    ~TMain() override;

    // Components, by the names of the window description.
    QWidget* ClientArea = nullptr;
    RectangleShape* Shape2 = nullptr;
    RectangleShape* Shape1 = nullptr;
    TTeskGrille* Grille = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    StatusBar* StatusBar2 = nullptr;
    QTimer* Timer1 = nullptr;
    QString HelpFile;

    // The About box: one given here, or else one the window makes right after its first
    // frame, which the start does not wait for. Either shows the current language.
    void setAboutBox(TAboutBox* box);
    TAboutBox* aboutBox();

    // The game, and the table that shows it. The game changes only through play().
    const Position& state() const { return game_.position(); }
    const Rules& rules() const { return game_.rules(); }
    const Game& game() const { return game_; }
    Table& table() { return *table_; }
    // The one way into the game: a drag under way ends and the assistant stops (unless the
    // step is its own), then the game plays the step, or refuses it and says false. The window
    // follows every change the game reports.
    bool play(const GameStep& step, StepFrom from = StepFrom::Player);
    QAction* item(const QString& name) const { return controls_.items.value(name); }
    QMenu* menu(const QString& name) const { return controls_.menus.value(name); }
    QToolButton* speedButton(const QString& name) const { return controls_.buttons.value(name); }
    // Whether the button or menu item of that name is enabled.
    bool isControlEnabled(const char* name) const;

    // Shows the progress in the first two panels of the status bar.
    void AfficheProgression(int placed, int remaining);
    // Says what a move from the keyboard did, in the status bar's last panel, where a screen
    // reader hears it; empty to say nothing.
    void announce(const QString& text);
    // The player's settings, which the menu ticks show.
    const Options& options() const { return options_; }
    const TextService& texts() const { return *texts_; }
    // A text of the window in its language.
    QString inLanguage(Text id) const;
    // The solver at the player's side: hint and solve.
    Assistant& assistant() { return *assistant_; }
    // The placed piece whose squares blink because it blocks the board, or 0; its squares are
    // hidden half the time.
    int blinkingPiece() const;
    // The keyboard and the wheel on the table.
    const PlayInput& playInput() const { return *input_; }

    // Every command runs through here: a drag under way ends first, with no drop.
    void run(Handler handler, QObject* sender);
    void run(const std::function<void()>& command);

    // Event handlers, named after their component and event.
    void FormCreate();
    void Nouveau1Click(QObject* Sender);
    void BtnNouveauClick(QObject* Sender);
    void Imprimer1Click(QObject* Sender);
    void BtnImprimerClick(QObject* Sender);
    void Quitter1Click(QObject* Sender);
    void BtnFermerClick(QObject* Sender);
    void Index1Click(QObject* Sender);
    void BtnAideClick(QObject* Sender);
    void Apropos1Click(QObject* Sender);
    void Iconbar1Click(QObject* Sender);
    void Statusbar1Click(QObject* Sender);
    void Soundseffects1Click(QObject* Sender);
    void Anglais1Click(QObject* Sender);
    void Franais1Click(QObject* Sender);
    void RotationPlus90Click(QObject* Sender);
    void RotationMoins90Click(QObject* Sender);
    void SymetrieHClick(QObject* Sender);
    void SymetrieVClick(QObject* Sender);
    void BtnRotationPlus90Click(QObject* Sender);
    void BtnRotationMoins90Click(QObject* Sender);
    void BtnSymetrieHClick(QObject* Sender);
    void BtnSymetrieVClick(QObject* Sender);
    void Hint1Click(QObject* Sender);
    void Solve1Click(QObject* Sender);
    void Countsolutions1Click(QObject* Sender);
    void Showsolvability1Click(QObject* Sender);
    void Undo1Click(QObject* Sender);
    void Redo1Click(QObject* Sender);
    void Lettersonpieces1Click(QObject* Sender);
    // The board editor, and games in files (GameFiles.cpp): the file dialogs, and opening or
    // saving a named file; false, with a message box that says why, when the file is not read
    // or written.
    // The solutions window (ToolsCommands.cpp), made when first asked for; null until then.
    void Solutions1Click(QObject* Sender);
    SolutionsWindow* solutionsWindow() const { return solutions_; }
    const FoundSolutions& foundSolutions() const { return found_; }
    void Boardeditor1Click(QObject* Sender);
    void Opengame1Click(QObject* Sender);
    void Savegame1Click(QObject* Sender);
    bool openGame(const QString& path);
    bool saveGame(const QString& path);
    // The twelve palette buttons and the thirty puzzle items each share one handler, bound to
    // its catalogue row when the window builds them.
    void BoutonClick(int button);
    void PuzzleClick(int puzzle);

protected:
    bool event(QEvent* event) override;
    // The count's dialog goes with the window, and its count stops.
    void closeEvent(QCloseEvent* event) override;

private:
    // Sets every option's tick from the options.
    void showOptions();
    void applyLanguage(Language language);
    // The window follows a change of the game: the table first, then every enabled state, tick
    // and text from the rules, then the cue.
    void follow(const Change& change);
    // An own board larger than the client area makes the window grow to hold it; the window
    // never shrinks for a board (GameFiles.cpp).
    void fitBoard();
    void askForGameFile(bool saving);
    void showFileProblem(const QString& message);
    // The folder of the last game file opened or saved in this run; never kept after it.
    QString gameFolder_;
    void sync(Change::Kind kind);
    void setControlEnabled(const QString& name, bool enabled);
    void playCue(Cue cue);
    void turn(Transform transform);
    // The solver's side (ToolsCommands.cpp): the answer that the board cannot be completed, the
    // blinking of the piece that blocks it.
    void noSolution();
    void blink(int piece);
    // What the Tools commands say they did, where the keys' moves are said.
    void hinted(const Move& place, int unusedTray);
    void solved(int pieces, int unusedTray);
    QString stepWords(const Position& before, const Position& after) const;
    // The board in play in words: its menu item, or the size of the player's own.
    QString boardName(int board) const;
    // Undo's and Redo's keys with nothing to do say so; true when the key was one of them.
    bool saysNothingToDo(const QKeyEvent& event);

    Services services_;
    Options options_;
    Game game_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<PlayInput> input_;
    std::unique_ptr<StatusPanel> status_;
    // Declared after what their answers reach, so they go first, waiting for their threads.
    std::unique_ptr<SolverJobs> jobs_;
    std::unique_ptr<Assistant> assistant_;
    std::unique_ptr<SolvabilityMark> solvability_;
    Blinker* blinker_ = nullptr;
    Controls controls_;
    std::unique_ptr<TextService> texts_;
    std::unique_ptr<ControlStates> states_;
    // The count dialog open, if any: one at a time.
    QPointer<CountDialog> count_;
    QPointer<SolutionsWindow> solutions_;
    FoundSolutions found_;
    TAboutBox* aboutBox_ = nullptr;
    std::unique_ptr<TAboutBox> ownAboutBox_;
    bool firstFrameShown_ = false;
};

} // namespace tesk
