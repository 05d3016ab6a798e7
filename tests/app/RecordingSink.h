// A message sink for the tests: records every message instead of opening a modal box.
#pragma once

#include <vector>

#include "app/MessageSink.h"

namespace tarnelo::app {

class RecordingSink : public MessageSink {
public:
    void show(const calc::Message& message) override { messages.push_back(message); }
    std::vector<calc::Message> messages;
};

}  // namespace tarnelo::app
