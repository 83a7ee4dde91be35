#include "app/Pictures.h"

#include "model/Pieces.h"
#include "platform/Colour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <utility>

namespace tesk {

QImage paletteGlyph(const Piece& piece, int size, bool lettered) {
    QImage image(size, size, QImage::Format_RGB32);
    const bool light = piece.colour == colours::white || piece.colour == colours::silver;
    image.fill(toQColor(light ? colours::silver : colours::white));
    int rows = 0, columns = 0;
    for (const Cell& c : piece.tray) {
        rows = std::max(rows, c.row);
        columns = std::max(columns, c.column);
    }
    const int pitch = (size - 3) / 5;
    const int left = (size - (columns * pitch + 1)) / 2;
    const int top = (size - (rows * pitch + 1)) / 2;
    QPainter p(&image);
    for (const Cell& c : piece.tray) {
        const QRect square(left + (c.column - 1) * pitch, top + (c.row - 1) * pitch, pitch + 1,
                           pitch + 1);
        p.fillRect(square, Qt::black);
        p.fillRect(square.adjusted(1, 1, -1, -1), toQColor(piece.colour));
    }
    if (lettered) {
        QFont f;
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
        f.setPixelSize(std::max(6, size / 3));
        f.setBold(true);
        p.setFont(f);
        const QRect corner(0, 0, size / 3 + 1, size / 3 + 1);
        // A ground of its own, so that the letter reads over any square it touches.
        const QRect ink =
            p.boundingRect(corner, Qt::AlignCenter, QString(QLatin1Char(piece.letter)));
        p.fillRect(ink.adjusted(-1, 0, 1, 0), toQColor(light ? colours::silver : colours::white));
        p.setPen(Qt::black);
        p.drawText(corner, Qt::AlignCenter, QString(QLatin1Char(piece.letter)));
    }
    return image;
}

QIcon pieceToggleIcon(const Piece& piece, int size) {
    const QImage glyph = paletteGlyph(piece, size, true);
    QImage ticked = glyph;
    {
        QPainter p(&ticked);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(QRectF(1.5, 1.5, size - 3, size - 3));
        // The mark sits in the bottom right corner, on a ground of its own.
        const qreal s = size / 3.0, x = size - s - 2, y = size - s - 2;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(x - 1, y - 1, s + 2, s + 2));
        p.setPen(QPen(QColor(0, 128, 0), std::max(1.5, s / 4), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        const QPointF mark[] = {
            {x + s * 0.15, y + s * 0.55}, {x + s * 0.42, y + s * 0.8}, {x + s * 0.88, y + s * 0.2}};
        p.drawPolyline(mark, 3);
    }
    QImage unticked = glyph;
    {
        QPainter p(&unticked);
        p.fillRect(unticked.rect(), QColor(255, 255, 255, 170));
        p.setPen(QColor(160, 160, 160));
        p.drawRect(0, 0, size - 1, size - 1);
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ticked), QIcon::Normal, QIcon::On);
    icon.addPixmap(QPixmap::fromImage(unticked), QIcon::Normal, QIcon::Off);
    return icon;
}

namespace {

void drawArrowHead(QPainter& p, QPointF tip, QPointF from, qreal size) {
    const QLineF back(tip, from);
    QLineF a = back;
    a.setLength(size);
    a.setAngle(back.angle() + 30);
    QLineF b = back;
    b.setLength(size);
    b.setAngle(back.angle() - 30);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(a.p2());
    head.lineTo(b.p2());
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void drawPicture(QPainter& p, Picture picture, qreal s, const QColor& ink) {
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ink, s / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const qreal m = s / 2;
    switch (picture) {
    case Picture::NewGame: { // a blank sheet with a folded corner and a star
        QPainterPath sheet;
        sheet.moveTo(s * 0.22, s * 0.08);
        sheet.lineTo(s * 0.62, s * 0.08);
        sheet.lineTo(s * 0.80, s * 0.26);
        sheet.lineTo(s * 0.80, s * 0.92);
        sheet.lineTo(s * 0.22, s * 0.92);
        sheet.closeSubpath();
        p.fillPath(sheet, Qt::white);
        p.drawPath(sheet);
        p.drawLine(QPointF(s * 0.62, s * 0.08), QPointF(s * 0.62, s * 0.26));
        p.drawLine(QPointF(s * 0.62, s * 0.26), QPointF(s * 0.80, s * 0.26));
        p.setPen(QPen(ink.lightness() > 150 ? ink : QColor(200, 160, 0), s / 12));
        p.drawLine(QPointF(s * 0.40, s * 0.45), QPointF(s * 0.60, s * 0.75));
        p.drawLine(QPointF(s * 0.60, s * 0.45), QPointF(s * 0.40, s * 0.75));
        p.drawLine(QPointF(s * 0.36, s * 0.60), QPointF(s * 0.64, s * 0.60));
        break;
    }
    case Picture::ArrowsLeftRight:
    case Picture::ArrowsUpDown: {
        const bool vertical = picture == Picture::ArrowsUpDown;
        auto pt = [&](qreal along, qreal across) {
            return vertical ? QPointF(across, along) : QPointF(along, across);
        };
        p.drawLine(pt(s * 0.15, m - s * 0.15), pt(s * 0.75, m - s * 0.15));
        drawArrowHead(p, pt(s * 0.10, m - s * 0.15), pt(s * 0.5, m - s * 0.15), s * 0.3);
        p.drawLine(pt(s * 0.25, m + s * 0.15), pt(s * 0.85, m + s * 0.15));
        drawArrowHead(p, pt(s * 0.90, m + s * 0.15), pt(s * 0.5, m + s * 0.15), s * 0.3);
        break;
    }
    case Picture::CircularArrow:
    case Picture::CircularArrowMirrored: {
        if (picture == Picture::CircularArrowMirrored) {
            p.translate(s, 0);
            p.scale(-1, 1);
        }
        const QRectF ring(s * 0.18, s * 0.18, s * 0.64, s * 0.64);
        p.drawArc(ring, 100 * 16, 270 * 16);
        // The head sits at the start of the arc and points clockwise.
        const QPointF tip(m + s * 0.05, s * 0.18);
        drawArrowHead(p, QPointF(tip.x() + s * 0.16, tip.y()), QPointF(tip.x() - s * 0.2, tip.y()),
                      s * 0.28);
        break;
    }
    case Picture::Printer: {
        p.fillRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.30), Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.30));
        p.fillRect(QRectF(s * 0.10, s * 0.38, s * 0.80, s * 0.34), QColor(190, 190, 190));
        p.drawRect(QRectF(s * 0.10, s * 0.38, s * 0.80, s * 0.34));
        p.fillRect(QRectF(s * 0.28, s * 0.60, s * 0.44, s * 0.30), Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.60, s * 0.44, s * 0.30));
        break;
    }
    case Picture::Door: {
        p.drawRect(QRectF(s * 0.22, s * 0.08, s * 0.52, s * 0.84));
        QPainterPath leaf;
        leaf.moveTo(s * 0.22, s * 0.08);
        leaf.lineTo(s * 0.56, s * 0.18);
        leaf.lineTo(s * 0.56, s * 0.98);
        leaf.lineTo(s * 0.22, s * 0.92);
        leaf.closeSubpath();
        p.fillPath(leaf, QColor(150, 90, 40));
        p.drawPath(leaf);
        p.drawPoint(QPointF(s * 0.48, s * 0.55));
        break;
    }
    case Picture::QuestionMark: {
        // Drawn, not written: a font of its own would be loaded for it before the first frame.
        p.setPen(QPen(ink, s * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF hook(s * 0.30, s * 0.10, s * 0.40, s * 0.34);
        QPainterPath mark;
        mark.arcMoveTo(hook, 160);
        mark.arcTo(hook, 160, -240);
        mark.quadTo(QPointF(m, s * 0.48), QPointF(m, s * 0.62));
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(m, s * 0.84), s * 0.09, s * 0.09);
        break;
    }
    }
}

QPixmap renderPicture(Picture picture, int size, const QColor& ink, bool disabled) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        drawPicture(p, picture, size, ink);
    }
    if (disabled) {
        // Gray, lighter, with a white shadow: the classic look of a disabled button picture.
        QImage gray(size, size, QImage::Format_ARGB32_Premultiplied);
        gray.fill(Qt::transparent);
        QPainter p(&gray);
        for (int pass = 0; pass < 2; ++pass) {
            QImage tinted = image;
            QPainter t(&tinted);
            t.setCompositionMode(QPainter::CompositionMode_SourceIn);
            t.fillRect(tinted.rect(), pass == 0 ? QColor(255, 255, 255) : QColor(128, 128, 128));
            t.end();
            p.drawImage(pass == 0 ? 1 : 0, pass == 0 ? 1 : 0, tinted);
        }
        return QPixmap::fromImage(gray);
    }
    return QPixmap::fromImage(image);
}

} // namespace

QIcon iconBarPicture(Picture picture, int size) {
    QIcon icon;
    icon.addPixmap(renderPicture(picture, size, QColor(0, 0, 128), false), QIcon::Normal);
    icon.addPixmap(renderPicture(picture, size, QColor(0, 0, 128), true), QIcon::Disabled);
    return icon;
}

namespace {
// One tiling of the 6 x 10 board, a letter per cell.
constexpr const char* solvedBoard[] = {
    "LLLLXYYYYP", "LWWXXXFYPP", "UUWWXFFFPP", "UNNWTTTFZV", "UUNNNTZZZV", "IIIIITZVVV",
};

Colour colourOfLetter(char letter) {
    if (const int button = buttonOf(letter))
        return pieceOfButton(button).colour;
    return colours::gray;
}
// The pixel size of the letters in a cell: three quarters of it, smaller where the letters' ink
// would not fit inside it; 0 where no legible size fits. Measured once for each font and cell.
int letterSize(QFont font, int cell) {
    constexpr int legible = 5;
    static std::map<std::pair<QString, int>, int> measured;
    const auto key = std::make_pair(font.key(), cell);
    if (const auto known = measured.find(key); known != measured.end())
        return known->second;
    int fits = 0;
    for (int size = std::max(legible, cell * 3 / 4); size >= legible && !fits; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        fits = size;
        for (const Piece& piece : pieces) {
            const QRect ink = metrics.tightBoundingRect(QString(QLatin1Char(piece.letter)));
            if (ink.width() > cell - 1 || ink.height() > cell - 1)
                fits = 0;
        }
    }
    return measured[key] = fits;
}

} // namespace

void paintTiling(QPainter& p, QPoint at, int cell, int rows, int columns,
                 const std::function<char(int row, int column)>& letterAt, bool lettered) {
    p.fillRect(QRect(at, QSize(columns * cell + 1, rows * cell + 1)), Qt::black);
    if (lettered) {
        QFont font = p.font();
        const int size = letterSize(font, cell);
        lettered = size > 0;
        font.setPixelSize(std::max(size, 1));
        p.setFont(font);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const char letter = letterAt(r, c);
            if (!buttonOf(letter))
                continue; // a blocked cell: a hole in the picture
            QRect square(at.x() + c * cell + 1, at.y() + r * cell + 1, cell - 1, cell - 1);
            // Squares of one piece merge: no line between two cells of the same letter.
            if (c + 1 < columns && letterAt(r, c + 1) == letter)
                square.setRight(square.right() + 1);
            if (r + 1 < rows && letterAt(r + 1, c) == letter)
                square.setBottom(square.bottom() + 1);
            const QColor colour = toQColor(colourOfLetter(letter));
            p.fillRect(square, colour);
            if (lettered) {
                p.setPen(colour.lightness() < 100 ? Qt::white : Qt::black);
                p.drawText(QRect(at.x() + c * cell + 1, at.y() + r * cell + 1, cell - 1, cell - 1),
                           Qt::AlignCenter, QString(QLatin1Char(letter)));
            }
        }
}

QImage solvedBoardPicture() {
    constexpr int cell = 20;
    QImage image(10 * cell + 1, 6 * cell + 1, QImage::Format_RGB32);
    QPainter p(&image);
    paintTiling(
        p, {0, 0}, cell, 6, 10, [](int r, int c) { return solvedBoard[r][c]; }, false);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

QImage applicationIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(toQColor(colours::teal));
    QPainter p(&image);
    const qreal q = size / 4.0;
    // A few pentomino squares on the teal ground.
    const struct {
        int r, c;
        Colour colour;
    } squares[] = {{0, 0, colours::blue},   {1, 0, colours::blue},   {1, 1, colours::blue},
                   {1, 2, colours::blue},   {0, 2, colours::blue},   {2, 0, colours::yellow},
                   {2, 1, colours::yellow}, {2, 2, colours::yellow}, {2, 3, colours::yellow},
                   {3, 2, colours::yellow}, {0, 3, colours::red},    {1, 3, colours::red},
                   {3, 0, colours::lime},   {3, 1, colours::lime},   {3, 3, colours::red}};
    for (const auto& s : squares) {
        const QRectF square(s.c * q, s.r * q, q, q);
        p.fillRect(square, Qt::black);
        p.fillRect(square.adjusted(q / 12, q / 12, -q / 12, -q / 12), toQColor(s.colour));
    }
    return image;
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : windowIconSizes)
        icon.addPixmap(QPixmap::fromImage(applicationIconImage(size)));
    return icon;
}

} // namespace tesk
