#include "platform/ServiceModule.h"

#include "platform/ResourcePaths.h"

#include <QLibrary>

namespace tesk {

QFunctionPointer moduleEntry(const QString& module, const char* entry) {
    for (const QString& folder : moduleFolders()) {
        // The object goes, the library stays: the services it made live on.
        QLibrary library(folder + QLatin1Char('/') + module);
        if (!library.load())
            continue;
        if (const QFunctionPointer function = library.resolve(entry))
            return function;
    }
    return nullptr;
}

} // namespace tesk
