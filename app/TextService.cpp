/*
 * Holds the current language and pushes each switch outwards. setLanguage stores the language,
 * swaps Qt's translator, rewrites the captions found through the tables, then emits changed. The
 * follow and show methods hang on that signal, each running its callback once at the start so that
 * a new follower is right before any switch.
 */
#include "app/TextService.h"

#include "app/AboutBox.h"
#include "app/WindowBuilder.h"
#include "app/WindowDescription.h"
#include "looks/PuzzleLooks.h"
#include "texts/Texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QToolButton>
#include <QTranslator>

namespace tesk {

TextService::TextService(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls) {}

TextService::~TextService() {
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
}

void TextService::translateQt() {
    if (qt_) {
        QCoreApplication::removeTranslator(qt_.get());
        qt_.reset();
    }
    // Qt speaks English by itself; any other language is loaded when first chosen.
    if (language_ == Language::English)
        return;
    // The translator is kept only when loading and installing both succeed; otherwise it is
    // destroyed here, and Qt stays in English because the earlier one is already gone.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        qt_ = std::move(translator);
}

QLocale TextService::locale() const {
    return QLocale(QLatin1String(languages[std::size_t(language_)].locale));
}

QString TextService::text(Text id) const {
    return QString::fromUtf8(textOf(id, language_));
}

std::function<QString(Text)> TextService::say() const {
    // Reads the language at each call, so the function stays right after a switch, but it must not
    // outlive this service.
    return [this](Text id) { return text(id); };
}

void TextService::setLanguage(Language language) {
    // Set first, because translateQt, locale and text all read it.
    language_ = language;
    translateQt();
    // Each control whose text the switch gives names its text: the menus, the icon bar, the
    // languages and the puzzles the switch renames.
    const auto caption = [this](const char* item, Text id) {
        if (QAction* action = controls_.item(QLatin1String(item)))
            action->setText(text(id));
    };
    // Text::Count marks a row whose caption the switch leaves alone.
    for (int i = 0; i < menuTreeSize; ++i)
        if (menuTree[i].switched != Text::Count)
            caption(menuTree[i].name, menuTree[i].switched);
    for (const LanguageRow& row : languages)
        caption(row.item, row.caption);
    // One index reads both tables, so puzzleLooks and puzzleCatalogue must keep their rows in the
    // same order.
    for (std::size_t i = 0; i < std::size(puzzleLooks); ++i)
        if (puzzleLooks[i].renamed != Text::Count)
            caption(puzzleCatalogue[i].item, puzzleLooks[i].renamed);
    for (int i = 0; i < iconBarSize; ++i)
        if (QToolButton* button = controls_.button(QLatin1String(iconBar[i].name));
            button && iconBar[i].switched != Text::Count) {
            button->setToolTip(text(iconBar[i].switched));
            button->setAccessibleName(text(iconBar[i].switched));
        }
    // Last, so that followers run with the language and captions already switched.
    emit changed();
}

void TextService::follow(QObject* owner, std::function<void()> retext) const {
    // Called before the connection, which moves the callback away.
    retext();
    connect(this, &TextService::changed, owner, std::move(retext));
}

void TextService::show(QObject* owner, Text id, std::function<void(const QString&)> set) const {
    follow(owner, [this, id, set = std::move(set)] { set(text(id)); });
}

void TextService::follow(TAboutBox& box) const {
    // The box is held by reference; being the owner as well, it ends the connection when
    // destroyed.
    follow(&box, [this, &box] {
        box.Label1->setText(text(Text::Label1) + QLatin1String(TAboutBox::Author));
        box.setWindowTitle(text(Text::AboutBox));
    });
}

} // namespace tesk
