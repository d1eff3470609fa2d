// SPDX-License-Identifier: MIT
#include "window/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRect>

#include <cmath>

namespace cordalia {
namespace {

// "MS Sans Serif", its TrueType successor, then faces with the same widths
// as the usual Windows interface faces, then the narrow ones that fit long
// captions into the boxes drawn for the bitmap original.
const char* const kPreferredFaces[] = {
    "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",        "Arial",        "Arimo",
    "Helvetica",     "Nimbus Sans",          "Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow",
};

constexpr double kPointsPerInch = 72.0;
constexpr double kDesignDotsPerInch = 96.0;

}  // namespace

QStringList CandidateFaces() {
    // families() lists real faces only; QFont would silently substitute an
    // alias and a caption drawn in the substitute may no longer fit.
    const QStringList present = QFontDatabase::families();
    QStringList faces;
    for (const char* face : kPreferredFaces) {
        if (present.contains(QString::fromLatin1(face), Qt::CaseInsensitive)) faces << face;
    }
    if (faces.isEmpty()) faces << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return faces;
}

QFont FontAt(const QString& face, double points, bool bold) {
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points * kDesignDotsPerInch / kPointsPerInch)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QString FirstFittingFace(const std::function<bool(const QString& face)>& fits) {
    const QStringList faces = CandidateFaces();
    for (const QString& face : faces) {
        if (fits(face)) return face;
    }
    return faces.last();
}

bool WrapsInside(const QFont& font, const QString& caption, QSize box) {
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box),
                                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    return bounds.width() <= box.width() && bounds.height() <= box.height();
}

bool FitsOnOneLine(const QFont& font, const QString& caption, QSize space) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) <= space.width() && metrics.height() <= space.height();
}

}  // namespace cordalia
