#include "app/Application.h"
#include "app/Main.h"
#include "platform/HelpEngine.h"
#include "platform/SoundService.h"
#include "platform/WindowPrinting.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// A desktop game has no one reading its terminal: what Qt reports (Qt Multimedia's "no audio
// device" on a machine without a sound server, above all) goes nowhere. A fatal message is
// still printed, since the program ends right after it.
void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(keepQuiet);
    // The game reads no command line: Qt sees only the program name, so its own options
    // (-style, -reverse, -qwindowtitle...) change nothing. Its environment variables still do.
    char fallbackName[] = "tesk";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication application(qtArgc, qtArgv);
    tesk::setUpApplication();

    // Sound and printing load their libraries when first needed: the sound right after the
    // window's first frame, the printer at the first print command, the help viewer when first
    // opened.
    tesk::LoadedSoundService sound;
    tesk::Services services;
    tesk::QtHelpService help;
    tesk::LoadedPrintService print;
    services.sound = &sound;
    services.help = &help;
    services.print = &print;
    // Quit ends the process at once: no question, no close events, nothing saved.
    services.exit = [](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    };

    tesk::TMain Main(services);
    Main.showMaximized();
    return application.exec();
}
