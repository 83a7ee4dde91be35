#pragma once

#include "app/AboutBox.h"
#include "app/Assistant.h"
#include "app/Blinker.h"
#include "app/FileCommands.h"
#include "app/Main.h"
#include "app/PlayInput.h"
#include "app/StatusPanel.h"
#include "app/TextService.h"
#include "app/ToolWindows.h"
#include "app/WindowOptions.h"
#include "play/Table.h"
#include "tests/support/Fakes.h"

#include <QPoint>
#include <memory>

namespace tesk {
class TTeskShape;
}

namespace tesk::test {

// The real main window, shown on the offscreen platform with recording fakes for the services
// that reach outside the process.
struct MainWindow {
    MainWindow();
    ~MainWindow();

    TMain& operator*() { return *main; }
    TMain* operator->() { return main.get(); }

    RecordingSound sound;
    RecordingHelp help;
    RecordingPrint print;
    RecordingExit exit;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TAboutBox> about;

    // Clicks palette button k (1..12), icon-bar buttons or menu items by name, as a user does.
    void clickButton(const QString& name);
    void triggerItem(const QString& name);

    // A drag with real mouse events: press on the square, move in steps to the point of the
    // client area, release there.
    void drag(TTeskShape* square, QPoint to, int steps = 3);
    // The client-area point at the centre of grid cell (row, column).
    QPoint cellCentre(int row, int column) const;
    TTeskShape* square(int n) const;
    // A wheel event as the desktop delivers one: to the control under the client-area point,
    // on to its parents until one takes it.
    void wheel(QPoint at, int angle);
};

} // namespace tesk::test
