#include "app/Blinker.h"

#include "controls/TeskShape.h"
#include "play/Table.h"

namespace tesk {

Blinker::Blinker(Table& table, QObject* parent) : QObject(parent), table_(table) {
    timer_.setInterval(150);
    connect(&timer_, &QTimer::timeout, this, &Blinker::step);
}

void Blinker::start(int piece) {
    stop();
    piece_ = piece;
    left_ = 4;
    step();
    timer_.start();
}

void Blinker::step() {
    if (left_ == 0) {
        stop();
        return;
    }
    --left_;
    show(left_ % 2 == 0);
}

void Blinker::stop() {
    timer_.stop();
    if (piece_ == 0)
        return;
    show(true);
    piece_ = 0;
    left_ = 0;
}

void Blinker::show(bool visible) {
    const Squares own = Squares::of(piece_);
    for (int n = own.first; n <= own.last; ++n)
        if (TTeskShape* square = table_.Minos[std::size_t(n)])
            square->setVisible(visible);
}

} // namespace tesk
