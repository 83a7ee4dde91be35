#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>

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

    // Shows the box modally, its frame centred on the screen rectangle; frameGuess stands in
    // for the frame the window manager will give it, until it has been framed once.
    int execCentred(const QRect& screen, const QMargins& frameGuess);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centre();

    QRect screen_;
    QMargins frame_;
    bool recentre_ = false;
};

} // namespace tesk
