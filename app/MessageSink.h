// Where the window's messages go: a modal box in the program, a recorder in the tests.
#pragma once

#include "calc/UiPort.h"

namespace tarnelo::app {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows one message and returns when the user has closed it.
    virtual void show(const calc::Message& message) = 0;
};

}  // namespace tarnelo::app
