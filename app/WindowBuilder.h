#pragma once

#include "app/WindowDescription.h"
#include "texts/Language.h"

#include <QHash>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace tesk {

class TextService;
class WrappingMenuBar;

// The window's controls by the names of its description, as the builder made them.
struct Controls {
    QHash<QString, QAction*> items;
    QHash<QString, QMenu*> menus;
    QHash<QString, QToolButton*> buttons;

    QAction* item(const QString& name) const { return items.value(name); }
    QMenu* menu(const QString& name) const { return menus.value(name); }
    QToolButton* button(const QString& name) const { return buttons.value(name); }
    // A button or a menu item, whichever has the name.
    void setEnabled(const QString& name, bool enabled) const;
    bool isEnabled(const QString& name) const;
};

// Makes the palette, the icon bar and the menus of the main window from its description tables;
// each control runs its handler through the window, which ends a drag first. The controls keep
// their own copies of the host's functions: the builder goes once they are made.
class WindowBuilder {
public:
    struct Host {
        // Runs a handler of the window for the control that sent it.
        std::function<void(Handler, QObject* sender)> run;
        // The palette's button of a piece, and a puzzle's item: their shared handlers.
        std::function<void(int button)> take;
        std::function<void(int puzzle)> choose;
        std::function<void(Language language)> speak;
    };
    WindowBuilder(Host host, Controls& controls, QObject& owner);

    void palette(QWidget* panel, const TextService& texts);
    void iconBar(QWidget* panel);
    void menus(WrappingMenuBar* bar);
    // The palette's pictures, with the letters that take the pieces or without.
    static void showLetters(const Controls& controls, bool letters);

private:
    // Fills a puzzle menu from the catalogue; the menu tree's rows after its title give the
    // separators. Returns the last of those rows.
    int addPuzzleItems(QMenu* m, const char* menu, int title);
    // An item for each language of the language list, ticked for the first.
    void addLanguageItems(QMenu* m);

    Host host_;
    Controls& controls_;
    QObject& owner_;
};

} // namespace tesk
