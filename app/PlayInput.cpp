#include "app/PlayInput.h"

#include "app/Main.h"
#include "app/PlayKeys.h"
#include "app/TextService.h"
#include "controls/TeskGrille.h"
#include "platform/AutoDrag.h"
#include "play/PlacementCursor.h"
#include "play/Table.h"
#include "play/TableGeometry.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

namespace tesk {

namespace {

// A wheel's notch, in eighths of a degree.
constexpr int notch = 120;

QString cellText(int n) {
    return QString::number(n);
}

// Calls `pressed` for every press of a mouse button on the window's widgets, before they
// see it.
class MouseWatch : public QObject {
public:
    MouseWatch(QWidget* window, std::function<void()> pressed)
        : window_(window), pressed_(std::move(pressed)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget->window() == window_)
                pressed_();
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> pressed_;
};

} // namespace

PlayInput::PlayInput(TMain& main)
    : main_(main),
      cursor_(std::make_unique<PlacementCursor>(main.rules(), *main.Grille, main.ClientArea)),
      mouseWatch_(std::make_unique<MouseWatch>(&main, [this] { cursor_->hide(); })) {
    QObject::connect(&main.texts(), &TextService::changed, mouseWatch_.get(),
                     [this] { languageChanged(); });
}

PlayInput::~PlayInput() = default;

bool PlayInput::keyPressed(const QKeyEvent& event) {
    // While the mouse drags a piece, the drag has the table; Escape ends it on its own.
    if (AutoDrag::instance().active())
        return false;
    cursor_->reveal();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ShiftModifier)
        return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    const int key = event.key();
    if (!shift && key >= Qt::Key_A && key <= Qt::Key_Z)
        if (const int button = buttonOf(char('A' + (key - Qt::Key_A)))) {
            take(button);
            return true;
        }
    for (const PlayKey& row : playKeys)
        if (row.key == key && row.shift == shift) {
            run(row);
            return true;
        }
    return false;
}

bool PlayInput::wheelTurned(const QWheelEvent& event) {
    const Rules& rules = main_.rules();
    const QPoint at = main_.ClientArea->mapFrom(&main_, event.position().toPoint());
    const bool overTable = trayBounds(main_.Grille->LargeurCase()).contains(at) ||
                           main_.Grille->geometry().contains(at);
    if (AutoDrag::instance().active() || !rules.canTurn() || !overTable) {
        wheelAngle_ = 0;
        return false;
    }
    const int delta = event.angleDelta().y();
    // A turn the other way starts a notch of its own.
    if ((wheelAngle_ > 0 && delta < 0) || (wheelAngle_ < 0 && delta > 0))
        wheelAngle_ = 0;
    wheelAngle_ += delta;
    for (; wheelAngle_ >= notch; wheelAngle_ -= notch)
        main_.run(&TMain::RotationPlus90Click, &main_);
    for (; wheelAngle_ <= -notch; wheelAngle_ += notch)
        main_.run(&TMain::RotationMoins90Click, &main_);
    return true;
}

template <typename Command>
void PlayInput::act(Command&& command) {
    acting_ = true;
    main_.run(std::forward<Command>(command));
    acting_ = false;
}

void PlayInput::take(int button) {
    const Rules& rules = main_.rules();
    if (!rules.canTake(button)) {
        // A piece of the board is moved with Tab; one the puzzle does not use says nothing.
        const Position& p = rules.position();
        for (int piece = 1; piece <= p.placed(); ++piece)
            if (p.BoutonsPris[std::size_t(piece)] == button)
                say(Text::OnTheBoard, letterOf(piece));
        return;
    }
    act([this, button] { main_.BoutonClick(button); });
    cursor_->placeTrayPiece();
    say(Text::Taken, letterOf(cursor_->piece()), orientation());
}

void PlayInput::run(const PlayKey& key) {
    const Rules& rules = main_.rules();
    switch (key.command) {
    case KeyCommand::Turn:
        if (!rules.canTurn()) {
            if (cursor_->holdsPlacedPiece())
                say(Text::NotTurnedOnTheBoard, letterOf(cursor_->piece()));
            return;
        }
        act([this, &key] { (main_.*key.turn)(&main_); });
        turned();
        return;
    case KeyCommand::Move:
        if (startCursor() || !cursor_->active())
            return;
        if (cursor_->move(key.step.row, key.step.column))
            main_.announce(cursorPlace());
        return;
    case KeyCommand::Drop:
        if (!startCursor())
            drop();
        return;
    case KeyCommand::Pick:
        pick(key.step.row);
        return;
    case KeyCommand::TakeBack:
        if (cursor_->holdsPlacedPiece()) {
            const QString letter = letterOf(cursor_->piece());
            const Move back = main_.rules().takeBackOf(cursor_->square());
            cursor_->end();
            act([this, back] { main_.play(back); });
            say(Text::TakenBack, letter);
        }
        return;
    case KeyCommand::End:
        if (cursor_->active()) {
            const bool placed = cursor_->holdsPlacedPiece();
            const QString letter = letterOf(cursor_->piece());
            cursor_->end();
            say(placed ? Text::PutBack : Text::LeftInTheTray, letter);
        }
        return;
    }
}

bool PlayInput::startCursor() {
    if (cursor_->active() || !main_.rules().canTurn())
        return false;
    cursor_->placeTrayPiece();
    main_.announce(cursorPlace());
    return true;
}

void PlayInput::drop() {
    if (!cursor_->active())
        return;
    const QString letter = letterOf(cursor_->piece());
    const Cell at = cursor_->cell();
    if (!cursor_->fits()) {
        // Nothing moves; the outline shows the cells in the way.
        say(Text::Refused, letter, cellText(at.row), cellText(at.column));
        return;
    }
    const Move move = main_.rules().dropOf(cursor_->square(), at);
    cursor_->end();
    act([this, move] { main_.play(move); });
    say(Text::Dropped, letter, cellText(at.row), cellText(at.column));
}

void PlayInput::turned() {
    if (!cursor_->holdsPlacedPiece())
        cursor_->follow();
    say(Text::Turned, letterOf(main_.rules().position().trayPiece()), orientation());
}

void PlayInput::pick(int direction) {
    const Position& p = main_.rules().position();
    // The placed pieces in reading order of their lead squares, as the eye finds them.
    std::vector<std::pair<Cell, int>> placed;
    for (int piece = 1; piece <= p.NbPieces; ++piece)
        if (piece != p.trayPiece())
            placed.emplace_back(p.squares[std::size_t(main_.rules().leadSquare(piece))], piece);
    if (placed.empty())
        return;
    std::sort(placed.begin(), placed.end());
    const int count = int(placed.size());
    int next = direction > 0 ? 0 : count - 1;
    if (cursor_->holdsPlacedPiece())
        for (int i = 0; i < count; ++i)
            if (placed[std::size_t(i)].second == cursor_->piece())
                next = (i + direction + count) % count;
    const auto [at, piece] = placed[std::size_t(next)];
    cursor_->pickUp(piece);
    main_.table().grab();
    say(Text::PickedUp, letterOf(piece), cellText(at.row), cellText(at.column));
}

void PlayInput::follow(const Change& change) {
    if (acting_)
        return;
    if (change.kind == Change::Kind::Turned) {
        // Turned by the wheel or a command: the keys' cursor on the piece says so as R does.
        if (cursor_->active() && !cursor_->holdsPlacedPiece())
            turned();
        return;
    }
    cursor_->end();
    main_.announce({});
}

void PlayInput::languageChanged() {
    main_.announce({});
}

QString PlayInput::letterOf(int piece) const {
    const int button = main_.rules().position().BoutonsPris[std::size_t(piece)];
    return QString(QLatin1Char(pieceOfButton(button).letter));
}

QString PlayInput::orientation() const {
    const Position& p = main_.rules().position();
    const Orientation o = orientationOf(p.BoutonsPris[std::size_t(p.trayPiece())],
                                        normalized(p.cellsOf(p.trayPiece())));
    return main_.inLanguage(Text(int(Text::AsInThePalette) + 4 * o.mirrored + o.quarterTurns));
}

QString PlayInput::cursorPlace() const {
    const Cell at = cursor_->cell();
    return phrase(cursor_->fits() ? Text::Fits : Text::DoesNotFit, {}, cellText(at.row),
                  cellText(at.column));
}

QString PlayInput::phrase(Text what, const QString& piece, const QString& a,
                          const QString& b) const {
    return main_.inLanguage(what)
        .replace(QLatin1String("%1"), piece)
        .replace(QLatin1String("%2"), a)
        .replace(QLatin1String("%3"), b);
}

void PlayInput::say(Text what, const QString& piece, const QString& a, const QString& b) {
    QString text = phrase(what, piece, a, b);
    // After a take or a turn, where the piece would go.
    if ((what == Text::Taken || what == Text::Turned) && cursor_->active() &&
        !cursor_->holdsPlacedPiece())
        text += QLatin1Char(' ') + cursorPlace();
    main_.announce(text);
}

} // namespace tesk
