#pragma once

#include <QObject>
#include <QTimer>

namespace tesk {

class Table;

// Shows a placed piece that blocks the board: its squares go off and on twice, 150 ms each,
// and stay. While they blink they are hidden half the time.
class Blinker : public QObject {
public:
    Blinker(Table& table, QObject* parent);

    void start(int piece);
    // Every square shows again; any change of the game stops the blinking.
    void stop();
    // The piece blinking, or 0.
    int piece() const { return piece_; }

private:
    void step();
    void show(bool visible);

    Table& table_;
    QTimer timer_;
    int piece_ = 0;
    int left_ = 0;
};

} // namespace tesk
