// Qt's own texts (standard buttons, file and print dialogs) in the user's language.
#pragma once

#include <QLocale>
#include <QString>

namespace tarnelo::app {

// Installs Qt's translations for the locale's languages, in their order of preference; when
// none of them is installed, the Ukrainian ones, the program's own language. Returns the
// language loaded ("uk", "de", …), empty when no translation could be found at all.
QString InstallQtTranslations(const QLocale& locale = QLocale::system());

}  // namespace tarnelo::app
