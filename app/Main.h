#pragma once

#include "app/GameStep.h"
#include "app/Services.h"
#include "app/WindowBuilder.h"
#include "app/WindowDescription.h"
#include "model/Game.h"
#include "play/Cue.h"
#include "texts/Language.h"

#include <QMainWindow>
#include <memory>

class QFrame;
class QTimer;

namespace tesk {

class Assistant;
class Blinker;
class ChallengeCommands;
class ControlStates;
class FileCommands;
class HistoryCommands;
class PlayInput;
class RectangleShape;
class SolvabilityMark;
class SolverJobs;
class StatusBar;
class StatusPanel;
class Table;
class TAboutBox;
class TextService;
class ToolWindows;
class TTeskGrille;
class WindowOptions;

// The parts of the main window, each the owner of what it does; the window routes to them.
struct WindowParts {
    const Controls& controls;
    Table& table;
    PlayInput& input;
    StatusPanel& status;
    Assistant& assistant;
    Blinker& blinker;
    TextService& texts;
    WindowOptions& options;
    FileCommands& files;
    ToolWindows& tools;
};

// The main window. It builds itself from its description, owns the game and its parts, and
// hands every event to the part that owns it; every change of the game goes through play().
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

    const Game& game() const { return game_; }
    const Position& state() const { return game_.position(); }
    // The one way into the game: a drag under way ends and the assistant stops (unless the
    // step is its own), then the game plays the step, or refuses it and says false. The window
    // follows every change the game reports.
    bool play(const GameStep& step, StepFrom from = StepFrom::Player);
    const WindowParts& parts() const { return *parts_; }
    ChallengeCommands& challenges() const { return *challenges_; }
    // The About box: one given here, or else one the window makes right after its first
    // frame, which the start does not wait for. Either shows the current language.
    void setAboutBox(TAboutBox* box);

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
    // The Tools menu.
    void Hint1Click(QObject* Sender);
    void Solve1Click(QObject* Sender);
    void Countsolutions1Click(QObject* Sender);
    void Showsolvability1Click(QObject* Sender);
    void Undo1Click(QObject* Sender);
    void Redo1Click(QObject* Sender);
    void Lettersonpieces1Click(QObject* Sender);
    void Solutions1Click(QObject* Sender);
    void Boardeditor1Click(QObject* Sender);
    void Opengame1Click(QObject* Sender);
    void Savegame1Click(QObject* Sender);
    void Challenge1Click(QObject* Sender);
    // The twelve palette buttons, the thirty puzzle items and the languages each share one
    // handler, bound to its row when the window builds them.
    void BoutonClick(int button);
    void PuzzleClick(int puzzle);
    void LanguageClick(Language language);

protected:
    bool event(QEvent* event) override;
    // The Tools windows go with the window, and their work stops.
    void closeEvent(QCloseEvent* event) override;

private:
    // Every command runs through here: a drag under way ends first, with no drop, and the
    // assistant stops.
    void run(Handler handler, QObject* sender);
    void run(const std::function<void()>& command);
    // The window follows a change of the game: the table first, then every enabled state, tick
    // and text from the rules, then the keys' cursor, the cue and what looks at the board.
    void follow(const Change& change);
    void announce(const QString& text);
    void playCue(Cue cue);
    void turn(Transform transform);
    TAboutBox* aboutBox();
    // An own board larger than the client area makes the window grow to hold it; the window
    // never shrinks for a board.
    void fitBoard();
    void blink(int piece);

    Services services_;
    Game game_;
    Controls controls_;
    std::unique_ptr<TextService> texts_;
    std::unique_ptr<ControlStates> states_;
    std::unique_ptr<WindowOptions> options_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<StatusPanel> status_;
    std::unique_ptr<PlayInput> input_;
    std::unique_ptr<HistoryCommands> history_;
    std::unique_ptr<FileCommands> files_;
    // Declared after what their answers reach, so they go first, waiting for their threads.
    std::unique_ptr<SolverJobs> jobs_;
    std::unique_ptr<Assistant> assistant_;
    std::unique_ptr<SolvabilityMark> solvability_;
    std::unique_ptr<ToolWindows> tools_;
    std::unique_ptr<ChallengeCommands> challenges_;
    // Whether the step being played is the player's own move.
    bool byPlayer_ = false;
    Blinker* blinker_ = nullptr;
    std::unique_ptr<WindowParts> parts_;
    TAboutBox* aboutBox_ = nullptr;
    std::unique_ptr<TAboutBox> ownAboutBox_;
    bool firstFrameShown_ = false;
};

} // namespace tesk
