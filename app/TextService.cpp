#include "app/TextService.h"

#include "app/AboutBox.h"
#include "app/WindowBuilder.h"
#include "looks/PuzzleLooks.h"
#include "texts/Texts.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

namespace tesk {

TextService::TextService(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls) {}

QString TextService::text(Text id) const {
    return QString::fromUtf8(textOf(id, language_));
}

std::function<QString(Text)> TextService::say() const {
    return [this](Text id) { return text(id); };
}

void TextService::setLanguage(Language language) {
    language_ = language;
    for (const TextRow& row : texts) {
        const QString name = QLatin1String(row.component ? row.component : "");
        switch (row.target) {
        case TextTarget::Caption:
            if (QAction* item = controls_.items.value(name))
                item->setText(text(row.id));
            break;
        case TextTarget::PuzzleCaption:
            if (QAction* item = controls_.items.value(
                    QLatin1String(puzzleCatalogue[std::size_t(puzzleRenamedBy(row.id))].item)))
                item->setText(text(row.id));
            break;
        case TextTarget::Hint:
            if (QToolButton* button = controls_.buttons.value(name)) {
                button->setToolTip(text(row.id));
                button->setAccessibleName(text(row.id));
            }
            break;
        case TextTarget::Asked:
        case TextTarget::AboutCredit:
        case TextTarget::AboutCaption:
            break;
        }
    }
    emit changed();
}

void TextService::follow(QObject* owner, std::function<void()> retext) const {
    retext();
    connect(this, &TextService::changed, owner, std::move(retext));
}

void TextService::show(QObject* owner, Text id, std::function<void(const QString&)> set) const {
    follow(owner, [this, id, set = std::move(set)] { set(text(id)); });
}

void TextService::follow(TAboutBox& box) const {
    follow(&box, [this, &box] {
        box.Label1->setText(text(Text::Label1) + QLatin1String(TAboutBox::Author));
        box.setWindowTitle(text(Text::AboutBox));
    });
}

} // namespace tesk
