// Qt's own texts in the user's language.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarnelo::app {

QString InstallQtTranslations(const QLocale& locale) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "qt" is the catalogue that loads the modules' own (qtbase, …).
    bool loaded = translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder);
    if (!loaded) {
        loaded = translator->load(QLocale(QLocale::Ukrainian, QLocale::Ukraine),
                                  QStringLiteral("qt"), QStringLiteral("_"), folder);
    }
    if (!loaded) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return translator->language();
}

}  // namespace tarnelo::app
