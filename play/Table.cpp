#include "play/Table.h"

#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/ComponentNames.h"
#include "play/TableGeometry.h"

namespace tesk {

namespace {

QString nameOf(int n) {
    return QStringLiteral("TeskShape") + QString::number(n);
}

} // namespace

Table::Table(const Rules& rules, TTeskGrille& grid, QWidget* parent)
    : rules_(rules), grid_(grid), parent_(parent), board_(grid) {
    // The drags of the squares end over the grid: both ends are the table's.
    grid_.OnDragOver = [this](WindowlessControl* sender, WindowlessControl* source, int x, int y,
                              DragState state, bool& accept) {
        GrilleDragOver(sender, source, x, y, state, accept);
    };
    grid_.OnDragDrop = [this](WindowlessControl* sender, WindowlessControl* source, int x, int y) {
        GrilleDragDrop(sender, source, x, y);
    };
}

// The squares go with their parent; the table only refers to them.
Table::~Table() = default;

std::optional<Cue> Table::cueOf(const Change& change) {
    switch (change.kind) {
    case Change::Kind::Took:
        return Cue::Pose;
    case Change::Kind::Turned:
        return Cue::Rot;
    case Change::Kind::Dropped:
        return Cue::Click2;
    case Change::Kind::TookBack:
        return Cue::Suppr;
    case Change::Kind::None:
    case Change::Kind::NewGame:
    case Change::Kind::Selected:
    case Change::Kind::Restored:
        break;
    }
    return std::nullopt;
}

void Table::follow(const Change& change) {
    const Position& p = rules_.position();
    switch (change.kind) {
    case Change::Kind::None:
        break;
    case Change::Kind::Took:
    case Change::Kind::Turned:
        TracePentaminos(change);
        break;
    case Change::Kind::Dropped: {
        const Squares own = Squares::of(change.piece);
        for (int n = own.first; n <= own.last; ++n) {
            TTeskShape* square = Minos[std::size_t(n)];
            square->move(boardPosition(grid_, p.squares[std::size_t(n)]));
            square->bringToFront();
        }
        break;
    }
    case Change::Kind::Restored:
        // A position from the history: every square made again where it stands there, under
        // its number and name.
        if (p.puzzle != shownBoard_) {
            board_.select(p.current());
            shownBoard_ = p.puzzle;
        }
        clear();
        for (int n = 1; n <= p.NbMinos(); ++n) {
            DrawMinos(n);
            if (pieceOfSquare(n) != p.trayPiece())
                Minos[std::size_t(n)]->move(boardPosition(grid_, p.squares[std::size_t(n)]));
        }
        break;
    case Change::Kind::TookBack:
        takeBack(change);
        break;
    case Change::Kind::NewGame:
        board_.newGame(p.current());
        clear();
        // A challenge begins again with its given pieces.
        for (int n = 1; n <= p.NbMinos(); ++n) {
            DrawMinos(n);
            Minos[std::size_t(n)]->move(boardPosition(grid_, p.squares[std::size_t(n)]));
        }
        break;
    case Change::Kind::Selected:
        board_.select(p.current());
        shownBoard_ = p.puzzle;
        clear();
        break;
    }
}

void Table::TracePentaminos(const Change& change) {
    // A piece turned, or one replacing the piece in the tray, is made again under the same
    // numbers; the old squares give up their names first.
    if (change.kind == Change::Kind::Turned || change.replaced)
        AnnulePiece(change.piece);
    const Squares own = Squares::of(change.piece);
    for (int n = own.first; n <= own.last; ++n)
        DrawMinos(n);
}

void Table::AnnulePiece(int piece) {
    const Squares own = Squares::of(piece);
    for (int n = own.first; n <= own.last; ++n)
        LibereMino(n);
}

void Table::DrawMinos(int n) {
    const Position& p = rules_.position();
    auto* square = new TTeskShape(parent_);
    square->SetLineWidth(2);
    const int L = grid_.LargeurCase();
    square->resize(squareSide(L), squareSide(L));
    const Piece& piece = pieceOfButton(p.BoutonsPris[std::size_t(pieceOfSquare(n))]);
    square->SetShapeColor(piece.colour);
    if (letters_)
        square->SetLetter(piece.letter);
    square->SetMarked(p.isGiven(pieceOfSquare(n)));
    square->move(trayPosition(p.squares[std::size_t(n)], L));
    setComponentName(square, nameOf(n));
    square->setDragMode(DragMode::Automatic);
    Minos[std::size_t(n)] = square;
    square->OnTeskShapeDblClick = [this](WindowlessControl* sender) { TeskShapeDblClick(sender); };
    square->OnStartDrag = [this](WindowlessControl* sender) { ShapeStartDrag(sender); };
    square->show();
}

void Table::showLetters(bool shown) {
    letters_ = shown;
    const Position& p = rules_.position();
    for (int n = 1; n <= p.NbMinos(); ++n)
        Minos[std::size_t(n)]->SetLetter(
            shown ? pieceOfButton(p.BoutonsPris[std::size_t(pieceOfSquare(n))]).letter : 0);
}

void Table::LibereMino(int n) {
    TTeskShape*& square = Minos[std::size_t(n)];
    if (square)
        square->dispose();
    square = nullptr;
}

void Table::takeBack(const Change& change) {
    const Squares gone = Squares::of(change.piece), last = Squares::of(change.piecesBefore);
    // The names that the squares moving down take, saved before any square goes: those of the
    // squares from the piece taken back up to the one before the last piece.
    std::array<QString, Position::MaxMinos + 1> NomsMinos;
    for (int i = gone.first; i < last.first; ++i)
        NomsMinos[std::size_t(i)] = Minos[std::size_t(i)]->objectName();
    // The double-clicked square is among these: it is only hidden now and deleted once its
    // event has returned.
    for (int i = gone.first; i <= gone.last; ++i)
        Minos[std::size_t(i)]->dispose();
    for (int i = gone.last + 1; i <= last.last; ++i)
        Minos[std::size_t(i - 5)] = Minos[std::size_t(i)];
    for (int i = last.first; i <= last.last; ++i)
        Minos[std::size_t(i)] = nullptr;
    // Each name is free when given: the first five were the destroyed squares', and each later
    // one was given up five steps earlier.
    for (int i = gone.first; i < last.first; ++i)
        setComponentName(Minos[std::size_t(i)], NomsMinos[std::size_t(i)]);
}

void Table::clear() {
    for (TTeskShape*& square : Minos) {
        if (square)
            square->dispose();
        square = nullptr;
    }
    MinoDeplace = 0;
}

int Table::numberOf(const WindowlessControl* square) const {
    // Every entry is compared; live entries are distinct, so at most one matches.
    int found = 0;
    for (int n = 1; n <= Position::MaxMinos; ++n)
        if (Minos[std::size_t(n)] && Minos[std::size_t(n)] == square)
            found = n;
    return found;
}

void Table::ShapeStartDrag(WindowlessControl* sender) {
    const int n = numberOf(sender);
    const Position& p = rules_.position();
    // A given piece does not move: its drop where it stands, which the rules refuse, ends the
    // drag and says why.
    if (n >= 1 && n <= p.NbMinos() && p.isGiven(pieceOfSquare(n)) && onMove) {
        onMove(rules_.dropOf(n, p.squares[std::size_t(n)]));
        return;
    }
    grab();
}

void Table::grab() {
    if (onCue)
        onCue(Cue::Click1);
}

void Table::GrilleDragOver(WindowlessControl*, WindowlessControl* Source, int X, int Y, DragState,
                           bool& Accept) {
    MinoDeplace = numberOf(Source);
    Accept = rules_.fits(MinoDeplace, cellUnder(grid_, X, Y));
}

void Table::GrilleDragDrop(WindowlessControl*, WindowlessControl*, int X, int Y) {
    if (onMove)
        onMove(rules_.dropOf(MinoDeplace, cellUnder(grid_, X, Y)));
}

void Table::TeskShapeDblClick(WindowlessControl* Sender) {
    if (onMove)
        onMove(rules_.takeBackOf(numberOf(Sender)));
}

} // namespace tesk
