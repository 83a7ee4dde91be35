// The commands of the main window that do not touch the game: quit, print, help, About, the
// view options and the language.
#include "app/AboutBox.h"
#include "app/Main.h"
#include "app/PlayInput.h"
#include "looks/PuzzleLooks.h"
#include "platform/HelpEngine.h"
#include "platform/StatusBar.h"
#include "platform/WindowPrinting.h"
#include "texts/Texts.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace tesk {

namespace {

// The menu item whose tick shows each option; the two language items show one option.
struct OptionTick {
    const char* item;
    bool (*ticked)(const Options&);
};

// clang-format off
constexpr OptionTick optionTicks[] = {
    {"Iconbar1",         [](const Options& o) { return o.iconBar; }},
    {"Statusbar1",       [](const Options& o) { return o.statusBar; }},
    {"Anglais1",         [](const Options& o) { return o.language == Language::English; }},
    {"Franais1",         [](const Options& o) { return o.language == Language::French; }},
    {"Soundseffects1",   [](const Options& o) { return o.sound; }},
    {"Showsolvability1", [](const Options& o) { return o.solvability; }},
    {"Lettersonpieces1", [](const Options& o) { return o.letters; }},
};
// clang-format on

} // namespace

void TMain::showOptions() {
    for (const OptionTick& tick : optionTicks)
        item(QLatin1String(tick.item))->setChecked(tick.ticked(options_));
}

void TMain::Quitter1Click(QObject*) {
    if (services_.exit)
        services_.exit(0);
}

void TMain::BtnFermerClick(QObject*) {
    Quitter1Click(this);
}

void TMain::Imprimer1Click(QObject*) {
    BtnImprimerClick(this);
}

void TMain::BtnImprimerClick(QObject*) {
    PrintService* printer = services_.print;
    if (!printer)
        return;
    // A cancelled dialog prints nothing: whoever cancels expects no paper.
    if (!printer->execDialog(this))
        return;
    const int copies = printer->copyCount();
    for (int copy = 1; copy <= copies; ++copy) {
        const QImage image = ClientArea->grab().toImage();
        printer->printImage(image, ClientArea->logicalDpiX(), ClientArea->logicalDpiY());
    }
}

void TMain::Index1Click(QObject*) {
    if (services_.help)
        services_.help->showContents(HelpFile);
}

void TMain::BtnAideClick(QObject*) {
    Index1Click(this);
}

TAboutBox* TMain::aboutBox() {
    if (!aboutBox_) {
        ownAboutBox_ = std::make_unique<TAboutBox>();
        setAboutBox(ownAboutBox_.get());
    }
    return aboutBox_;
}

void TMain::setAboutBox(TAboutBox* box) {
    aboutBox_ = box;
    for (const TextRow& row : texts)
        if (row.target == TextTarget::AboutCredit || row.target == TextTarget::AboutCaption)
            applyText(row, options_.language);
}

void TMain::Apropos1Click(QObject*) {
    aboutBox();
    // Centred on the whole screen; the box is most likely framed as the main window is.
    const QRect frame = frameGeometry(), client = geometry();
    const QMargins frameGuess(client.left() - frame.left(), client.top() - frame.top(),
                              frame.right() - client.right(), frame.bottom() - client.bottom());
    const QScreen* screen = this->screen();
    aboutBox_->execCentred(screen ? screen->geometry() : QRect(), frameGuess);
}

void TMain::Iconbar1Click(QObject*) {
    options_.iconBar = !options_.iconBar;
    showOptions();
    // Only the palette moves with the icon bar; the board, the tray and the squares stay.
    Panel2->setVisible(options_.iconBar);
    Panel1->move(Panel1->x(), options_.iconBar ? 42 : 1);
}

void TMain::Statusbar1Click(QObject*) {
    options_.statusBar = !options_.statusBar;
    showOptions();
    StatusBar2->setVisible(options_.statusBar);
}

void TMain::Soundseffects1Click(QObject*) {
    options_.sound = !options_.sound;
    showOptions();
}

void TMain::Anglais1Click(QObject*) {
    applyLanguage(Language::English);
}

void TMain::Franais1Click(QObject*) {
    applyLanguage(Language::French);
}

void TMain::applyLanguage(Language language) {
    HelpFile = QString::fromUtf8(textOf(Text::HelpFile, language));
    options_.language = language;
    showOptions();
    for (const TextRow& row : texts)
        if (row.target != TextTarget::Asked)
            applyText(row, language);
    input_->languageChanged();
    if (solutions_)
        solutions_->retext();
}

void TMain::applyText(const TextRow& row, Language language) {
    const QString text = QString::fromUtf8(textOf(row.id, language));
    const QString name = QLatin1String(row.component);
    switch (row.target) {
    case TextTarget::Asked:
        break;
    case TextTarget::Caption:
        item(name)->setText(text);
        break;
    case TextTarget::PuzzleCaption:
        item(QLatin1String(puzzleCatalogue[std::size_t(puzzleRenamedBy(row.id))].item))
            ->setText(text);
        break;
    case TextTarget::Hint:
        speedButton(name)->setToolTip(text);
        speedButton(name)->setAccessibleName(text);
        break;
    case TextTarget::AboutCredit:
        if (aboutBox_)
            aboutBox_->Label1->setText(text + QLatin1String(TAboutBox::Author));
        break;
    case TextTarget::AboutCaption:
        if (aboutBox_)
            aboutBox_->setWindowTitle(text);
        break;
    }
}

QString TMain::inLanguage(Text id) const {
    return QString::fromUtf8(textOf(id, options_.language));
}

} // namespace tesk
