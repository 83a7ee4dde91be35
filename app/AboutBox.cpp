#include "app/AboutBox.h"

#include "app/Pictures.h"
#include "platform/BevelPanel.h"
#include "platform/Colour.h"
#include "platform/DialogBorder.h"
#include "texts/Texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tesk {

namespace {

QFont makeFont(QStringList families, int pixelSize, bool bold) {
    families << QStringLiteral("DejaVu Sans") << QStringLiteral("Sans Serif");
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect bounds, const QString& text,
                  Colour colour, const QFont& f) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(bounds);
    l->setFont(f);
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, toQColor(colour));
    l->setPalette(pal);
    return l;
}

QIcon checkMark() {
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6.5, 12), QPointF(13, 4)}));
    return QIcon(pix);
}

} // namespace

TAboutBox::TAboutBox() {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QString::fromUtf8(textOf(Text::AboutBox, firstLanguage)));
    giveDialogBorder(*this);
    setFixedSize(360, 377);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(colours::gray));
    setPalette(pal);
    setFont(makeFont({QStringLiteral("MS Sans Serif")}, 11, true));

    Panel1 = new BevelPanel(this, BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised, 3);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(16, 8, 329, 321);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(48, 24, 241, 105);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap::fromImage(solvedBoardPicture()));

    const QString snap = QStringLiteral("Snap ITC");
    ProductName = makeLabel(Panel1, "ProductName", {69, 144, 190, 31},
                            QString::fromUtf8(textOf(Text::ProductName, firstLanguage)),
                            colours::navy, makeFont({snap}, 24, true));
    Version = makeLabel(Panel1, "Version", {104, 184, 110, 18},
                        QString::fromUtf8(textOf(Text::Version, firstLanguage)), colours::silver,
                        makeFont({QStringLiteral("Braggadocio")}, 15, false));
    Label1 =
        makeLabel(Panel1, "Label1", {56, 208, 209, 22},
                  QString::fromUtf8(textOf(Text::Label1, firstLanguage)) + QLatin1String(Author),
                  colours::maroon, makeFont({snap}, 16, true));

    BitBtn1 =
        new QPushButton(checkMark(), QString::fromUtf8(textOf(Text::Ok, firstLanguage)), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(136, 344, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn1->setFont(makeFont({QStringLiteral("MS Sans Serif")}, 11, true));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

int TAboutBox::execCentred(const QRect& screen, const QMargins& frameGuess) {
    screen_ = screen;
    // Until the box has been framed once, its frame is unknown: the guess stands in for it,
    // and the box is centred again as soon as the window manager has framed it.
    const bool framed = frameGeometry() != geometry();
    frame_ = framed ? QMargins() : frameGuess;
    recentre_ = !framed;
    centre();
    return exec();
}

void TAboutBox::centre() {
    QRect box = frameGeometry().marginsAdded(frame_);
    box.moveCenter(screen_.center());
    move(box.topLeft());
}

bool TAboutBox::event(QEvent* event) {
    if (recentre_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        frameGeometry() != geometry()) {
        recentre_ = false;
        frame_ = QMargins();
        centre();
    }
    return QDialog::event(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Only OK and the close box close the box; Escape does nothing here.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace tesk
