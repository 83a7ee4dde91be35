#include "app/WindowBuilder.h"

#include "app/Pictures.h"
#include "app/TextService.h"
#include "app/WindowDescription.h"
#include "looks/PuzzleLooks.h"
#include "model/Pieces.h"
#include "platform/MenuTicks.h"
#include "platform/WrappingMenuBar.h"
#include "texts/Texts.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace tesk {

void Controls::setEnabled(const QString& name, bool enabled) const {
    if (QToolButton* b = buttons.value(name))
        b->setEnabled(enabled);
    else if (QAction* a = items.value(name))
        a->setEnabled(enabled);
}

bool Controls::isEnabled(const QString& name) const {
    if (QToolButton* b = buttons.value(name))
        return b->isEnabled();
    if (QAction* a = items.value(name))
        return a->isEnabled();
    return false;
}

WindowBuilder::WindowBuilder(Host host, Controls& controls, QObject& owner)
    : host_(std::move(host)), controls_(controls), owner_(owner) {}

void WindowBuilder::showLetters(const Controls& controls, bool letters) {
    for (int n = 1; n <= PieceCount; ++n)
        controls.button(paletteButtonName(n))
            ->setIcon(QIcon(QPixmap::fromImage(paletteGlyph(pieceOfButton(n), 33, letters))));
}

void WindowBuilder::palette(QWidget* panel, const TextService& texts) {
    for (int n = 1; n <= PieceCount; ++n) {
        const Piece& piece = pieceOfButton(n);
        auto* b = new QToolButton(panel);
        b->setObjectName(paletteButtonName(n));
        b->setGeometry(32 + 48 * (n - 1), 8, 41, 41);
        b->setIconSize(QSize(33, 33));
        b->setIcon(QIcon(QPixmap::fromImage(paletteGlyph(piece))));
        b->setAccessibleName(texts.text(Text::PaletteButton).arg(QLatin1Char(piece.letter)));
        b->setAccessibleDescription(QLatin1String(piece.colourName));
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, &owner_, [take = host_.take, n] { take(n); });
        controls_.buttons.insert(b->objectName(), b);
    }
}

void WindowBuilder::iconBar(QWidget* panel) {
    for (int i = 0; i < iconBarSize; ++i) {
        const IconBarRow& row = tesk::iconBar[i];
        auto* b = new QToolButton(panel);
        b->setObjectName(QLatin1String(row.name));
        b->setGeometry(row.left, 8, 25, 25);
        b->setIcon(iconBarPicture(row.picture));
        b->setToolTip(QString::fromUtf8(row.hint));
        b->setAccessibleName(b->toolTip()); // a picture alone says nothing to a screen reader
        b->setEnabled(row.enabledAtStart);
        b->setFocusPolicy(Qt::NoFocus);
        const Handler handler = row.onClick;
        QObject::connect(b, &QToolButton::clicked, &owner_,
                         [run = host_.run, b, handler] { run(handler, b); });
        controls_.buttons.insert(b->objectName(), b);
    }
}

void WindowBuilder::menus(WrappingMenuBar* bar) {
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* parents[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < menuTreeSize; ++i) {
        const MenuRow& row = menuTree[i];
        const QString name = QLatin1String(row.name);
        const bool opensSubmenu = i + 1 < menuTreeSize && menuTree[i + 1].depth > row.depth;
        QAction* action = nullptr;
        if (row.flags & Languages) {
            addLanguageItems(parents[row.depth - 1]);
            continue;
        }
        if (row.depth == 0 || opensSubmenu) {
            QWidget* owner = row.depth == 0 ? static_cast<QWidget*>(bar) : parents[row.depth - 1];
            auto* m = new QMenu(QString::fromUtf8(row.caption), owner);
            m->setObjectName(name + QStringLiteral("Menu"));
            showTicksOnly(*m);
            if (row.depth == 0)
                bar->addMenu(m);
            else
                parents[row.depth - 1]->addMenu(m);
            parents[row.depth] = m;
            controls_.menus.insert(name, m);
            action = m->menuAction();
            if (menuLength(row.name) > 0)
                i = addPuzzleItems(m, row.name, i);
        } else if (row.caption && QLatin1String(row.caption) == QLatin1String("-")) {
            action = parents[row.depth - 1]->addSeparator();
        } else {
            action = parents[row.depth - 1]->addAction(QString::fromUtf8(row.caption));
            if (row.shortcut)
                action->setShortcuts(QKeySequence::listFromString(QLatin1String(row.shortcut)));
            if (row.onClick) {
                const Handler handler = row.onClick;
                QObject::connect(action, &QAction::triggered, &owner_,
                                 [run = host_.run, action, handler] {
                                     // A tick shows an option: it changes only through the option's
                                     // handler, never by the click itself.
                                     if (action->isCheckable())
                                         action->setChecked(!action->isChecked());
                                     run(handler, action);
                                 });
            }
        }
        action->setObjectName(name);
        action->setCheckable(row.flags & Tickable);
        action->setChecked((row.flags & Checked) == Checked);
        action->setEnabled(!(row.flags & Disabled));
        action->setVisible(!(row.flags & Invisible));
        controls_.items.insert(name, action);
    }
}

void WindowBuilder::addLanguageItems(QMenu* m) {
    for (const LanguageRow& row : languages) {
        QAction* action = m->addAction(QString::fromUtf8(textOf(row.caption, firstLanguage)));
        action->setObjectName(QLatin1String(row.item));
        action->setCheckable(true);
        action->setChecked(row.language == firstLanguage);
        QObject::connect(action, &QAction::triggered, &owner_,
                         [speak = host_.speak, action, language = row.language] {
                             action->setChecked(!action->isChecked()); // the tick follows
                             speak(language);
                         });
        controls_.items.insert(action->objectName(), action);
    }
}

int WindowBuilder::addPuzzleItems(QMenu* m, const char* menu, int title) {
    int separator = title + 1;
    for (int position = 0; position < menuLength(menu); ++position) {
        int puzzle = -1;
        for (std::size_t i = 0; i < std::size(puzzleLooks); ++i)
            if (QLatin1String(puzzleLooks[i].menu) == QLatin1String(menu) &&
                puzzleLooks[i].position == position)
                puzzle = int(i);
        QAction* action = nullptr;
        QString name;
        if (puzzle < 0) {
            action = m->addSeparator();
            name = QLatin1String(menuTree[separator++].name);
        } else {
            name = QLatin1String(puzzleCatalogue[std::size_t(puzzle)].item);
            action = m->addAction(QString::fromUtf8(startCaption(puzzle)));
            action->setCheckable(true);
            action->setChecked(puzzle == startPuzzle);
            QObject::connect(
                action, &QAction::triggered, &owner_, [choose = host_.choose, action, puzzle] {
                    action->setChecked(!action->isChecked()); // the tick follows the game
                    choose(puzzle);
                });
        }
        action->setObjectName(name);
        controls_.items.insert(name, action);
    }
    return separator - 1;
}

} // namespace tesk
