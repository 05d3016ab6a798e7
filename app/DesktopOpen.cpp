// Opening a web address or a file with what the desktop offers for it.
#include "app/DesktopOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <array>

namespace tarnelo::app {

namespace {

struct Opener {
    const char* program;
    std::array<const char*, 2> before;  // arguments before the file, empty ones left out
};

// The desktop's own openers, then the spreadsheet programs, each tried when it is installed.
constexpr Opener kFileOpeners[] = {
    {"xdg-open", {}},        {"gio", {"open"}}, {"kde-open", {}}, {"libreoffice", {"--calc"}},
    {"soffice", {"--calc"}}, {"localc", {}},    {"gnumeric", {}},
};

bool StartOpener(const Opener& opener, const QString& file) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(opener.program));
    if (program.isEmpty()) return false;
    QStringList arguments;
    for (const char* a : opener.before) {
        if (a && *a) arguments << QString::fromLatin1(a);
    }
    arguments << file;
    return QProcess::startDetached(program, arguments);
}

}  // namespace

bool OpenWithDesktop(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) return true;
    if (!url.isLocalFile()) return false;
    const QString file = url.toLocalFile();
    const bool spreadsheet =
        QFileInfo(file).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0;
    for (const Opener& opener : kFileOpeners) {
        const bool desktopOwn = std::string_view(opener.program) == "xdg-open" ||
                                std::string_view(opener.program) == "gio" ||
                                std::string_view(opener.program) == "kde-open";
        if (!desktopOwn && !spreadsheet) continue;
        if (StartOpener(opener, file)) return true;
    }
    return false;
}

}  // namespace tarnelo::app
