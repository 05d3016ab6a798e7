// The program's message sink: beep first when asked, then a modal box with one OK button.
#include "app/BoxMessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace tarnelo::app {

void BoxMessageSink::show(const calc::Message& message) {
    if (message.beep) QApplication::beep();
    QMessageBox box(
        message.kind == calc::MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
        QStringLiteral("Tarnelo"), QString::fromStdString(message.text), QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace tarnelo::app
