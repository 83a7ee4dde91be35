#include "app/BoardEditor.h"

#include "app/EditorGrid.h"
#include "app/GameFiles.h"
#include "app/Pictures.h"
#include "app/SolverJobs.h"
#include "app/TextService.h"
#include "model/BoardFile.h"
#include "model/GameFile.h"
#include "model/Pieces.h"
#include "platform/DialogBorder.h"
#include "texts/Texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include <bit>

namespace tesk {

BoardEditor::BoardEditor(QWidget* parent, const Position& current, const TextService& texts,
                         Host host)
    : QDialog(parent), texts_(texts), host_(std::move(host)),
      jobs_(std::make_unique<SolverJobs>()) {
    setObjectName(QStringLiteral("BoardEditor"));
    texts_.show(this, Text::EditorTitle, [this](const QString& t) { setWindowTitle(t); });
    setAttribute(Qt::WA_DeleteOnClose);
    // It holds the window's input while open: it may not be minimised out of sight.
    giveDialogBorder(*this);
    auto* layout = new QVBoxLayout(this);

    // The size: a spin box each, named by its label.
    auto* size = new QHBoxLayout;
    const auto spin = [&](const char* name, Text label, int maximum) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(1, maximum);
        auto* caption = new QLabel(this);
        caption->setBuddy(box);
        texts_.show(caption, label, [caption, box](const QString& t) {
            caption->setText(t);
            box->setAccessibleName(QString(t).remove(u'&'));
        });
        size->addWidget(caption);
        size->addWidget(box);
        return box;
    };
    rows_ = spin("EditorRows", Text::EditorRows, Position::PlateauRows);
    columns_ = spin("EditorColumns", Text::EditorColumns, Position::PlateauColumns);
    size->addStretch();
    layout->addLayout(size);

    grid_ = new EditorGrid(this);
    grid_->setObjectName(QStringLiteral("EditorGrid"));
    texts_.show(grid_, Text::EditorGrid, [this](const QString& t) { grid_->setAccessibleName(t); });
    grid_->describeCell = [this](Cell c, bool blocked) {
        return text(Text::EditorCell)
            .arg(c.row)
            .arg(c.column)
            .arg(text(blocked ? Text::EditorBlocked : Text::EditorFree));
    };
    layout->addWidget(grid_, 0, Qt::AlignLeft);

    // The twelve pieces as toggles, in palette order.
    auto* piecesRow = new QHBoxLayout;
    auto* piecesCaption = new QLabel(this);
    texts_.show(piecesCaption, Text::EditorPieces,
                [piecesCaption](const QString& t) { piecesCaption->setText(t); });
    piecesRow->addWidget(piecesCaption);
    for (int k = 1; k <= PieceCount; ++k) {
        const Piece& pieceShown = pieceOfButton(k);
        const char letter = pieceShown.letter;
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("EditorPiece") + QLatin1Char(letter));
        button->setCheckable(true);
        // Enter belongs to the number typed in a size box, never to a toggle.
        button->setAutoDefault(false);
        constexpr int glyph = 33;
        button->setIcon(pieceToggleIcon(pieceShown, glyph));
        button->setIconSize({glyph, glyph});
        button->setFixedSize(glyph + 8, glyph + 8);
        texts_.show(button, Text::PaletteButton, [button, letter](const QString& t) {
            button->setAccessibleName(t.arg(QLatin1Char(letter)));
        });
        connect(button, &QPushButton::toggled, this, [this] { edited(); });
        pieceButtons_[std::size_t(k - 1)] = button;
        piecesRow->addWidget(button);
    }
    piecesRow->addStretch();
    layout->addLayout(piecesRow);

    // The numbers, in words.
    const auto label = [&](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        l->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(l);
        return l;
    };
    free_ = label("EditorFreeCells");
    covered_ = label("EditorCovered");
    solutions_ = label("EditorSolutions");
    playOff_ = label("EditorPlayOff");

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, Text caption) {
        auto* b = new QPushButton(this);
        texts_.show(b, caption, [b](const QString& t) { b->setText(t); });
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    play_ = button("EditorPlay", Text::EditorPlay);
    QPushButton* open = button("EditorOpen", Text::EditorOpen);
    QPushButton* save = button("EditorSave", Text::EditorSave);
    buttons->addStretch();
    QPushButton* close = button("EditorClose", Text::EditorClose);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(play_, &QPushButton::clicked, this, [this] { play(); });
    connect(open, &QPushButton::clicked, this, [this] { askForFile(false); });
    connect(save, &QPushButton::clicked, this, [this] { askForFile(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    const auto resized = [this] {
        if (loading_)
            return;
        grid_->setSize(rows_->value(), columns_->value());
        edited();
    };
    connect(rows_, &QSpinBox::valueChanged, this, resized);
    connect(columns_, &QSpinBox::valueChanged, this, resized);
    grid_->onEdit = [this] { edited(); };
    texts_.follow(this, [this] { showNumbers(); });

    // The board kept from before, else the current one; edits are measured from the current one.
    clean_ = EditorBoard::of(current);
    whole_ = EditorBoard::wholeOf(current);
    load(*host_.kept ? **host_.kept : clean_);
    rows_->setFocus();
}

BoardEditor::~BoardEditor() = default;

QString BoardEditor::text(Text id) const {
    return texts_.text(id);
}

std::uint16_t BoardEditor::pieces() const {
    std::uint16_t set = 0;
    for (int k = 1; k <= PieceCount; ++k)
        if (pieceButtons_[std::size_t(k - 1)]->isChecked())
            set |= std::uint16_t(1u << (k - 1));
    return set;
}

EditorBoard BoardEditor::board() const {
    return {grid_->rows(), grid_->columns(), grid_->blockedCells(), pieces()};
}

void BoardEditor::load(const EditorBoard& board) {
    loading_ = true;
    rows_->setValue(board.rows);
    columns_->setValue(board.columns);
    grid_->setSize(board.rows, board.columns);
    for (int r = 1; r <= board.rows; ++r)
        for (int c = 1; c <= board.columns; ++c)
            grid_->setBlocked({r, c}, false);
    for (const Cell c : board.blocked)
        grid_->setBlocked(c, true);
    for (int k = 1; k <= PieceCount; ++k)
        pieceButtons_[std::size_t(k - 1)]->setChecked(board.pieces & (1u << (k - 1)));
    loading_ = false;
    edited();
}

void BoardEditor::edited() {
    if (loading_)
        return;
    const int rows = grid_->rows(), columns = grid_->columns();
    const std::vector<Cell> blocked = grid_->blockedCells();
    const int free = rows * columns - int(blocked.size());
    const int chosen = std::popcount(unsigned(pieces()));
    freeCells_ = free;
    coveredCells_ = 5 * chosen;
    counts_.reset();
    counting_ = false;
    playOffReason_.reset();
    if (free == 0)
        playOffReason_ = Text::EditorPlayOffNoFree;
    else if (chosen == 0)
        playOffReason_ = Text::EditorPlayOffNoPiece;
    else if (free != 5 * chosen)
        playOffReason_ = free == 1 ? Text::EditorPlayOffCoverOne : Text::EditorPlayOffCover;
    play_->setEnabled(!playOffReason_);
    // Counted as tesk-solve counts the board saved: the free cells from the pieces chosen.
    std::optional<solver::Problem> problem;
    try {
        solver::Problem::Builder b(rows, columns);
        for (const Cell c : blocked)
            b.block(c);
        problem = b.allow(solver::PieceSet(pieces())).finish();
    } catch (const solver::BadInput&) {
        // No tiling whatever the search: free cells not a multiple of 5, or more than the
        // pieces cover.
    }
    if (!problem) {
        jobs_->cancel(SolverJobs::Count);
        counts_ = solver::Counts{};
        return showNumbers();
    }
    counting_ = true;
    showNumbers();
    const int threads = std::max(1, QThread::idealThreadCount() - 1);
    jobs_->ask<solver::Counts>(
        SolverJobs::Count,
        [problem = *problem, threads](const solver::Cancel& cancel) {
            return solver::count(problem, threads, &cancel);
        },
        [this](const solver::Counts& c) {
            counting_ = false;
            counts_ = c;
            showNumbers();
        },
        [this](SolverJobs::Failure why) {
            counting_ = false;
            solutions_->setText(
                text(why == SolverJobs::Failure::NoMemory ? Text::NoMemory : Text::NoThread));
        });
}

void BoardEditor::showNumbers() {
    free_->setText(text(Text::EditorFreeCells).arg(freeCells_));
    covered_->setText(text(Text::EditorCoveredCells).arg(coveredCells_));
    QString why;
    if (playOffReason_) {
        why = text(*playOffReason_);
        if (why.contains(QLatin1String("%1")))
            why = why.arg(coveredCells_);
        if (why.contains(QLatin1String("%2")))
            why = why.arg(freeCells_);
    }
    playOff_->setText(why);
    playOff_->setVisible(!why.isEmpty());
    play_->setAccessibleDescription(why);
    if (counting_)
        solutions_->setText(text(Text::EditorCounting));
    else if (counts_)
        solutions_->setText(
            text(Text::EditorSolutions)
                .arg(QString::number(counts_->all), QString::number(counts_->distinct)));
}

EditorBoard BoardEditor::boardOut() const {
    // Unchanged, the board is the game's own: a puzzle stays that puzzle.
    const EditorBoard shown = board();
    return shown == clean_ ? whole_ : shown;
}

void BoardEditor::play() {
    const EditorBoard out = boardOut();
    const std::optional<Position> game = newGameOn(out.rows, out.columns, out.blocked, out.pieces);
    if (!game) {
        playOffReason_ = Text::EditorPlayOffNoRoom;
        play_->setEnabled(false);
        return showNumbers();
    }
    host_.kept->reset();
    host_.play(*game);
    accept();
}

void BoardEditor::reject() {
    const auto close = [this] {
        host_.kept->reset();
        QDialog::reject();
    };
    if (!hasEdits())
        return close();
    askToDiscard(true, close);
}

void BoardEditor::askToDiscard(bool closing, const std::function<void()>& discarded) {
    // One question at a time: a close box clicked again while it stands brings it forward.
    if (question_) {
        question_->raise();
        return question_->activateWindow();
    }
    auto* box = new QMessageBox(QMessageBox::Question, windowTitle(), text(Text::EditorUnsaved),
                                QMessageBox::NoButton, this);
    question_ = box;
    box->setObjectName(QStringLiteral("EditorDiscardQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    const auto answer = [&](const char* name, Text caption, QMessageBox::ButtonRole role) {
        QPushButton* b = box->addButton(text(caption), role);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QPushButton* keepEditing =
        answer("EditorKeepEditing", Text::EditorKeepEditing, QMessageBox::RejectRole);
    QPushButton* keepForLater =
        closing ? answer("EditorKeepForLater", Text::EditorKeepForLater, QMessageBox::AcceptRole)
                : nullptr;
    QPushButton* discard =
        answer("EditorDiscard", Text::EditorDiscard, QMessageBox::DestructiveRole);
    // The answer that loses nothing is the one Enter and Escape give.
    box->setDefaultButton(keepEditing);
    box->setEscapeButton(keepEditing);
    connect(box, &QMessageBox::buttonClicked, this,
            [this, keepForLater, discard, discarded](QAbstractButton* clicked) {
                if (clicked == discard)
                    discarded();
                else if (clicked && clicked == keepForLater) {
                    *host_.kept = board();
                    QDialog::reject();
                }
            });
    box->open();
}

void BoardEditor::showProblem(const QString& message) {
    showFileProblem(this, windowTitle(), message);
}

bool BoardEditor::openBoard(const QString& path) {
    const OpenedGame opened = readGameFile(path, [this](Text id) { return text(id); });
    if (!opened.position) {
        showProblem(opened.message);
        return false;
    }
    load(EditorBoard::of(*opened.position));
    clean_ = board();
    whole_ = EditorBoard::wholeOf(*opened.position);
    *host_.folder = QFileInfo(path).absolutePath();
    return true;
}

bool BoardEditor::saveBoard(const QString& path) {
    const EditorBoard out = boardOut();
    std::vector<std::string> grid(std::size_t(out.rows),
                                  std::string(std::size_t(out.columns), '.'));
    for (const Cell c : out.blocked)
        grid[std::size_t(c.row - 1)][std::size_t(c.column - 1)] = '#';
    const QString problem = writeTextFile(writeBoardFile(grid, out.pieces, "A board of Tesk."),
                                          path, [this](Text id) { return text(id); });
    if (!problem.isEmpty()) {
        showProblem(problem);
        return false;
    }
    clean_ = board();
    whole_ = out;
    *host_.folder = QFileInfo(path).absolutePath();
    return true;
}

void BoardEditor::askForFile(bool saving) {
    // A board opened takes the place of the edits.
    if (!saving && hasEdits())
        return askToDiscard(false, [this] { showFileDialog(false); });
    showFileDialog(saving);
}

void BoardEditor::showFileDialog(bool saving) {
    QFileDialog* dialog = fileDialog(this, saving ? Text::EditorSaveTitle : Text::EditorOpenTitle,
                                     *host_.folder, saving, texts_);
    dialog->setObjectName(QStringLiteral("BoardFileDialog"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, saving](const QString& path) { saving ? saveBoard(path) : openBoard(path); });
    dialog->open();
}

} // namespace tesk
