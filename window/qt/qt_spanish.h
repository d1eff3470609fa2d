// SPDX-License-Identifier: MIT
#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

class QCoreApplication;

namespace cordalia {

// Qt's own words (a message box's buttons, a field's context menu) in
// Spanish whatever the user's locale, to match the window. Installed on
// `application` while the returned translator lives; null, and Qt's own
// English kept, when `directory` holds no Spanish translation of Qt.
std::unique_ptr<QTranslator> InstallQtSpanish(
    QCoreApplication& application, const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace cordalia
