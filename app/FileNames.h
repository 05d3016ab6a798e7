// The file name a text proposes (a designation, a tab's caption, a document's parts).
#pragma once

#include <QString>

namespace tarnelo::app {

// The characters no file system takes and the control characters become "_"; spaces close up
// and a closing full stop goes ("ВЕЛКО.ДМ." gives no doubled dot before the extension).
QString FileNameOf(QString text);

}  // namespace tarnelo::app
