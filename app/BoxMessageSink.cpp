// The program's message sink: beep first when asked, then a modal box with one OK button.
#include "app/BoxMessageSink.h"

#include <QApplication>
#include <QMessageBox>

#include "calc/SafeText.h"

namespace tarnelo::app {

void BoxMessageSink::show(const calc::Message& message) {
    if (message.beep) QApplication::beep();
    QMessageBox box(
        message.kind == calc::MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
        QStringLiteral("Tarnelo"),
        // Control characters of a typed or read text shown escaped, never acting.
        QString::fromStdString(ShownText(message.text, true)), QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace tarnelo::app
