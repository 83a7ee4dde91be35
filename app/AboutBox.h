#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tesk {

// The About box: the game's name, version and credit around a picture of a solved board. It is
// made once, hidden, and shown again each time it is asked for.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Author = "Tesk Studio";

    TAboutBox();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace tesk
