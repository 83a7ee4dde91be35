#include "platform/ComponentNames.h"

#include <QObject>
#include <QWidget>

namespace tesk {

namespace {

void stopOnClash(const QString& name) {
    qFatal("component name clash: \"%s\" is already taken", qPrintable(name));
}

NameClashHandler clashHandler = stopOnClash;

QObject* windowOf(QObject* component) {
    if (auto* w = qobject_cast<QWidget*>(component))
        return w->window();
    QObject* top = component;
    while (top->parent())
        top = top->parent();
    if (auto* w = qobject_cast<QWidget*>(top))
        return w->window();
    return top;
}

} // namespace

QObject* findComponent(QObject* window, const QString& name) {
    if (name.isEmpty())
        return nullptr;
    if (window->objectName() == name)
        return window;
    return window->findChild<QObject*>(name);
}

void setComponentName(QObject* component, const QString& name) {
    if (!name.isEmpty()) {
        QObject* window = windowOf(component);
        const QList<QObject*> holders = window->findChildren<QObject*>(name);
        for (QObject* other : holders) {
            if (other != component) {
                clashHandler(name);
                return;
            }
        }
    }
    component->setObjectName(name);
}

NameClashHandler setNameClashHandler(NameClashHandler handler) {
    NameClashHandler old = clashHandler;
    clashHandler = handler ? handler : stopOnClash;
    return old;
}

} // namespace tesk
