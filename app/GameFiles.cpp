// The player's own boards and games in files, in the main window.
#include "app/GameFiles.h"

#include "app/TextService.h"
#include "controls/TeskGrille.h"
#include "model/GameFile.h"
#include "platform/StatusBar.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace tesk {

QString shownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

namespace {

// Why the path cannot hold a game, when it is there and no regular file: a folder, or a pipe
// or a device, which an open could wait on for ever or a save replace with a file.
std::optional<Text> notAGameFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return Text::IsAFolder;
    if (info.exists() && !info.isFile())
        return Text::NotAFile;
    return std::nullopt;
}

} // namespace

// The texts of the faults follow their kinds, from the first after None.
static_assert(int(Text::FaultNoRoom) - int(Text::FaultGridTooLong) ==
              int(FileFault::Kind::NoRoom) - int(FileFault::Kind::GridTooLong));

QString faultText(const FileFault& f, const Say& say) {
    using K = FileFault::Kind;
    if (f.kind == K::None)
        return {};
    const QString what = f.letter ? QString(QLatin1Char(f.letter)) : QString::fromStdString(f.text);
    const int count = f.kind == K::GridTooLong ? int(BoardFile::MaxGridBytes)
                      : f.kind == K::TooLong   ? int(BoardFile::MaxBytes)
                                               : f.count;
    QString text = say(Text(int(Text::FaultGridTooLong) + int(f.kind) - int(K::GridTooLong)));
    // Only the numbers a text has are filled in: QString::arg warns of a missing marker.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(what);
    if (text.contains(QLatin1String("%2")))
        text.replace(QLatin1String("%2"), QString::number(count));
    if (text.contains(QLatin1String("%3")))
        text.replace(QLatin1String("%3"), QString::number(f.expected));
    return text;
}

OpenedGame readGameFile(const QString& path, const Say& say) {
    if (const std::optional<Text> why = notAGameFile(path))
        return {std::nullopt, say(Text::CannotOpen).arg(shownName(path), say(*why))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, say(Text::CannotOpen).arg(shownName(path), file.errorString())};
    // One byte past the bound, for the reader to refuse a longer file unread.
    const QByteArray bytes = file.read(qint64(BoardFile::MaxBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, say(Text::CannotRead).arg(shownName(path), file.errorString())};
    const GameRead read =
        openGameFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!read.position)
        return {std::nullopt,
                say(Text::BadGameFile)
                    .arg(shownName(path), QString::number(read.fault.line),
                         QString::number(read.fault.column), faultText(read.fault, say))};
    return {read.position, {}};
}

QString writeGameFile(const Position& position, const QString& path, const Say& say,
                      const QString& comment) {
    return writeTextFile(gameFileOf(position, comment.toStdString()), path, say);
}

QString writeTextFile(const std::string& text, const QString& path, const Say& say) {
    if (const std::optional<Text> why = notAGameFile(path))
        return say(Text::CannotSave).arg(shownName(path), say(*why));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return say(Text::CannotSave).arg(shownName(path), file.errorString());
    // Every step is checked before the commit: on a full disk a write may fail only once the
    // buffer goes out, and a commit after it would put a cut file in place of the old one.
    const bool written = file.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
                         file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const QString why = file.errorString();
        file.cancelWriting();
        return say(Text::CannotSave).arg(shownName(path), why);
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        return say(Text::CannotSave).arg(shownName(path), file.errorString());
    return {};
}

void showFileProblem(QWidget* parent, const QString& title, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("FileProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QFileDialog* fileDialog(QWidget* parent, Text title, const QString& folder, bool saving,
                        const TextService& texts) {
    auto* dialog = new QFileDialog(parent, QString(), folder);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    texts.follow(dialog, [dialog, title, &texts] {
        dialog->setWindowTitle(texts.text(title));
        // The filter chosen stays chosen in the other words.
        const int chosen =
            std::max(0, int(dialog->nameFilters().indexOf(dialog->selectedNameFilter())));
        const QStringList filters{texts.text(Text::GameFilter), texts.text(Text::AllFilesFilter)};
        dialog->setNameFilters(filters);
        dialog->selectNameFilter(filters[chosen]);
    });
    dialog->setDefaultSuffix(QStringLiteral("tesk"));
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return dialog;
}

} // namespace tesk
