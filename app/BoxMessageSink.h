// The program's message sink: a modal box titled "Tarnelo" with one OK button.
#pragma once

#include "app/MessageSink.h"

class QWidget;

namespace tarnelo::app {

class BoxMessageSink : public MessageSink {
public:
    explicit BoxMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const calc::Message& message) override;

private:
    QWidget* parent_;
};

}  // namespace tarnelo::app
