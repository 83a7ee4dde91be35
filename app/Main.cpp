/*
 * Builds the main window and carries each step from the controls to the game and its result back
 * to the parts on show. Clicks, keys, files and tools end in play, which enters the step in game_;
 * game_ reports through onChange to follow, which updates the table, the status bar, the controls
 * and the input, and at the end of a step the solvability mark, the tools and the challenges.
 * Commands that come through run, and steps in play, first cancel a drag in progress. The parts
 * know the window only by callbacks that read its members when called.
 */
#include "app/Main.h"

#include "app/AboutBox.h"
#include "app/Assistant.h"
#include "app/Blinker.h"
#include "app/ChallengeCommands.h"
#include "app/ControlStates.h"
#include "app/Cues.h"
#include "app/FileCommands.h"
#include "app/HistoryCommands.h"
#include "app/Pictures.h"
#include "app/PlayInput.h"
#include "app/SolvabilityMark.h"
#include "app/SolverJobs.h"
#include "app/StatusPanel.h"
#include "app/TextService.h"
#include "app/ToolWindows.h"
#include "app/WindowOptions.h"
#include "controls/TeskGrille.h"
#include "model/Boards.h"
#include "platform/AutoDrag.h"
#include "platform/RectangleShape.h"
#include "platform/SoundService.h"
#include "platform/StatusBar.h"
#include "platform/WindowFrame.h"
#include "play/Table.h"
#include "texts/Texts.h"

#include <QAction>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

namespace tesk {

namespace {

QFont windowFont() {
    // A family the machine lacks costs a search through every font before the first frame:
    // the classic one is asked for only where it is installed.
    const QString classic = QStringLiteral("MS Sans Serif");
    QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
    if (QFontDatabase::hasFamily(classic))
        families.prepend(classic);
    QFont f;
    f.setFamilies(families);
    // In pixels, like the fixed bounds of the panels and the grid: a size in points would change
    // with the screen's resolution setting and no longer fit them.
    f.setPixelSize(11);
    return f;
}

// A child widget does not fill its own background unless told to. The palette is copied, changed
// in one role and set back, so that its other colours stay.
void setBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

// In screen coordinates, so that rectangles of widgets with different parents can be compared.
QRect onScreen(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QFrame* panel(QWidget* parent, const char* name, QRect bounds) {
    auto* p = new QFrame(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(bounds);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return p;
}

} // namespace

// Members are initialized in the order the class declares them, whatever the order here:
// controls_, states_ and texts_ must be declared before options_, which is built from the last
// two.
TMain::TMain(const Services& services)
    : services_(services), texts_(std::make_unique<TextService>(controls_)),
      states_(std::make_unique<ControlStates>(controls_)),
      options_(std::make_unique<WindowOptions>(*states_, *texts_)) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(texts_->text(Text::WindowTitle));
    setFont(windowFont());
    // Restored from maximized, the window comes back at (192, 111), 452 x 345, frame included.
    move(192, 111);
    resize(452, 345);
    new RestoredBounds(*this, QRect(192, 111, 452, 345));

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setBackground(ClientArea, toQColor(colours::teal));
    setCentralWidget(ClientArea);

    Shape2 = new RectangleShape(ClientArea);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setBounds(215, 127, 391, 242);
    Shape2->brushColour = colours::teal;
    Shape2->penColour = colours::black;
    Shape2->penWidth = 7;
    Shape2->hide();

    // Lies just inside the 7-pixel pen of Shape2: 215 + 7 = 222 and 127 + 7 = 134.
    Shape1 = new RectangleShape(ClientArea);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setBounds(222, 134, 376, 228);
    Shape1->brushColour = colours::teal;
    Shape1->penColour = colours::white;
    Shape1->penWidth = 2;
    Shape1->hide();

    // Lies inside the 2-pixel pen of Shape1: 222 + 2 = 224, 134 + 2 = 136, 376 - 4 = 372 and 228 -
    // 4 = 224.
    Grille = new TTeskGrille(ClientArea);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setBounds(224, 136, 372, 224);
    Grille->SetLignes(6);
    Grille->SetColonnes(10);
    // The bounds above come from these numbers: 10 columns of 35 and 11 lines of 2 make 372, 6
    // rows of 35 and 7 lines of 2 make 224. A change to one of them needs the others worked out
    // again.
    Grille->SetLargeurCase(35);
    Grille->SetEpaisseurLigne(2);
    // follow uses table_, status_ and other parts made further down, so no step may be played
    // until the constructor has made them all.
    game_.onChange = [this](const Change& change) { follow(change); };
    table_ = std::make_unique<Table>(game_.rules(), *Grille, ClientArea);
    table_->onMove = [this](const Move& move) { play(move); };
    table_->onCue = [this](Cue cue) { playCue(cue); };

    // Each of these callbacks goes through run, so that a drag is cancelled and the assistant
    // interrupted even by a command that plays no step, such as a change of language.
    WindowBuilder build(
        {[this](Handler handler, QObject* sender) { run(handler, sender); },
         [this](int button) { run([this, button] { BoutonClick(button); }); },
         [this](int puzzle) { run([this, puzzle] { PuzzleClick(puzzle); }); },
         [this](Language language) { run([this, language] { LanguageClick(language); }); }},
        controls_, *this);
    Panel1 = panel(ClientArea, "Panel1", {1, 42, 639, 65});
    setBackground(Panel1, toQColor(colours::silver));
    build.palette(Panel1, *texts_);

    Panel2 = panel(ClientArea, "Panel2", {1, 1, 639, 41});
    setBackground(Panel2, palette().color(QPalette::Button));
    build.iconBar(Panel2);

    StatusBar2 = new StatusBar(ClientArea, 19, {150, 150, 50});
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    setBackground(StatusBar2, palette().color(QPalette::Button));
    QPalette statusPalette = StatusBar2->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::black);
    StatusBar2->setPalette(statusPalette);
    StatusBar2->setLastPanelStretches(true);
    status_ = std::make_unique<StatusPanel>(*StatusBar2, texts_->say());
    status_->showStartProgress();

    // The window has a timer with no handler bound; it does nothing.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->start();

    build.menus(menuBar());
    options_->showTicks();
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // reference that FileCommands::Host hands on would be to a temporary already gone.
    const auto position = [this]() -> const Position& { return game_.position(); };
    const auto say = [this](const QString& text) { announce(text); };
    input_ = std::make_unique<PlayInput>(
        PlayInput::Host{[this](const std::function<void()>& command) { run(command); },
                        [this](Handler handler) { run(handler, this); },
                        [this](int button) { BoutonClick(button); },
                        [this](const Move& move) { return play(move); }, say,
                        [this] { return status_->announced(); }},
        game_.rules(), *texts_, *table_, *Grille, *this, *ClientArea);
    history_ = std::make_unique<HistoryCommands>(
        game_, controls_, *texts_,
        HistoryCommands::Host{[this](const GameStep& step) { return play(step); }, say});
    jobs_ = std::make_unique<SolverJobs>();
    // The name of a board comes from tools_, which is made further down. The lambda reads the
    // pointer when it is called, so the order works as long as no file is saved during
    // construction.
    files_ = std::make_unique<FileCommands>(
        *this, *texts_, *jobs_,
        FileCommands::Host{position, [this](const GameStep& step) { return play(step); }, say,
                           [this](int board) { return tools_->boardName(board); }});
    jobs_->onFailure = [this](SolverJobs::Failure why) {
        announce(
            texts_->text(why == SolverJobs::Failure::NoMemory ? Text::NoMemory : Text::NoThread));
    };
    assistant_ = std::make_unique<Assistant>(
        Assistant::Host{position,
                        [this](const Move& place) {
                            // Marked as the assistant's, so that play does not interrupt the very
                            // solving that laid the piece. As a list of one move, not a bare Move,
                            // its refusal over a given piece is not announced.
                            return play(std::vector<Move>{place}, StepFrom::Assistant);
                        },
                        say, [this](int piece) { blink(piece); }},
        *texts_, *jobs_);
    solvability_ = std::make_unique<SolvabilityMark>(
        SolvabilityMark::Host{position, [this](SolvabilityMark::State m) { status_->showMark(m); }},
        *jobs_);
    tools_ = std::make_unique<ToolWindows>(
        *this, controls_, *texts_, *jobs_,
        ToolWindows::Host{
            position,
            [this](const std::vector<Move>& moves) { return play(moves, StepFrom::Tools); }, say,
            [this] { return options_->options().letters; }, [this] { return onScreen(Grille); },
            [this] {
                // Only the parts in view count: with the icon bar or the status bar switched off,
                // its place is not reported as covered.
                const QWidget* const parts[] = {menuBar(), Panel2, Panel1, Grille, StatusBar2};
                std::vector<QRect> shown;
                for (const QWidget* part : parts)
                    if (part->isVisible())
                        shown.push_back(onScreen(part));
                return shown;
            }});
    blinker_ = new Blinker(*table_, this);
    challenges_ = std::make_unique<ChallengeCommands>(
        *this, *texts_, *jobs_,
        ChallengeCommands::Host{position, [this](const GameStep& step) { return play(step); },
                                [this](const QString& text) { status_->showChallenge(text); }});

    // What each option changes besides its tick.
    options_->onSwitch(&Options::iconBar, [this](bool shown) {
        // Only the palette moves with the icon bar; the board, the tray and the squares stay.
        Panel2->setVisible(shown);
        // 42 is the icon bar's top of 1 plus its height of 41; with the bar hidden the palette
        // takes over its top.
        Panel1->move(Panel1->x(), shown ? 42 : 1);
    });
    options_->onSwitch(&Options::statusBar, [this](bool shown) { StatusBar2->setVisible(shown); });
    options_->onSwitch(&Options::solvability,
                       [this](bool shown) { solvability_->setShown(shown); });
    options_->onSwitch(&Options::letters, [this](bool shown) {
        table_->showLetters(shown);
        tools_->lettersChanged();
        // The palette shows them too: the keys that take the pieces.
        WindowBuilder::showLetters(controls_, shown);
    });
    // Made after the parts it refers to, since the pointers are followed here and now, unlike in
    // the callbacks above.
    parts_ = std::make_unique<WindowParts>(WindowParts{controls_, *table_, *input_, *status_,
                                                       *assistant_, *blinker_, *texts_, *options_,
                                                       *files_, *tools_});

    // The window itself holds the focus for the keys of the table, so that the menu bar, which
    // takes the focus while its menus are worked from the keys, has somewhere to give it back;
    // a click anywhere on the window takes it back as well.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::OtherFocusReason);
    FormCreate();
}

TMain::~TMain() {
    // The drag is held by a shared object, not by the window, so it is ended here while the table
    // and the other members still exist.
    AutoDrag::instance().cancel();
}

bool TMain::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // The keys of play come first; history_ is asked only about a key that input_ left alone.
        // True ends the event here, and any other key goes on to QMainWindow.
        if (input_->keyPressed(*static_cast<QKeyEvent*>(event)) ||
            history_->saysNothingToDo(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::Wheel:
        if (input_->wheelTurned(*static_cast<QWheelEvent*>(event)))
            return true;
        break;
    case QEvent::Paint:
        // The About box and the cues are got ready once the first frame is on screen: the
        // start does not wait for them, and the first piece taken sounds at once.
        if (!firstFrameShown_) {
            firstFrameShown_ = true;
            // A timer of zero runs when control is back in the event loop, after this paint. With
            // the window as its context, the call is dropped if the window goes first.
            QTimer::singleShot(0, this, [this] {
                aboutBox();
                if (!services_.sound)
                    return;
                QStringList paths;
                for (const CueRow& row : cueTable)
                    paths << QLatin1String(row.path);
                services_.sound->prepare(paths);
            });
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void TMain::closeEvent(QCloseEvent* event) {
    tools_->close();
    QMainWindow::closeEvent(event);
}

void TMain::run(Handler handler, QObject* sender) {
    run([this, handler, sender] { (this->*handler)(sender); });
}

// What a command needs before it starts: no drag in progress and no solving by the assistant. play
// does both again, for the steps that reach it without coming through here.
void TMain::run(const std::function<void()>& command) {
    AutoDrag::instance().cancel();
    assistant_->interrupt();
    command();
}

// Enters one step in game_ and returns whether it was taken. byPlayer_ is set before the step goes
// in, because follow hands it to the tools when the game reports the change. A new game or a turn
// counts as the player's too, being a Move.
bool TMain::play(const GameStep& step, StepFrom from) {
    AutoDrag::instance().cancel();
    if (from != StepFrom::Assistant)
        assistant_->interrupt();
    // What was asked of the game before this step is no longer of the game.
    jobs_->cancel(SolverJobs::Opened);
    // Undo, redo or a position opened bring back a board: the player finds none of them.
    byPlayer_ = from == StepFrom::Player && (std::holds_alternative<Move>(step) ||
                                             std::holds_alternative<std::vector<Move>>(step));
    // std::visit needs a call for each alternative, so a kind of step added to GameStep needs its
    // overload here. A Position is started as a step that undo can take back, a FreshStart is not.
    struct Enter {
        Game& game;
        Change operator()(const Move& move) const { return game.play(move); }
        Change operator()(const std::vector<Move>& moves) const { return game.play(moves); }
        Change operator()(UndoStep) const { return game.undo(); }
        Change operator()(RedoStep) const { return game.redo(); }
        Change operator()(const FreshStart& fresh) const { return game.start(fresh.position); }
        Change operator()(const Position& position) const {
            return game.start(position, Game::Start::AsAStep);
        }
    };
    const Change change = std::visit(Enter{game_}, step);
    // The challenges hear only of steps that were taken. Of the refusals, only that of a single
    // move over a given piece is announced, with the letter of that piece; the others bring no
    // message from here.
    if (change) {
        challenges_->stepped(step);
    } else if (const Move* move = std::get_if<Move>(&step);
               move && change.refused == Refusal::Given) {
        const int given = game_.rules().givenIn(*move);
        announce(texts_->text(Text::GivenPiece).arg(QLatin1Char(pieceOfButton(given).letter)));
    }
    return bool(change);
}

// Brings the window up to date with one change. The blinking stops first, as the change may take
// away the piece that blinks; the table follows next, so that fitBoard measures the grid after it.
void TMain::follow(const Change& change) {
    blinker_->stop();
    table_->follow(change);
    if (change.kind == Change::Kind::Selected || change.kind == Change::Kind::Restored)
        fitBoard();
    status_->follow(game_.position());
    states_->follow(change.kind, game_);
    input_->follow(change);
    if (const std::optional<Cue> cue = Table::cueOf(change))
        playCue(*cue);
    // The board is looked at again once the moves of a step are all made.
    if (change.endsStep) {
        // A list of moves may report several changes, so these wait for the last one and do not
        // work on a board half laid.
        solvability_->gameChanged();
        tools_->follow(byPlayer_);
        challenges_->follow(change);
    }
}

void TMain::fitBoard() {
    // The margins round the board as the largest puzzles leave them.
    constexpr int margin = 12;
    // Puzzles of the catalogue leave the window's size alone. bottomRight is the last pixel inside
    // the grid: for one of 372 x 224 at (224, 136) it is (595, 359), so the window must show at
    // least as far as 607 across, and below the grid the margin and the status bar.
    if (isOwnBoard(game_.position().puzzle))
        growToShow(*this, *ClientArea,
                   Grille->geometry().bottomRight() +
                       QPoint(margin, margin + StatusBar2->height()));
}

void TMain::announce(const QString& text) {
    status_->announce(text);
}

void TMain::playCue(Cue cue) {
    // The option is read at each cue, so a switch takes effect at once; the sound service may be
    // null, and the game then plays silently.
    if (options_->options().sound && services_.sound)
        services_.sound->play(QLatin1String(cuePath(cue)));
}

void TMain::blink(int blocking) {
    // The squares of the piece that blocks the board go off and on twice, and stay.
    blinker_->stop();
    // A number out of range only stops the blinking in progress: with 5 pieces placed, 5 starts
    // it, while 0 and 6 do not.
    if (1 <= blocking && blocking <= game_.position().placed())
        blinker_->start(blocking);
}

// Makes the box at the first call and returns the same one afterwards. ownAboutBox_ owns the box
// made here, while aboutBox_ only points to the one in use, so a box set beforehand through
// setAboutBox is used and none is made.
TAboutBox* TMain::aboutBox() {
    if (!aboutBox_) {
        ownAboutBox_ = std::make_unique<TAboutBox>();
        setAboutBox(ownAboutBox_.get());
    }
    return aboutBox_;
}

// The box must not be null, as it is dereferenced at once; it is not owned through this pointer,
// so whoever made it keeps it alive.
void TMain::setAboutBox(TAboutBox* box) {
    aboutBox_ = box;
    texts_->follow(*box);
}

// HelpFile is set in a callback given to follow, so that the help file changes with the language.
void TMain::FormCreate() {
    // The rules start as the window does: the 6 x 10 board, no piece taken (PiecePosee true,
    // 12 pieces in all).
    texts_->follow(this, [this] { HelpFile = texts_->text(Text::HelpFile); });
}

void TMain::Nouveau1Click(QObject*) {
    play(Move::newGame());
}
void TMain::BtnNouveauClick(QObject*) {
    Nouveau1Click(this);
}

// The handlers without Btn pass on to those with it, which all end in turn; with Nouveau it is the
// other way round. Either way both controls do the same thing.
void TMain::RotationPlus90Click(QObject*) {
    BtnRotationPlus90Click(this);
}
void TMain::RotationMoins90Click(QObject*) {
    BtnRotationMoins90Click(this);
}
void TMain::SymetrieHClick(QObject*) {
    BtnSymetrieHClick(this);
}
void TMain::SymetrieVClick(QObject*) {
    BtnSymetrieVClick(this);
}
void TMain::BtnRotationPlus90Click(QObject*) {
    turn(Transform::RotationPlus90);
}
void TMain::BtnRotationMoins90Click(QObject*) {
    turn(Transform::RotationMoins90);
}
void TMain::BtnSymetrieHClick(QObject*) {
    turn(Transform::SymetrieH);
}
void TMain::BtnSymetrieVClick(QObject*) {
    turn(Transform::SymetrieV);
}
void TMain::turn(Transform transform) {
    play(Move::turn(transform));
}

// input_ calls this directly, not through run, which is enough because play cancels the drag and
// interrupts the assistant itself.
void TMain::BoutonClick(int button) {
    play(Move::take(button));
}

void TMain::PuzzleClick(int puzzle) {
    play(Move::select(puzzle));
}

} // namespace tesk
