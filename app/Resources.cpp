// The pictures and the icon compiled into the program.
#include "app/Resources.h"

#include <QtCore/qglobal.h>

// Outside any namespace, as the resource compiler's initialiser requires.
static void InitTarneloResources() {
    Q_INIT_RESOURCE(tarnelo);
}

namespace tarnelo::app {

void InitResources() {
    InitTarneloResources();
}

}  // namespace tarnelo::app
