#include "platform/MenuTicks.h"

#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace tesk {

namespace {

class TicksOnly : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item &&
            item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
            // The style keeps the check column for every item: the text stays put.
            QStyleOptionMenuItem unticked = *item;
            unticked.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &unticked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void showTicksOnly(QMenu& menu) {
    auto* style = new TicksOnly(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&menu);
    menu.setStyle(style);
}

} // namespace tesk
