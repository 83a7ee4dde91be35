#pragma once

#include <QList>
#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace tesk {

// A window's menu bar that goes on to a second line, and more, when its titles do not fit the
// width, where a QMenuBar would hide them behind a button. Each line is a QMenuBar of its own,
// so the titles look, open and read to a screen reader as Qt's own. Left and Right go on from
// the end of a line to the next and round from the last title to the first, as on one line,
// and a title the keys have reached shows lit. Set it with QMainWindow::setMenuWidget: the
// window's layout asks it for its height at each width.
class WrappingMenuBar : public QWidget {
    Q_OBJECT
public:
    explicit WrappingMenuBar(QWidget* parent = nullptr);
    ~WrappingMenuBar() override;

    void addMenu(QMenu* menu);
    // The titles' actions, in their order.
    QList<QAction*> actions() const;
    // The lines that show titles at the present width, top to bottom.
    QList<QMenuBar*> lines() const;
    // The line that shows a title.
    QMenuBar* lineOf(const QAction* title) const;
    // Opens the first menu, for the keys to go on from there.
    void openFirstMenu();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Line;
    // The first title of each line at this width.
    QList<int> breaks(int width) const;
    // Deals the titles out onto the lines for the present width.
    void wrap();
    // From the end of a line on to the title before or after, on the line before or after.
    bool stepAcross(QMenuBar& line, int step);
    // The titles that Left and Right may reach.
    bool reachable(const QAction* title) const;

    QList<QAction*> titles_;
    std::vector<Line*> lines_;
    // Every title on one line of unbounded width, never shown: the widths the lines take.
    std::unique_ptr<QMenuBar> measure_;
    QList<int> shown_; // the breaks the lines hold
};

} // namespace tesk
