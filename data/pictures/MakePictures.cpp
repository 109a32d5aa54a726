// Draws the program's own pictures: the main-menu house, five calm backgrounds and the program
// icon in the sizes of the desktop's icon theme. Run at build time: MakePictures <output folder>. Every picture is drawn from fixed seeds,
// so each build produces the same files.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// The backgrounds all share one size, which is why main can hand the same w and h to each of them.
constexpr int HouseWidth = 577, HouseHeight = 342;
constexpr int BackgroundWidth = 623, BackgroundHeight = 427;

// The main menu's buttons cover the middle of this picture, so the house stands at the left and
// the garden with the outdoor unit at the right.
void drawHouse(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at 260 but the fill reaches 270; below 260 the last colour repeats, and
    // the hill drawn next covers the band where sky and lawn meet.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(96, 150, 222));
    sky.setColorAt(1, QColor(198, 226, 250));
    p.fillRect(0, 0, HouseWidth, 270, sky);

    // The gradient's radius of 30 is larger than the 26-pixel disc, so the disc's rim stops short
    // of the outer colour.
    QRadialGradient sun(530, 52, 30);
    sun.setColorAt(0, QColor(255, 244, 170));
    sun.setColorAt(1, QColor(255, 214, 90));
    // With no pen the sun, clouds and hill get no outlines; the house section sets a pen again.
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(530, 52), 26, 26);
    p.setBrush(QColor(255, 255, 255, 210));
    for (const QPointF c : {QPointF(40, 40), QPointF(66, 34), QPointF(92, 42), QPointF(450, 96), QPointF(474, 90)})
        p.drawEllipse(c, 24, 13);

    QLinearGradient lawn(0, 262, 0, HouseHeight);
    lawn.setColorAt(0, QColor(104, 170, 82));
    lawn.setColorAt(1, QColor(62, 122, 52));
    p.setBrush(lawn);
    // The top edge curves from 276 at the left to 270 at the right, then the path runs down the
    // right side and back along the bottom edge.
    QPainterPath hill;
    hill.moveTo(0, 276);
    hill.cubicTo(180, 256, 400, 262, HouseWidth, 270);
    hill.lineTo(HouseWidth, HouseHeight);
    hill.lineTo(0, HouseHeight);
    hill.closeSubpath();
    p.drawPath(hill);

    // The house: chimney, roof, walls, window and door.
    p.setPen(QPen(QColor(120, 100, 80), 2));
    p.setBrush(QColor(150, 150, 150));
    // The roof drawn next covers the lower part of this chimney, so only its top stands above the
    // slope.
    p.drawRect(QRectF(104, 112, 16, 40));
    p.setBrush(QColor(164, 62, 48));
    p.drawPolygon(QPolygonF({QPointF(2, 182), QPointF(76, 118), QPointF(150, 182)}));
    p.setBrush(QColor(236, 226, 204));
    // The wall's top at 180 lies over the roof's base at 182, so wall and roof meet without a gap.
    p.drawRect(QRectF(14, 180, 124, 108));
    p.setBrush(QColor(170, 208, 236));
    const QRectF pane(26, 200, 42, 36);
    p.drawRect(pane);
    p.drawLine(QPointF(pane.center().x(), pane.top()), QPointF(pane.center().x(), pane.bottom()));
    p.drawLine(QPointF(pane.left(), pane.center().y()), QPointF(pane.right(), pane.center().y()));
    p.setBrush(QColor(116, 72, 44));
    p.drawRect(QRectF(88, 222, 32, 66));
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(QPointF(114, 256), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 184, 160));
    QPainterPath walk;
    walk.moveTo(90, 288);
    walk.lineTo(118, 288);
    // The path widens from 28 pixels at the door sill to 66 at the picture's bottom edge.
    walk.lineTo(136, HouseHeight);
    walk.lineTo(70, HouseHeight);
    walk.closeSubpath();
    p.drawPath(walk);

    // The garden: a tree and the outdoor unit of the air conditioner.
    p.setBrush(QColor(112, 78, 48));
    // The crown, 130 to 226 high, is drawn after the trunk and hides the trunk's top above 226.
    p.drawRect(QRectF(526, 200, 14, 76));
    p.setBrush(QColor(46, 112, 58));
    p.drawEllipse(QPointF(533, 178), 38, 48);
    p.setBrush(QColor(66, 136, 70));
    p.drawEllipse(QPointF(522, 164), 20, 24);
    p.setPen(QPen(QColor(110, 114, 118), 1));
    p.setBrush(QColor(200, 204, 208));
    p.drawRect(QRectF(432, 246, 50, 42));
    // Fins at 252, 257 and so on to 282 give seven lines, each kept 4 pixels inside the unit's
    // sides.
    for (int y = 252; y < 284; y += 5)
        p.drawLine(436, y, 478, y);
}

// A soft texture: a base gradient with faint random strokes.
void drawTexture(QPainter &p, QColor top, QColor bottom, QColor stroke, quint32 seed, int strokes)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the top-left corner toward a point 30% across the bottom, mostly
    // downward with a slight slant.
    QLinearGradient base(0, 0, BackgroundWidth * 0.3, BackgroundHeight);
    base.setColorAt(0, top);
    base.setColorAt(1, bottom);
    p.fillRect(0, 0, BackgroundWidth, BackgroundHeight, base);
    // The seed fixes the strokes, but only while each stroke draws its random numbers in this
    // order: alpha 10 to 27, width 1 to 3, then position, length 20 to 99 and an angle of -15 to
    // 14 degrees.
    QRandomGenerator random(seed);
    for (int i = 0; i < strokes; ++i) {
        QColor c = stroke;
        c.setAlpha(10 + random.bounded(18));
        p.setPen(QPen(c, 1 + random.bounded(3)));
        const qreal x = random.bounded(BackgroundWidth), y = random.bounded(BackgroundHeight);
        const qreal length = 20 + random.bounded(80);
        const qreal angle = qDegreesToRadians(static_cast<qreal>(random.bounded(30)) - 15);
        p.drawLine(QPointF(x, y), QPointF(x + length * qCos(angle), y + length * qSin(angle)));
    }
}

void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, BackgroundHeight);
    sky.setColorAt(0, QColor(150, 190, 236));
    sky.setColorAt(1, QColor(222, 236, 250));
    p.fillRect(0, 0, BackgroundWidth, BackgroundHeight, sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Nine clouds of seven puffs each; a puff lies up to 45 pixels across and 12 up or down from
    // its cloud's centre, with alpha 40 to 69 and radii of 24 to 49 by 12 to 21.
    QRandomGenerator random(11);
    for (int cloud = 0; cloud < 9; ++cloud) {
        const qreal cx = random.bounded(BackgroundWidth), cy = random.bounded(BackgroundHeight);
        for (int puff = 0; puff < 7; ++puff) {
            p.setBrush(QColor(255, 255, 255, 40 + random.bounded(30)));
            p.drawEllipse(QPointF(cx + random.bounded(90) - 45, cy + random.bounded(24) - 12),
                          24 + random.bounded(26), 12 + random.bounded(10));
        }
    }
}

void drawMarble(QPainter &p)
{
    // The marble is worked out pixel by pixel into an image and then painted in one call; the
    // three sines of turbulence bend the veins.
    QImage image(BackgroundWidth, BackgroundHeight, QImage::Format_RGB32);
    for (int y = 0; y < BackgroundHeight; ++y) {
        for (int x = 0; x < BackgroundWidth; ++x) {
            const double turbulence = 3.0 * qSin(y * 0.031) + 2.0 * qSin((x + y) * 0.017) + qSin(x * 0.053);
            const double vein = qAbs(qSin(x * 0.012 + y * 0.004 + turbulence));
            // Vein lies between 0 and 1, so shade runs from 206 to 246; a vein of 0.5 gives 226
            // and the pixel (226, 224, 230).
            const int shade = 206 + static_cast<int>(40 * vein);
            image.setPixel(x, y, qRgb(qMin(shade, 255), qMin(shade - 2, 255), qMin(shade + 4, 255)));
        }
    }
    p.drawImage(0, 0, image);
}

// The program icon: a house whose front shows a thermometer. Small sizes get their own pixel-aligned
// drawing on a 16 grid, since a scaled one blurs into a smudge; larger ones draw on a 32 grid.
const QColor IconOutline(52, 46, 44), IconRoof(58, 96, 150), IconWall(246, 236, 210), IconGlass(255, 255, 255),
    IconMercury(214, 36, 30), IconChimney(150, 146, 140);

void drawSmallIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    // Antialiasing is on only for the triangles and the bulb; rectangles are filled with it off so
    // their edges fall on whole pixels.
    p.fillRect(11, 1, 2, 4, IconOutline); // chimney
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(IconOutline);
    p.drawPolygon(QPolygonF({QPointF(0, 8.5), QPointF(8, 0.5), QPointF(16, 8.5)}));
    p.setBrush(IconRoof);
    // The roof triangle sits inside the darker one drawn before it, leaving a dark border around
    // the roof.
    p.drawPolygon(QPolygonF({QPointF(2.4, 7.5), QPointF(8, 1.9), QPointF(13.6, 7.5)}));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(2, 8, 12, 8, IconOutline);
    // Inside the 12 by 8 outline, this leaves a one-pixel border at the left, right and bottom;
    // the top meets the roof.
    p.fillRect(3, 8, 10, 7, IconWall);
    // The thermometer: a tube with its column, and a round bulb low on the wall.
    p.fillRect(6, 2, 4, 10, IconOutline);
    p.fillRect(7, 3, 2, 3, IconGlass);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(IconOutline);
    // Two discs of radius 3.4 and 2.2 leave a dark ring 1.2 pixels wide around the red bulb.
    p.drawEllipse(QPointF(8, 12.6), 3.4, 3.4);
    p.setBrush(IconMercury);
    p.drawEllipse(QPointF(8, 12.6), 2.2, 2.2);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The column is drawn last so it cuts through the bulb's ring, joining the glass above to the
    // red bulb.
    p.fillRect(7, 6, 2, 6, IconMercury);
}

void drawLargeIcon(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Square caps and mitred joins keep the chimney and wall corners sharp; the roof and tube
    // switch to round ones.
    p.setPen(QPen(IconOutline, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(IconChimney);
    p.drawRect(QRectF(21, 3, 5, 9));
    p.setBrush(IconWall);
    // The wall's top at 15 lies under the roof's base at 16, so the roof drawn after it covers the
    // seam.
    p.drawRect(QRectF(5, 15, 22, 15));
    p.setPen(QPen(IconOutline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(IconRoof);
    p.drawPolygon(QPolygonF({QPointF(1.5, 16), QPointF(16, 2), QPointF(30.5, 16)}));
    p.setBrush(IconGlass);
    p.drawRoundedRect(QRectF(13, 5, 6, 19), 3, 3);
    p.drawEllipse(QPointF(16, 25), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(IconMercury);
    // The red column runs from 11 down to the bulb's centre at 25 and joins the red disc, both
    // inside the glass drawn above.
    p.drawRect(QRectF(15, 11, 2, 14));
    p.drawEllipse(QPointF(16, 25), 3, 3);
}

bool saveIcon(const QString &folder, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Of the sizes main asks for, only 16 uses the 16 grid at scale 1; 48 draws the 32 grid at
        // 1.5 and 256 at 8.
        if (size < 32) {
            painter.scale(size / 16.0, size / 16.0);
            drawSmallIcon(painter);
        } else {
            painter.scale(size / 32.0, size / 32.0);
            drawLargeIcon(painter);
        }
    }
    // A size of 48 is written as hestwick-48.png.
    const QString path = QDir(folder).filePath(QStringLiteral("hestwick-%1.png").arg(size));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "MakePictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool save(const QString &folder, const QString &name, int width, int height,
          const std::function<void(QPainter &)> &draw)
{
    // RGB32 has no alpha, so whatever the drawing leaves uncovered stays white.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        draw(painter);
    }
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "MakePictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakePictures <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result of mkpath goes unchecked; a folder that cannot be made shows up as the write
    // errors of save.
    QDir().mkpath(folder);
    const int w = BackgroundWidth, h = BackgroundHeight;
    // Each call sits before "&& ok", so every picture is still drawn after one fails; main then
    // returns 1.
    bool ok = save(folder, QStringLiteral("House1.bmp"), HouseWidth, HouseHeight, drawHouse);
    ok = save(folder, QStringLiteral("Bkgsky.bmp"), w, h, drawSky) && ok;
    ok = save(folder, QStringLiteral("Bkgcarml.bmp"), w, h, [](QPainter &p) {
        drawTexture(p, QColor(214, 170, 118), QColor(176, 122, 74), QColor(120, 72, 36), 23, 900);
    }) && ok;
    ok = save(folder, QStringLiteral("Bkgmarbl.bmp"), w, h, drawMarble) && ok;
    ok = save(folder, QStringLiteral("Bkgyello.bmp"), w, h, [](QPainter &p) {
        drawTexture(p, QColor(252, 242, 190), QColor(240, 222, 150), QColor(190, 160, 80), 37, 700);
    }) && ok;
    ok = save(folder, QStringLiteral("Bkgpurpl.bmp"), w, h, [](QPainter &p) {
        drawTexture(p, QColor(196, 176, 226), QColor(146, 118, 190), QColor(90, 60, 140), 41, 700);
    }) && ok;
    for (const int size : {16, 32, 48, 64, 128, 256})
        ok = saveIcon(folder, size) && ok;
    return ok ? 0 : 1;
}
