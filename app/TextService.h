#pragma once

#include "texts/Language.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTranslator;

namespace tesk {

struct Controls;
class TAboutBox;
enum class Text;

// The language the game speaks, and its texts in it: the one place that knows the language.
// A switch rewrites the window's captions and hints, then every window that follows it,
// open or not yet made, in the order they began to follow.
class TextService : public QObject {
    Q_OBJECT
public:
    explicit TextService(const Controls& controls, QObject* parent = nullptr);
    ~TextService() override;

    Language language() const { return language_; }
    QString text(Text id) const;
    // How the language writes numbers.
    QLocale locale() const;
    // The same, as a function to hand to a part that shows texts.
    std::function<QString(Text)> say() const;

    void setLanguage(Language language);
    // Calls `retext` now and after every switch, for as long as `owner` lives.
    void follow(QObject* owner, std::function<void()> retext) const;
    // Shows the text through `set` now and after every switch, for as long as `owner` lives.
    void show(QObject* owner, Text id, std::function<void(const QString&)> set) const;
    // The About box's caption and credit follow the language too.
    void follow(TAboutBox& box) const;

signals:
    void changed();

private:
    // Qt's own dialogs (the file dialogs' labels, the standard buttons) in the language too.
    void translateQt();

    const Controls& controls_;
    std::unique_ptr<QTranslator> qt_;
    Language language_ = firstLanguage;
};

} // namespace tesk
