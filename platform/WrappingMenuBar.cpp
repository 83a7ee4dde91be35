#include "platform/WrappingMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace tesk {

namespace {

// A title the keys have reached shows lit, as an open one does: the style alone would show it
// only while its menu is open.
class LitTitles : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // The line has the focus only while the keys work it (after Alt, or Escape from a menu).
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
            (item->state & State_Selected) && !(item->state & State_Sunken)) {
            QStyleOptionMenuItem lit = *item;
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Each line watches the window for Alt alone; only the first takes it.
bool isAltAlone(const QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// The direction a key moves in along the titles, or 0.
int stepOf(const QKeyEvent& event, bool rightToLeft) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (modifiers != Qt::NoModifier)
            return 0;
        return (event.key() == Qt::Key_Right) != rightToLeft ? 1 : -1;
    case Qt::Key_Tab:
        return modifiers == Qt::NoModifier ? 1 : 0;
    case Qt::Key_Backtab:
        return -1;
    default:
        return 0;
    }
}

} // namespace

class WrappingMenuBar::Line : public QMenuBar {
public:
    Line(WrappingMenuBar* bar, bool first) : QMenuBar(bar), first_(first) {
        // The lines stand in the window: a desktop's own menu bar could take only one.
        setNativeMenuBar(false);
        auto* style = new LitTitles(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(this);
        setStyle(style);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isAltAlone(event) && !takesAlt())
            return false;
        return QMenuBar::eventFilter(watched, event);
    }

private:
    // Alt alone is the lit line's, to put it out, or else the first line's.
    bool takesAlt() const {
        QWidget* focus = QApplication::focusWidget();
        const bool lineLit =
            qobject_cast<QMenuBar*>(focus) && focus->parentWidget() == parentWidget();
        return lineLit ? focus == this : first_;
    }

    const bool first_;
};

WrappingMenuBar::WrappingMenuBar(QWidget* parent)
    : QWidget(parent), measure_(std::make_unique<QMenuBar>()) {
    measure_->setNativeMenuBar(false);
    measure_->setFont(font());
    measure_->resize(QWIDGETSIZE_MAX, 100);
    lines_.push_back(new Line(this, true));
    lines_.front()->installEventFilter(this);
}

WrappingMenuBar::~WrappingMenuBar() = default;

void WrappingMenuBar::addMenu(QMenu* menu) {
    QAction* title = menu->menuAction();
    titles_ << title;
    measure_->addAction(title);
    menu->installEventFilter(this);
    connect(title, &QAction::changed, this, [this] {
        shown_.clear();
        wrap();
        updateGeometry();
    });
    shown_.clear();
    wrap();
    updateGeometry();
}

QList<QAction*> WrappingMenuBar::actions() const {
    return titles_;
}

QList<QMenuBar*> WrappingMenuBar::lines() const {
    return {lines_.begin(), lines_.end()};
}

QMenuBar* WrappingMenuBar::lineOf(const QAction* title) const {
    for (Line* line : lines_)
        if (line->actions().contains(title))
            return line;
    return nullptr;
}

QList<int> WrappingMenuBar::breaks(int width) const {
    const int frame =
        measure_->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, measure_.get());
    QList<int> starts{0};
    int first = -1; // where the first title stands in a line
    int start = -1; // where this line's first title stands on the measuring line
    for (int i = 0; i < titles_.size(); ++i) {
        const QRect r = measure_->actionGeometry(titles_[i]);
        if (r.isNull())
            continue; // hidden: it goes with the title before
        if (first < 0) {
            first = start = r.x();
            continue;
        }
        if (first + (r.x() + r.width() - start) > width - frame) {
            starts << i;
            start = r.x();
        }
    }
    return starts;
}

int WrappingMenuBar::heightForWidth(int width) const {
    return int(breaks(width).size()) * measure_->heightForWidth(measure_->width());
}

QSize WrappingMenuBar::sizeHint() const {
    return {measure_->sizeHint().width(), heightForWidth(width())};
}

QSize WrappingMenuBar::minimumSizeHint() const {
    int widest = 0;
    for (QAction* title : titles_)
        widest = std::max(widest, measure_->actionGeometry(title).width());
    return {widest, measure_->heightForWidth(measure_->width())};
}

void WrappingMenuBar::wrap() {
    // Only at the width it shows at: a line made on the way there would stay in a screen
    // reader's tree after it went.
    if (!isVisible())
        return;
    const QList<int> starts = breaks(width());
    const int lineHeight = measure_->heightForWidth(measure_->width());
    if (starts != shown_) {
        shown_ = starts;
        const std::size_t count = std::size_t(starts.size());
        while (lines_.size() < count) {
            lines_.push_back(new Line(this, false));
            lines_.back()->installEventFilter(this);
        }
        // A line no longer needed goes, or a screen reader would find it empty.
        while (lines_.size() > count) {
            Line* spare = lines_.back();
            lines_.pop_back();
            spare->hide();
            spare->clear();
            spare->deleteLater();
        }
        for (std::size_t n = 0; n < count; ++n) {
            Line* line = lines_[n];
            const int from = starts[qsizetype(n)];
            const int to = n + 1 < count ? starts[qsizetype(n + 1)] : int(titles_.size());
            const QList<QAction*> held = titles_.mid(from, to - from);
            if (line->actions() != held) {
                line->clear();
                line->addActions(held);
            }
            line->show();
        }
    }
    for (std::size_t n = 0; n < std::size_t(starts.size()); ++n) {
        Line* line = lines_[n];
        // A title wider than the window alone on its line still shows, cut at the edge, where
        // the line would hide it behind a button.
        const int needed = line->actions().size() == 1 ? line->sizeHint().width() : 0;
        line->setGeometry(0, int(n) * lineHeight, std::max(width(), needed), lineHeight);
    }
}

bool WrappingMenuBar::event(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measure_->setFont(font());
        measure_->setStyle(style());
        shown_.clear();
        wrap();
        updateGeometry();
    }
    return QWidget::event(event);
}

void WrappingMenuBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    wrap();
}

void WrappingMenuBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    wrap();
}

bool WrappingMenuBar::reachable(const QAction* title) const {
    const QMenuBar* line = lineOf(title);
    return line && !line->actionGeometry(const_cast<QAction*>(title)).isNull() &&
           (title->isEnabled() ||
            line->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, line));
}

bool WrappingMenuBar::stepAcross(QMenuBar& line, int step) {
    QAction* current = line.activeAction();
    const qsizetype at = titles_.indexOf(current);
    if (at < 0 || lines().size() < 2)
        return false;
    QAction* target = nullptr;
    for (qsizetype n = 1; n <= titles_.size() && !target; ++n) {
        QAction* title = titles_[(at + step * n + titles_.size() * n) % titles_.size()];
        if (reachable(title))
            target = title;
    }
    QMenuBar* next = target ? lineOf(target) : nullptr;
    // Within a line the line goes on by itself.
    if (!next || next == &line)
        return false;
    QMenu* menu = current->menu();
    const bool open = menu && menu->isVisible();
    if (open)
        menu->hide();
    // The line lets the keys go, back to where they were before it took them.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&line, &escape);
    next->setActiveAction(target);
    QMenu* reached = target->menu();
    if (!reached || !reached->isVisible())
        return true;
    // As along one line, a menu reached from an open one opens on its first item, and a title
    // reached from a lit one is only lit: its menu closed with Escape leaves it so, with the keys.
    const Qt::Key key = open ? Qt::Key_Down : Qt::Key_Escape;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(reached, &press);
    return true;
}

bool WrappingMenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A menu hands the keys it does not use to its line; so does the line itself.
        auto* line = qobject_cast<QMenuBar*>(watched);
        if (!line)
            return false;
        const int step = stepOf(*static_cast<QKeyEvent*>(event), line->isRightToLeft());
        return step != 0 && stepAcross(*line, step);
    }
    if (event->type() == QEvent::MouseMove) {
        // An open menu follows the mouse onto the titles of the other lines, as onto those of
        // its own.
        auto* menu = qobject_cast<QMenu*>(watched);
        QMenuBar* own = menu ? lineOf(menu->menuAction()) : nullptr;
        if (!own || !menu->isVisible())
            return false;
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        for (QMenuBar* line : lines()) {
            const QPoint at = line->mapFromGlobal(global);
            QAction* title =
                line != own && line->rect().contains(at) ? line->actionAt(at) : nullptr;
            if (title && title->isEnabled()) {
                menu->hide();
                line->setActiveAction(title);
                return true;
            }
        }
    }
    return false;
}

void WrappingMenuBar::openFirstMenu() {
    for (QAction* title : titles_)
        if (reachable(title)) {
            lineOf(title)->setActiveAction(title);
            return;
        }
}

} // namespace tesk
