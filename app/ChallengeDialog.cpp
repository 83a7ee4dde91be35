/*
 * Lets the player pick a board, a level and a number, and has a worker make the challenge they
 * name. The board decides which levels are listed, so the level list is filled again whenever the
 * board changes. start hands copies of the choices to the job and returns at once; the answer
 * comes back in callbacks that either pass the start on and close the dialog or leave a message.
 * says_ holds which message applies and retext puts it into words, so a change of language can
 * rebuild it. making_ is true while a job is out: it bars a second one and tells closing that
 * there is something to cancel.
 */
#include "app/ChallengeDialog.h"

#include "app/SolverJobs.h"
#include "app/TextService.h"
#include "looks/PuzzleLooks.h"
#include "model/Boards.h"
#include "model/Rules.h"
#include "platform/DialogBorder.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tesk {

namespace {

// Indexed by the level number that the level items carry, so the order must stay that of
// solver::Level.
constexpr Text levelNames[solver::LevelCount] = {Text::LevelEasy, Text::LevelMedium,
                                                 Text::LevelHard, Text::LevelExpert};

} // namespace

// Reads the local date afresh at each call, so in a dialog left open past midnight the Today
// button gives the new day's number.
std::uint32_t ChallengeDialog::today() {
    const QDate d = QDate::currentDate();
    return solver::dailyNumber(d.year(), d.month(), d.day());
}

ChallengeDialog::ChallengeDialog(QWidget* parent, const Position& inPlay, const TextService& texts,
                                 SolverJobs& jobs, std::function<void(const Made&)> started)
    : QDialog(parent), texts_(texts), jobs_(&jobs), started_(std::move(started)) {
    setObjectName("ChallengeDialog");
    // The dialog is destroyed once closed, so whoever opened it needs a guarded pointer or must
    // drop its own when finished is emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    // It holds the window's input while open: it may not be minimised out of sight.
    giveDialogBorder(*this);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    boardLabel_ = new QLabel(this);
    board_ = new QComboBox(this);
    board_->setObjectName("ChallengeBoard");
    // Each item carries its board's index as data, and boardIndex reads that rather than the row.
    // simplified() turns line breaks and runs of spaces in a caption into single spaces, to fit
    // one row.
    for (int i = 0; i < CataloguedPuzzles; ++i)
        board_->addItem(QString::fromUtf8(startCaption(i)).simplified(), i);
    if (isOwnBoard(inPlay.puzzle)) {
        ownBoard_ = inPlay.puzzle;
        // Added last and without a name: retext names the item at count() - 1, so nothing may be
        // added after it.
        board_->addItem(QString(), ownBoard_);
    }
    board_->setCurrentIndex(board_->findData(inPlay.puzzle));
    levelLabel_ = new QLabel(this);
    level_ = new QComboBox(this);
    level_->setObjectName("ChallengeLevel");
    numberLabel_ = new QLabel(this);
    number_ = new QSpinBox(this);
    number_->setObjectName("ChallengeNumber");
    number_->setRange(int(solver::FirstNumber), int(solver::LastNumber));
    number_->setValue(int(today()));
    random_ = new QPushButton(this);
    random_->setObjectName("ChallengeRandom");
    // An auto-default button would take Return while it has the focus; without that, Return goes
    // to Start from here too.
    random_->setAutoDefault(false);
    today_ = new QPushButton(this);
    today_->setObjectName("ChallengeToday");
    today_->setAutoDefault(false);
    boardLabel_->setBuddy(board_);
    levelLabel_->setBuddy(level_);
    numberLabel_->setBuddy(number_);
    grid->addWidget(boardLabel_, 0, 0);
    grid->addWidget(board_, 0, 1, 1, 3);
    grid->addWidget(levelLabel_, 1, 0);
    grid->addWidget(level_, 1, 1, 1, 3);
    grid->addWidget(numberLabel_, 2, 0);
    grid->addWidget(number_, 2, 1);
    grid->addWidget(random_, 2, 2);
    grid->addWidget(today_, 2, 3);
    layout->addLayout(grid);
    message_ = new QLabel(this);
    message_->setObjectName("ChallengeMessage");
    message_->setWordWrap(true);
    layout->addWidget(message_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    start_ = new QPushButton(this);
    start_->setObjectName("ChallengeStart");
    start_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("ChallengeCancel");
    cancel_->setAutoDefault(false);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    // Connected after the widgets have their first values, so setting those ran no handler; the
    // call of fillLevels below does the first fill.
    connect(board_, &QComboBox::currentIndexChanged, this, [this] { fillLevels(); });
    connect(level_, &QComboBox::currentIndexChanged, this, [this] {
        // The message that there is no challenge speaks of the choice before, so a new choice
        // clears it. Other messages stay, such as the one shown while a job runs.
        if (says_ == Says::None)
            says_ = Says::Nothing, retext();
    });
    connect(number_, &QSpinBox::valueChanged, this, [this] {
        if (says_ == Says::None)
            says_ = Says::Nothing, retext();
    });
    connect(random_, &QPushButton::clicked, this, [this] {
        // bounded() leaves out its upper limit: with limits of 1 and 10 it draws 0 to 9, which
        // gives 1 to 10.
        number_->setValue(
            int(solver::FirstNumber + QRandomGenerator::global()->bounded(solver::LastNumber)));
    });
    connect(today_, &QPushButton::clicked, this, [this] { number_->setValue(int(today())); });
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    fillLevels();
    texts_.follow(this, [this] { retext(); });
    number_->setFocus();
    number_->selectAll();
}

// Covers a dialog destroyed without reject, for instance along with its parent. jobs_ is null if
// the jobs object went first.
ChallengeDialog::~ChallengeDialog() {
    if (making_ && jobs_)
        jobs_->cancel(SolverJobs::Challenge);
}

int ChallengeDialog::boardIndex() const {
    return board_->currentData().toInt();
}

// Keeps the chosen level across boards by its number, not its row, since the rows shift when a
// board allows fewer levels. If the new board lacks that level, the first one listed is chosen.
// Signals are blocked so that no handler runs on a half-filled list.
void ChallengeDialog::fillLevels() {
    const int pieces = boardEntry(boardIndex()).NbPiecesTotal;
    const int kept = level_->currentData().isValid() ? level_->currentData().toInt() : 0;
    level_->blockSignals(true);
    level_->clear();
    for (int l = 0; l < solver::LevelCount; ++l)
        if (solver::allows(pieces, solver::Level(l)))
            level_->addItem(QString(), l);
    const int at = level_->findData(kept);
    level_->setCurrentIndex(at >= 0 ? at : 0);
    level_->blockSignals(false);
    says_ = level_->count() == 0 ? Says::NoLevel : Says::Nothing;
    // A board may be changed while a job is out; Start then stays off until the job's callback
    // turns it on.
    start_->setEnabled(level_->count() > 0 && !making_);
    retext();
}

void ChallengeDialog::retext() {
    setWindowTitle(texts_.text(Text::ChallengeTitle));
    boardLabel_->setText(texts_.text(Text::ChallengeBoard));
    levelLabel_->setText(texts_.text(Text::ChallengeLevel));
    numberLabel_->setText(texts_.text(Text::ChallengeNumber));
    random_->setText(texts_.text(Text::ChallengeRandom));
    today_->setText(texts_.text(Text::ChallengeToday));
    start_->setText(texts_.text(Text::ChallengeStart));
    cancel_->setText(texts_.text(Text::ChallengeCancel));
    if (ownBoard_ >= 0)
        board_->setItemText(board_->count() - 1, texts_.text(Text::ChallengeBoardInPlay));
    for (int i = 0; i < level_->count(); ++i) {
        // The row is not the level: if a board allows only levels 1 and 2, row 0 holds level 1.
        const int l = level_->itemData(i).toInt();
        level_->setItemText(i, texts_.text(Text::ChallengeLevelLeft)
                                   .arg(texts_.text(levelNames[l]))
                                   .arg(solver::piecesLeft(solver::Level(l))));
    }
    switch (says_) {
    case Says::Nothing:
        message_->clear();
        break;
    case Says::Making:
        message_->setText(texts_.text(Text::ChallengeMaking));
        break;
    case Says::None:
        message_->setText(texts_.text(Text::ChallengeNone).arg(noneNumber_));
        break;
    case Says::NoLevel:
        message_->setText(texts_.text(Text::ChallengeNoLevel));
        break;
    }
}

void ChallengeDialog::start() {
    if (making_ || level_->count() == 0 || !jobs_)
        return;
    making_ = true;
    start_->setEnabled(false);
    says_ = Says::Making;
    retext();
    // Made on the chosen board as selecting it in a fresh Position leaves it, whatever has been
    // laid in the game in play.
    const Position board = after(Position{}, Move::select(boardIndex())).value();
    const int left = solver::piecesLeft(solver::Level(level_->currentData().toInt()));
    const auto number = std::uint32_t(number_->value());
    jobs_->ask<solver::GameChallenge>(
        SolverJobs::Challenge,
        [board, left, number](const solver::Cancel& cancel) {
            return solver::makeChallenge(board, left, number, &cancel);
        },
        [this, number](const solver::GameChallenge& made) {
            making_ = false;
            start_->setEnabled(true);
            if (made.start) {
                // The start is handed over before accept closes the dialog, and the return keeps
                // the message code below for the case without a start.
                started_({*made.start, number});
                accept();
                return;
            }
            // A cancelled search has not shown that there is no challenge, so it leaves no
            // message. The number asked for is kept, as the spin box may show another by now.
            says_ = made.made.cancelled ? Says::Nothing : Says::None;
            noneNumber_ = number;
            retext();
        },
        [this](SolverJobs::Failure) {
            making_ = false;
            start_->setEnabled(true);
            says_ = Says::Nothing;
            retext();
        });
}

void ChallengeDialog::reject() {
    if (making_ && jobs_)
        jobs_->cancel(SolverJobs::Challenge);
    // Cleared so that the destructor does not cancel again: cancel names only the kind of job, and
    // a later dialog may have asked for one of the same kind.
    making_ = false;
    QDialog::reject();
}

} // namespace tesk
