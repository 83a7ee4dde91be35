// The commands of the main window that do not touch the game: quit, print, help, About, the
// view options and the language.
#include "app/AboutBox.h"
#include "app/Main.h"
#include "app/TextService.h"
#include "app/WindowOptions.h"
#include "platform/HelpEngine.h"
#include "platform/WindowFrame.h"
#include "platform/WindowPrinting.h"

namespace tesk {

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
    if (services_.print)
        printArea(*services_.print, *this, *ClientArea);
}

void TMain::Index1Click(QObject*) {
    if (services_.help)
        services_.help->showContents(HelpFile);
}

void TMain::BtnAideClick(QObject*) {
    Index1Click(this);
}

void TMain::Apropos1Click(QObject*) {
    // Centred on the whole screen; the box is most likely framed as the main window is.
    aboutBox()->execCentred(screenOf(*this), frameOf(*this));
}

void TMain::Iconbar1Click(QObject*) {
    options_->toggle(&Options::iconBar);
}

void TMain::Statusbar1Click(QObject*) {
    options_->toggle(&Options::statusBar);
}

void TMain::Soundseffects1Click(QObject*) {
    options_->toggle(&Options::sound);
}

void TMain::Anglais1Click(QObject*) {
    LanguageClick(Language::English);
}

void TMain::Franais1Click(QObject*) {
    LanguageClick(Language::French);
}

void TMain::LanguageClick(Language language) {
    texts_->setLanguage(language);
    options_->showTicks();
}

} // namespace tesk
