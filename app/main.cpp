#include "app/Main.h"
#include "app/AboutBox.h"
#include "app/Application.h"
#include "platform/HelpEngine.h"
#include "platform/SoundService.h"
#include "platform/WindowPrinting.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tesk::setUpApplication();

    tesk::QtSoundService sound;
    tesk::Services services;
    tesk::QtHelpService help;
    tesk::QtPrintService print;
    services.sound = &sound;
    services.help = &help;
    services.print = &print;
    // Quit ends the process at once: no question, no close events, nothing saved.
    services.exit = [](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    };

    tesk::TMain Main(services);
    tesk::TAboutBox AboutBox;
    Main.setAboutBox(&AboutBox);
    Main.showMaximized();
    return application.exec();
}
