// The yardstick for the game's start-up: a plain Qt main window with a menu bar, shown
// maximized, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Game"));
    menu->addAction(QStringLiteral("New"));
    menu->addAction(QStringLiteral("Quit"));
    window.showMaximized();
    return application.exec();
}
