// Opening a web address or a file with what the desktop offers for it.
#pragma once

#include <QUrl>

namespace tarnelo::app {

// The desktop's handler first (xdg-open and the like); for a local file where none answers, a
// program installed for its kind (a spreadsheet program for .xlsx). False when nothing opens it.
bool OpenWithDesktop(const QUrl& url);

}  // namespace tarnelo::app
