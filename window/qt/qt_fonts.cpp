// SPDX-License-Identifier: MIT
#include "window/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include "window/font_rule.h"
#include "window/units.h"

namespace cordalia {

// Makes Qt fonts from the shared font rule's faces and measures captions in them, all in
// device-independent pixels. FontAt turns a face and a size into a font, and the two fit tests
// measure with the font they are given. Nothing is kept between calls.
std::vector<std::string> QtCandidateFaces() {
    // families() lists real faces only; QFont would silently substitute an
    // alias and a caption drawn in the substitute may no longer fit.
    const QStringList present = QFontDatabase::families();
    return CandidateFaces(
        [&](std::string_view face) {
            return present.contains(QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())),
                                    Qt::CaseInsensitive);
        },
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString());
}

QFont FontAt(const std::string& face, double points, bool bold) {
    QFont font(QString::fromStdString(face));
    font.setStyleHint(QFont::SansSerif);
    // A whole number of pixels results, so sizes can shift a little: 9 points is 9 * 96 / 72 = 12
    // pixels, while 10 points is 13.33 and becomes 13.
    font.setPixelSize(PixelsOfPoints(points));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

bool WrapsInside(const QFont& font, const QString& caption, QSize box) {
    // The box's width decides where lines break, but the result may still exceed the box: a single
    // word too long for a line makes it wider, and too many lines make it taller. So both sides
    // are compared.
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box),
                                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    return bounds.width() <= box.width() && bounds.height() <= box.height();
}

bool FitsOnOneLine(const QFont& font, const QString& caption, QSize space) {
    const QFontMetrics metrics(font);
    // The height is the font's own, whatever letters the caption has.
    return metrics.horizontalAdvance(caption) <= space.width() && metrics.height() <= space.height();
}

}  // namespace cordalia
