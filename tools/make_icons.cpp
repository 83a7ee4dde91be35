// Writes the application icon in every installed size: <folder>/<n>x<n>/apps/<id>.png.
#include "app/Pictures.h"

#include <QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER APPLICATION_ID\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int size : tesk::applicationIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(dir) ||
            !tesk::applicationIconImage(size).save(dir + QLatin1Char('/') + id + ".png")) {
            std::fprintf(stderr, "cannot write the %dx%d icon in %s\n", size, size,
                         qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
