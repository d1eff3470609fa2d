// SPDX-License-Identifier: MIT
#include "tests/window/qt/support/colour_schemes.h"

#include <QApplication>
#include <QStyleFactory>

namespace cordalia::testing {

// Builds a dark palette and gives the application either that or a default-constructed one. The
// scheme is global state: it reaches every widget of the process and stays until the next call.
// Event processing at the end of a switch lets existing windows take the change before the caller
// goes on.
QPalette DarkFusionPalette() {
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(255, 255, 255);
    const QColor muted(127, 127, 127);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 0, 0));
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(35, 35, 35));
    palette.setColor(QPalette::Shadow, QColor(20, 20, 20));
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    // Setting a role without a group fills the active, inactive and disabled groups at once. The
    // greys must therefore follow the whites above, which would otherwise overwrite them.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, muted);
    }
    return palette;
}

// Any name other than "dark" takes the default branch. That branch resets the palette alone, so a
// Fusion style set by an earlier "dark" call stays in place.
void UseScheme(const QString& name) {
    if (name == QLatin1String("dark")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkFusionPalette());
    } else {
        // Nothing of its own: the style's and the platform's palette again.
        QApplication::setPalette(QPalette());
    }
    // Windows hear of the new palette through the event loop.
    QCoreApplication::processEvents();
}

}  // namespace cordalia::testing
