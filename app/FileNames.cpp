// The file name a text proposes.
#include "app/FileNames.h"

namespace tarnelo::app {

QString FileNameOf(QString text) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : text) {
        if (forbidden.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
    }
    text = text.simplified();
    while (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.trimmed();
}

}  // namespace tarnelo::app
