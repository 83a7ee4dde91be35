#pragma once

#include <QString>
#include <QStringList>

namespace tesk {

// The folders in which the program looks for its own files of a kind ("sounds", "help"):
// share/tesk/<kind> of the installed tree (beside bin/), then of the build tree (beside the
// binary). The first folder that holds the file wins.
QStringList resourceFolders(const QString& kind);

// The folders of the program's service modules (see ServiceModule.h), by the same rule:
// the module folder of the installed tree, then of the build tree.
QStringList moduleFolders();

// The full path of the file in the first folder of its kind that holds it; empty if none does.
QString findResource(const QString& kind, const QString& fileName);

} // namespace tesk
