#pragma once

#include "model/Position.h"

#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace tesk {

enum class Text;
struct FileFault;
class TextService;

// The game's own texts in the window's language.
using Say = std::function<QString(Text)>;

// A file's path as messages show it.
QString shownName(const QString& path);

// A game read from a file: the position it opens as, or the message that names the file and
// why not (for a file that is no game, its line and column).
struct OpenedGame {
    std::optional<Position> position;
    QString message;
};
OpenedGame readGameFile(const QString& path, const Say& say);

// Writes the game to the file through QSaveFile, so that the old file stays whole until the new
// one is complete; empty on success, else the message that names the file and why.
// `comment` is the file's comment line.
QString writeGameFile(const Position& position, const QString& path, const Say& say,
                      const QString& comment);

// Writes text to the file in the same way.
QString writeTextFile(const std::string& text, const QString& path, const Say& say);

// Why a file is no game, in the window's language.
QString faultText(const FileFault& fault, const Say& say);

// The dialog that asks for a file to open or save, not yet shown: Qt's own, never the desktop's,
// which would keep a list of recent files; games and all files, `.tesk` added to a name saved.
// Its title and filters follow the language.
QFileDialog* fileDialog(QWidget* parent, Text title, const QString& folder, bool saving,
                        const TextService& texts);

// Says why a file could not be opened or saved, in a message box over `parent` that goes when
// closed; the game goes on meanwhile.
void showFileProblem(QWidget* parent, const QString& title, const QString& message);

} // namespace tesk
