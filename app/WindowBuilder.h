#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

namespace tesk {

class TMain;

// The window's controls by the names of its description, as the builder made them.
struct Controls {
    QHash<QString, QAction*> items;
    QHash<QString, QMenu*> menus;
    QHash<QString, QToolButton*> buttons;

    // A button or a menu item, whichever has the name.
    void setEnabled(const QString& name, bool enabled) const;
    bool isEnabled(const QString& name) const;
};

// Makes the palette, the icon bar and the menus of the main window from its description tables;
// each control runs its handler through the window, which ends a drag first.
class WindowBuilder {
public:
    WindowBuilder(TMain& main, Controls& controls);

    void palette(QWidget* panel);
    void iconBar(QWidget* panel);
    void menus(QMenuBar* bar);

private:
    // Fills a puzzle menu from the catalogue; the menu tree's rows after its title give the
    // separators. Returns the last of those rows.
    int addPuzzleItems(QMenu* m, const char* menu, int title);

    TMain& main_;
    Controls& controls_;
};

} // namespace tesk
