#include "platform/DialogBorder.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tesk {

namespace {

class ShownAgain : public QObject {
public:
    explicit ShownAgain(QWidget& dialog) : QObject(&dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && dialog->isMinimized()) {
            // Not inside the change itself: the window system is still telling it.
            QTimer::singleShot(0, dialog, [dialog] {
                if (dialog->isMinimized() && dialog->isVisible())
                    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
            });
        }
        return false;
    }
};

} // namespace

void giveDialogBorder(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.installEventFilter(new ShownAgain(dialog));
}

} // namespace tesk
