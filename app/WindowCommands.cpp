// The commands of the main window that do not touch the game: quit, print, help, About, the
// view options and the language.
#include "app/AboutBox.h"
#include "app/ControlStates.h"
#include "app/Main.h"
#include "app/PlayInput.h"
#include "app/TextService.h"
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

void TMain::showOptions() {
    states_->showOptions(options_, texts_->language());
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
    texts_->follow(*box);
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
    texts_->setLanguage(language);
    showOptions();
}

QString TMain::inLanguage(Text id) const {
    return texts_->text(id);
}

} // namespace tesk
