#include "platform/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tesk {

QStringList resourceFolders(const QString& kind) {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString data = QStringLiteral(TESK_DATA_SUBDIR);
    return {
        QDir::cleanPath(appDir + QStringLiteral("/../") + data + QLatin1Char('/') + kind),
        QDir::cleanPath(appDir + QLatin1Char('/') + data + QLatin1Char('/') + kind),
    };
}

QString findResource(const QString& kind, const QString& fileName) {
    // Only a plain file name is looked up: no folder part may lead elsewhere.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String("..") ||
        fileName == QLatin1String("."))
        return {};
    for (const QString& folder : resourceFolders(kind)) {
        const QFileInfo file(folder + QLatin1Char('/') + fileName);
        if (file.isFile())
            return file.filePath();
    }
    return {};
}

} // namespace tesk
