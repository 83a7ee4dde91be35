#include "app/FileCommands.h"

#include "app/BoardEditor.h"
#include "app/GameFiles.h"
#include "app/TextService.h"
#include "texts/Texts.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tesk {

FileCommands::FileCommands(QWidget& window, const TextService& texts, Host host)
    : window_(window), texts_(texts), host_(std::move(host)) {}

void FileCommands::showProblem(const QString& message) {
    showFileProblem(&window_, texts_.text(Text::WindowTitle), message);
}

bool FileCommands::openGame(const QString& path) {
    const OpenedGame opened = readGameFile(path, texts_.say());
    if (!opened.position) {
        showProblem(opened.message);
        return false;
    }
    folder_ = QFileInfo(path).absolutePath();
    host_.play(*opened.position);
    return true;
}

bool FileCommands::saveGame(const QString& path) {
    const QString problem = writeGameFile(host_.position(), path, texts_.say());
    if (!problem.isEmpty()) {
        showProblem(problem);
        return false;
    }
    folder_ = QFileInfo(path).absolutePath();
    return true;
}

void FileCommands::askForFile(bool saving) {
    QFileDialog* dialog = fileDialog(&window_, saving ? Text::SaveGameTitle : Text::OpenGameTitle,
                                     folder_, saving, texts_);
    dialog->setObjectName(QStringLiteral("GameFileDialog"));
    QObject::connect(
        dialog, &QFileDialog::fileSelected, &window_,
        [this, saving](const QString& path) { saving ? saveGame(path) : openGame(path); });
    dialog->open();
}

void FileCommands::askToOpen() {
    askForFile(false);
}

void FileCommands::askToSave() {
    askForFile(true);
}

void FileCommands::editBoard() {
    auto* editor = new BoardEditor(
        &window_, host_.position(), texts_,
        {[this](const Position& fresh) { host_.play(fresh); }, &folder_, &keptBoard_});
    editor->open();
}

} // namespace tesk
