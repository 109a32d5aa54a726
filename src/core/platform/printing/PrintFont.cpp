/*
 * Maps report font names to drawing families and measures text in twips from design metrics. A
 * face is loaded and cached once for each family, bold and italic, at one pixel per font unit.
 * Advances and ascent therefore come out in font units, and a single scale (size in twips over
 * units per em) converts them.
 */
#include "platform/printing/PrintFont.h"

#include <QHash>
#include <QRawFont>
#include <cmath>

namespace hk {

namespace {

constexpr double TwipsPerPoint = 20.0;

QFont familyFont(const PrintFont &font, int pixelSize)
{
    QFont qfont(printFamily(font.name));
    qfont.setPixelSize(pixelSize);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    // Kerning and hinting are off, so drawn widths follow the design advances that the measures
    // use.
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setStyleStrategy(QFont::PreferOutline);
    return qfont;
}

// The face at one pixel per font unit, so advances and vertical metrics read in font units.
struct DesignFace {
    QRawFont raw;
    double unitsPerEm = 2048;
};

const DesignFace &designFace(const PrintFont &font)
{
    // Size and underline are not part of the key; the size enters only through scale().
    static QHash<QString, DesignFace> faces;
    const QString key = printFamily(font.name) + QLatin1Char('/') + QString::number(int(font.bold)) +
                        QString::number(int(font.italic));
    auto found = faces.find(key);
    if (found != faces.end())
        return *found;
    DesignFace face;
    // The face is loaded at 2048 pixels, then set to its own units per em. An invalid face keeps
    // 2048, and printTextWidth gives zero for it.
    face.raw = QRawFont::fromFont(familyFont(font, 2048));
    if (face.raw.isValid()) {
        face.unitsPerEm = face.raw.unitsPerEm();
        face.raw.setPixelSize(face.unitsPerEm);
    }
    return *faces.insert(key, face);
}

double scale(const PrintFont &font, const DesignFace &face)
{
    // For example, 10 points at 2048 units per em gives 200 / 2048 twips per font unit.
    return font.size * TwipsPerPoint / face.unitsPerEm;
}

} // namespace

QString printFamily(const QString &fontName)
{
    const QString name = fontName.trimmed().toLower();
    if (name == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (name == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    if (name == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    return fontName;
}

double printTextWidth(const PrintFont &font, const QString &text)
{
    if (text.isEmpty())
        return 0;
    const DesignFace &face = designFace(font);
    if (!face.raw.isValid())
        return 0;
    const QList<quint32> glyphs = face.raw.glyphIndexesForString(text);
    const QList<QPointF> advances = face.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    double units = 0;
    for (const QPointF &advance : advances)
        units += advance.x();
    return units * scale(font, face);
}

double printLineHeight(const PrintFont &font)
{
    const DesignFace &face = designFace(font);
    return (face.raw.ascent() + face.raw.descent() + face.raw.leading()) * scale(font, face);
}

double printAscent(const PrintFont &font)
{
    const DesignFace &face = designFace(font);
    return face.raw.ascent() * scale(font, face);
}

QFont printQFont(const PrintFont &font)
{
    // The pixel size is the size in twips, at least 1, because the painter's unit is a twip: 10
    // points gives 200.
    return familyFont(font, std::max(1, int(std::lround(font.size * TwipsPerPoint))));
}

} // namespace hk
