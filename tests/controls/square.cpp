/*
 * Drives the square control through a real window and checks it from outside. Grabbed pixels are
 * compared with a distance-to-edge formula, setter calls are judged by the paints that follow
 * them, and mouse presses sent to the window must produce an exact, ordered log. Each test takes
 * its rows from the slot of the same name ending in _data and builds a fresh window for each row,
 * so no state passes between rows. The window must be up before anything is measured, since a
 * hidden widget gets no repaints.
 */
#include "controls/TeskShape.h"
#include "tests/support/PaintCounter.h"

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace tesk;
using namespace tesk::test;

namespace {

// What shows through wherever the square leaves a pixel unpainted.
constexpr QRgb backdrop = qRgb(12, 34, 56);
// Off the window's corner on purpose: the pixels just left of and above the square must exist in
// the grab for the backdrop check, and the window is large enough to leave some on the right and
// below too.
constexpr QPoint squareAt(6, 4);

// A shown window with one square on it, as the game puts squares on the main window.
struct Stage {
    // The window fills its own background with the backdrop colour, so a pixel the square fails to
    // paint shows up as that colour and matches none of the frame or interior colours in the
    // tests.
    Stage() {
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, QColor(backdrop));
        window.setPalette(p);
        window.resize(120, 120);
        square = new TTeskShape(&window);
        square->move(squareAt);
        window.show();
        // The repaint test depends on this wait, because an update asked of a widget that is not
        // visible leads to no paint event. A timeout only warns, and the test goes on.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was not exposed");
    }
    // The window as it stands on screen.
    QImage pixels() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Owns the square as its child widget, so the raw pointer below needs no delete and is valid
    // as long as the stage is.
    QWidget window;
    TTeskShape* square = nullptr;
};

// Records what reaches a square from the mouse, in order.
class LoggingShape : public TTeskShape {
public:
    // Each handler appends one short entry, spelled as in the expected lists of the test data. The
    // handlers capture this, so they are valid only while the shape lives.
    explicit LoggingShape(QWidget* owner) : TTeskShape(owner) {
        OnMouseDown = [this](WindowlessControl*, Qt::MouseButton b, Qt::KeyboardModifiers,
                             bool isDouble, int, int) {
            // Anything but the right button is logged as L, so a double right press reads "down R
            // double" and a single left one "down L".
            log << QStringLiteral("down %1%2")
                       .arg(b == Qt::RightButton ? 'R' : 'L')
                       .arg(isDouble ? " double" : "");
        };
        OnDblClick = [this](WindowlessControl*) { log << QStringLiteral("dblclick"); };
        OnStartDrag = [this](WindowlessControl*) { log << QStringLiteral("start drag"); };
        OnEndDrag = [this](WindowlessControl*, WindowlessControl*, int, int) {
            log << QStringLiteral("end drag");
        };
        OnTeskShapeDblClick = [this](WindowlessControl* sender) {
            log << (sender == this ? QStringLiteral("handler(self)")
                                   : QStringLiteral("handler(other)"));
        };
    }
    QStringList log;

protected:
    // Logs before calling the base, so an event raised by the base lands after it in the list:
    // "RightDblClick", then "handler(self)".
    void RightDblClick() override {
        log << QStringLiteral("RightDblClick");
        TTeskShape::RightDblClick();
    }
};

QString colourName(QRgb c) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

// Lets DragMode travel in a test data column. The macro has to stand outside any namespace, since
// it specializes a Qt template.
Q_DECLARE_METATYPE(DragMode)

class Square : public QObject {
    Q_OBJECT
private slots:
    void paintsFrameAndInterior_data();
    void paintsFrameAndInterior();
    void settersRepaintOnlyOnChange_data();
    void settersRepaintOnlyOnChange();
    void rightDoubleClickRaisesItsEvent_data();
    void rightDoubleClickRaisesItsEvent();
};

void Square::paintsFrameAndInterior_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("lineWidth"); // -1: the square as constructed
    QTest::addColumn<QRgb>("lineColor");
    QTest::addColumn<QRgb>("shapeColor");
    // Worked out by hand as (width - 2 * line) * (height - 2 * line), or 0 once either factor is
    // not positive.
    QTest::addColumn<int>("interiorPixels");

    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), red = qRgb(255, 0, 0),
               blue = qRgb(0, 0, 255), lime = qRgb(0, 255, 0);
    QTest::newRow("default: 25 x 25 white, 1-pixel black frame")
        << QSize(25, 25) << -1 << black << white << 23 * 23;
    QTest::newRow("line width 0: no frame") << QSize(25, 25) << 0 << lime << red << 25 * 25;
    QTest::newRow("game square: 39 x 39, 2-pixel frame")
        << QSize(39, 39) << 2 << black << blue << 35 * 35;
    // 25 - 2 * 12 = 1 in both directions, so just the centre pixel keeps the shape colour.
    QTest::newRow("line width just under half leaves one pixel")
        << QSize(25, 25) << 12 << lime << red << 1;
    QTest::newRow("line width exactly half: only the line colour")
        << QSize(24, 24) << 12 << lime << red << 0;
    // 25 - 2 * 13 is negative: the two sides of the frame overlap, and the interior must vanish
    // rather than turn inside out.
    QTest::newRow("line width over half: only the line colour")
        << QSize(25, 25) << 13 << lime << red << 0;
    QTest::newRow("line width beyond the control") << QSize(25, 25) << 40 << lime << red << 0;
    // Unequal sides catch a mix-up of width and height: 30 - 6 = 24 across, 12 - 6 = 6 down.
    QTest::newRow("oblong, 3-pixel frame") << QSize(30, 12) << 3 << black << red << 24 * 6;
    QTest::newRow("oblong, frame of half its height") << QSize(30, 12) << 6 << lime << red << 0;
}

void Square::paintsFrameAndInterior() {
    QFETCH(QSize, size);
    QFETCH(int, lineWidth);
    QFETCH(QRgb, lineColor);
    QFETCH(QRgb, shapeColor);
    QFETCH(int, interiorPixels);

    Stage stage;
    TTeskShape& s = *stage.square;
    // Nothing is set for a negative width, so size, line width and both colours are checked as the
    // constructor left them.
    if (lineWidth < 0) {
        QCOMPARE(s.size(), size); // as constructed
    } else {
        s.resize(size);
        s.SetLineWidth(lineWidth);
        s.SetLineColor(fromQColor(QColor(lineColor)));
        s.SetShapeColor(fromQColor(QColor(shapeColor)));
    }
    // Read back from the control so that the default row can use it too. A setter that cut 40 down
    // to 12 would still agree with the pixels, but would leave 1 interior pixel where the row
    // wants 0.
    const int T = s.LineWidth();

    const QImage image = stage.pixels();
    const int W = size.width(), H = size.height();
    int interior = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The distance to the nearest edge decides. In the 30 x 12 square with a 3-pixel line,
            // (2, 5) is at distance 2 and belongs to the frame, while (3, 3) is at distance 3 and
            // is interior.
            const bool inFrame = std::min({x, y, W - 1 - x, H - 1 - y}) < T;
            const QRgb want = inFrame ? lineColor : shapeColor;
            // The grab covers the whole window, so the square's own coordinates are shifted by its
            // place there. The alpha byte is set because qRgb colours carry 0xff in it.
            const QRgb got = image.pixel(squareAt + QPoint(x, y)) | 0xff000000;
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, wants %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(colourName(got), colourName(want))));
            interior += !inFrame;
        }
    // Ties the pixel check, which trusted the control's own line width, to the number in the row.
    QCOMPARE(interior, interiorPixels);
    // The square paints its bounds and nothing around them.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(W, H - 1), QPoint(W - 1, H)})
        QCOMPARE(colourName(image.pixel(squareAt + p)), colourName(backdrop));
}

void Square::settersRepaintOnlyOnChange_data() {
    QTest::addColumn<QString>("property");
    for (const char* p : {"LineWidth", "LineColor", "ShapeColor"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void Square::settersRepaintOnlyOnChange() {
    QFETCH(QString, property);
    Stage stage;
    TTeskShape& s = *stage.square;
    QTest::qWait(50); // let the first paint settle
    PaintCounter counter;
    s.installEventFilter(&counter);

    // With change false the setter gets the value the control already holds; with true it gets one
    // that differs from the default.
    const auto set = [&](bool change) {
        if (property == QLatin1String("LineWidth"))
            s.SetLineWidth(change ? 5 : s.LineWidth());
        else if (property == QLatin1String("LineColor"))
            s.SetLineColor(change ? colours::red : s.LineColor());
        else
            s.SetShapeColor(change ? colours::navy : s.ShapeColor());
    };

    set(false);
    // Repaints are queued, not done inside the setter, so the event loop must run before a count
    // of zero means anything.
    QTest::qWait(100);
    QCOMPARE(counter.paints, 0);

    const QImage before = stage.pixels();
    set(true);
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(stage.pixels() != before);
    // Also shows that setting a colour leaves the line width at its default of 1.
    QCOMPARE(s.LineWidth(), property == QLatin1String("LineWidth") ? 5 : 1);
}

void Square::rightDoubleClickRaisesItsEvent_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<DragMode>("dragMode");
    QTest::addColumn<QStringList>("log");
    const DragMode manual = DragMode::Manual, automatic = DragMode::Automatic;

    QTest::newRow("right double-click")
        << Qt::RightButton << true << true << manual
        << QStringList{"down R", "down R double", "RightDblClick", "handler(self)"};
    QTest::newRow("right double-click, no handler")
        << Qt::RightButton << true << false << manual
        << QStringList{"down R", "down R double", "RightDblClick"};
    QTest::newRow("single right click")
        << Qt::RightButton << false << true << manual << QStringList{"down R"};
    // The double-click event comes before the second press, and neither RightDblClick nor its
    // handler takes part for the left button.
    QTest::newRow("left double-click") << Qt::LeftButton << true << true << manual
                                       << QStringList{"down L", "dblclick", "down L double"};
    // In automatic drag mode every left press starts a drag, the second one of a double-click
    // too, and raises nothing else.
    QTest::newRow("left double-click, automatic drag")
        << Qt::LeftButton << true << true << automatic
        << QStringList{"start drag", "end drag", "start drag", "end drag"};
    // The same log as in manual mode: automatic dragging concerns the left button alone.
    QTest::newRow("right double-click, automatic drag")
        << Qt::RightButton << true << true << automatic
        << QStringList{"down R", "down R double", "RightDblClick", "handler(self)"};
}

void Square::rightDoubleClickRaisesItsEvent() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(bool, bound);
    QFETCH(DragMode, dragMode);
    QFETCH(QStringList, log);

    QWidget window;
    window.resize(100, 100);
    auto* s = new LoggingShape(&window);
    s->move(squareAt);
    // Clears the handler set by the constructor, so the log shows RightDblClick being called even
    // with nobody listening.
    if (!bound)
        s->OnTeskShapeDblClick = nullptr;
    s->setDragMode(dragMode);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Through the window, as the desktop delivers them: the application itself turns two
    // quick presses into a double-click.
    QWindow* handle = window.windowHandle();
    // The middle of the 25 x 25 default square, in window coordinates, since the presses go to the
    // window and not to the control.
    const QPoint at = squareAt + QPoint(12, 12);
    if (doubleClick)
        QTest::mouseDClick(handle, button, {}, at);
    else
        QTest::mouseClick(handle, button, {}, at);
    // The whole list is compared, so a missing, extra or misplaced event fails the row.
    QCOMPARE(s->log, log);
}

QTEST_MAIN(Square)
#include "square.moc"
