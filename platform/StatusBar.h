#pragma once

#include <QFrame>
#include <QList>

class QLabel;

namespace tesk {

// A status bar docked along the bottom edge of its parent, made of panels of fixed width.
class StatusBar : public QFrame {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, int height, const QList<int>& panelWidths);

    int panelCount() const { return int(panels_.size()); }
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    int panelWidth(int panel) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dock();

    QList<QLabel*> panels_;
};

} // namespace tesk
