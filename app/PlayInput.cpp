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
#include <utility>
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

PlayInput::PlayInput(Host host, const Rules& rules, const TextService& texts, Table& table,
                     TTeskGrille& grid, QWidget& window, QWidget& area)
    : host_(std::move(host)), rules_(rules), texts_(texts), table_(table), grid_(grid),
      window_(window), area_(area), cursor_(std::make_unique<PlacementCursor>(rules, grid, &area)),
      mouseWatch_(std::make_unique<MouseWatch>(&window, [this] { cursor_->hide(); })) {
    QObject::connect(&texts, &TextService::changed, mouseWatch_.get(),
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
    const Rules& rules = rules_;
    const QPoint at = area_.mapFrom(&window_, event.position().toPoint());
    const bool overTable =
        trayBounds(grid_.LargeurCase()).contains(at) || grid_.geometry().contains(at);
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
        host_.command(&TMain::RotationPlus90Click);
    for (; wheelAngle_ <= -notch; wheelAngle_ += notch)
        host_.command(&TMain::RotationMoins90Click);
    return true;
}

template <typename Command>
void PlayInput::act(Command&& command) {
    acting_ = true;
    host_.announce({});
    host_.run(std::forward<Command>(command));
    heard_ = host_.announced();
    acting_ = false;
}

void PlayInput::take(int button) {
    const Rules& rules = rules_;
    if (!rules.canTake(button)) {
        // A piece of the board is moved with Tab; one the puzzle does not use says nothing.
        const Position& p = rules.position();
        for (int piece = 1; piece <= p.placed(); ++piece)
            if (p.BoutonsPris[std::size_t(piece)] == button)
                say(Text::OnTheBoard, letterOf(piece));
        return;
    }
    act([this, button] { host_.take(button); });
    cursor_->placeTrayPiece();
    say(Text::Taken, letterOf(cursor_->piece()), orientation());
}

void PlayInput::run(const PlayKey& key) {
    const Rules& rules = rules_;
    switch (key.command) {
    case KeyCommand::Turn:
        if (!rules.canTurn()) {
            if (cursor_->holdsPlacedPiece())
                say(Text::NotTurnedOnTheBoard, letterOf(cursor_->piece()));
            else if (!rules.position().trayPiece())
                say(Text::NothingToTurn, {});
            return;
        }
        act([this, &key] { host_.command(key.turn); });
        turned();
        return;
    case KeyCommand::Move:
        if (startCursor() || !cursor_->active())
            return;
        if (cursor_->move(key.step.row, key.step.column))
            host_.announce(cursorPlace());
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
            const Move back = rules_.takeBackOf(cursor_->square());
            cursor_->end();
            act([this, back] { host_.play(back); });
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
    if (cursor_->active() || !rules_.canTurn())
        return false;
    cursor_->placeTrayPiece();
    host_.announce(cursorPlace());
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
    const Move move = rules_.dropOf(cursor_->square(), at);
    cursor_->end();
    act([this, move] { host_.play(move); });
    say(Text::Dropped, letter, cellText(at.row), cellText(at.column));
}

void PlayInput::turned() {
    if (!cursor_->holdsPlacedPiece())
        cursor_->follow();
    say(Text::Turned, letterOf(rules_.position().trayPiece()), orientation());
}

void PlayInput::pick(int direction) {
    const Position& p = rules_.position();
    // The placed pieces in reading order of their lead squares, as the eye finds them.
    std::vector<std::pair<Cell, int>> placed;
    for (int piece = 1; piece <= p.NbPieces; ++piece)
        if (piece != p.trayPiece())
            placed.emplace_back(p.squares[std::size_t(rules_.leadSquare(piece))], piece);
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
    table_.grab();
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
    host_.announce({});
}

void PlayInput::languageChanged() {
    host_.announce({});
}

QString PlayInput::letterOf(int piece) const {
    const int button = rules_.position().BoutonsPris[std::size_t(piece)];
    return QString(QLatin1Char(pieceOfButton(button).letter));
}

QString PlayInput::orientation() const {
    const Position& p = rules_.position();
    const Orientation o = orientationOf(p.BoutonsPris[std::size_t(p.trayPiece())],
                                        normalized(p.cellsOf(p.trayPiece())));
    return texts_.text(Text(int(Text::AsInThePalette) + 4 * o.mirrored + o.quarterTurns));
}

QString PlayInput::cursorPlace() const {
    const Cell at = cursor_->cell();
    return phrase(cursor_->fits() ? Text::Fits : Text::DoesNotFit, {}, cellText(at.row),
                  cellText(at.column));
}

QString PlayInput::phrase(Text what, const QString& piece, const QString& a,
                          const QString& b) const {
    return texts_.text(what)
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
    if (!heard_.isEmpty())
        text += QLatin1Char(' ') + std::exchange(heard_, {});
    host_.announce(text);
}

} // namespace tesk
