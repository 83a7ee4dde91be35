#include "platform/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tesk {

namespace {

// The folder below the prefix of the installed tree (beside bin/), then below the binary's
// own folder (the build tree).
QStringList programFolders(const QString& subdir) {
    const QString appDir = QCoreApplication::applicationDirPath();
    return {
        QDir::cleanPath(appDir + QStringLiteral("/../") + subdir),
        QDir::cleanPath(appDir + QLatin1Char('/') + subdir),
    };
}

} // namespace

QStringList resourceFolders(const QString& kind) {
    return programFolders(QStringLiteral(TESK_DATA_SUBDIR) + QLatin1Char('/') + kind);
}

QStringList moduleFolders() {
    return programFolders(QStringLiteral(TESK_MODULE_SUBDIR));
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
