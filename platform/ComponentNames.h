#pragma once

#include <QString>

class QObject;

namespace tesk {

// Gives a component its name. Names are unique among the components of one window; giving a
// name that another live component of the window bears is a programming error, reported to the
// clash handler (by default the process stops with a message).
void setComponentName(QObject* component, const QString& name);

// The component of the window that bears the name, or null.
QObject* findComponent(QObject* window, const QString& name);

using NameClashHandler = void (*)(const QString& name);
// Replaces the clash handler (tests record clashes instead of stopping); returns the old one.
NameClashHandler setNameClashHandler(NameClashHandler handler);

} // namespace tesk
