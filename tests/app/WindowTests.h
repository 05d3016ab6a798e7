// The window tests are one program: each QtTest class registers itself under its name, and
// test_window runs the class named first on its command line (the rest goes to QtTest). One
// program links the application and Qt's test library once instead of once a class.
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <string>

namespace tarnelo::app::test {

using MakeTest = std::unique_ptr<QObject> (*)();

// The registered classes by name.
std::map<std::string, MakeTest>& Registered();

// Registers a class; returns true so that it can initialise a static.
bool Register(const char* name, MakeTest make);

}  // namespace tarnelo::app::test

// In place of QTEST_MAIN(Class).
#define TARNELO_WINDOW_TEST(Class)                                                             \
    [[maybe_unused]] static const bool registered##Class = ::tarnelo::app::test::Register(     \
        #Class, []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); })
