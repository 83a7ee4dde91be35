#include "app/Application.h"

#include "app/Pictures.h"

#include <QApplication>

namespace tesk {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Tesk"));
    QApplication::setDesktopFileName(QStringLiteral("org.tesk.Tesk"));
    QApplication::setWindowIcon(applicationIcon());
}

} // namespace tesk
