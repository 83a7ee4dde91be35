#pragma once

#include "app/WindowDescription.h"
#include "model/Rules.h"

#include <QString>
#include <functional>
#include <memory>

class QKeyEvent;
class QObject;
class QWheelEvent;
class QWidget;

namespace tesk {

class PlacementCursor;
struct PlayKey;
class Table;
class TextService;
class TTeskGrille;
enum class Text;

// The keyboard and the wheel on the table. The keys take, turn, place, move and take back the
// pieces through the very commands of the palette, the turning commands and the mouse, with a
// placement cursor on the board in place of the pointer, and say each move in the status bar;
// the wheel turns the piece in the tray. Neither does anything while the mouse drags a piece.
// A press of the mouse on the window hides the cursor's outline until the next key, so that
// the mouse's drag is the one thing that shows where a piece goes.
class PlayInput {
public:
    struct Host {
        // Runs a command of the window, or its handler, as its control would: a drag under way
        // ends first.
        std::function<void(const std::function<void()>&)> run;
        std::function<void(Handler)> command;
        // The palette button's command.
        std::function<void(int button)> take;
        std::function<bool(const Move&)> play;
        std::function<void(const QString&)> announce;
        // The last words said in the status bar, by anyone.
        std::function<QString()> announced;
    };
    PlayInput(Host host, const Rules& rules, const TextService& texts, Table& table,
              TTeskGrille& grid, QWidget& window, QWidget& area);
    ~PlayInput();

    PlayInput(const PlayInput&) = delete;
    PlayInput& operator=(const PlayInput&) = delete;

    // Whether the key or the wheel did something on the table.
    bool keyPressed(const QKeyEvent& event);
    bool wheelTurned(const QWheelEvent& event);

    // The game changed by some other way than these keys: a turn keeps the cursor, on its
    // piece, and is said as a turn by key; anything else ends it and what was said.
    void follow(const Change& change);

    const PlacementCursor& cursor() const { return *cursor_; }

private:
    // What was said stays unsaid in the old language.
    void languageChanged();
    void run(const PlayKey& key);
    void take(int button);
    // The first arrow, Enter or Space with a piece in the tray and no cursor brings the cursor
    // up for that piece, and does no more; true when it did.
    bool startCursor();
    void drop();
    // The piece in the tray has turned: the cursor follows it, and the turn is said.
    void turned();
    void pick(int direction);
    // Runs a command of the window as the keys' own: its change leaves the cursor alone.
    template <typename Command>
    void act(Command&& command);
    QString phrase(Text what, const QString& piece, const QString& a, const QString& b) const;
    void say(Text what, const QString& piece, const QString& a = {}, const QString& b = {});
    QString letterOf(int piece) const;
    QString orientation() const;
    // Where the cursor stands and whether the piece fits there, as said after a take or a turn.
    QString cursorPlace() const;

    Host host_;
    const Rules& rules_;
    const TextService& texts_;
    Table& table_;
    TTeskGrille& grid_;
    QWidget& window_;
    QWidget& area_;
    std::unique_ptr<PlacementCursor> cursor_;
    std::unique_ptr<QObject> mouseWatch_;
    bool acting_ = false;
    // What the window said while a key's move was played (a solution found), said after the
    // move's own words.
    QString heard_;
    // The wheel's turn not yet made into quarter turns of the piece, in eighths of a degree.
    int wheelAngle_ = 0;
};

} // namespace tesk
