// SPDX-License-Identifier: MIT
#include "window/qt/qt_spanish.h"

#include <QCoreApplication>

namespace cordalia {

std::unique_ptr<QTranslator> InstallQtSpanish(QCoreApplication& application, const QString& directory) {
    // qtbase holds every word of Qt that the window can show.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_es"), directory)) return nullptr;
    application.installTranslator(translator.get());
    return translator;
}

}  // namespace cordalia
