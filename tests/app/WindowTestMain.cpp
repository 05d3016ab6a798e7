// test_window CLASS [QtTest arguments]: runs one registered window test class as QTEST_MAIN
// would (a QApplication at 96 dpi, then QTest::qExec).
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <vector>

#include "tests/app/WindowTests.h"

namespace tarnelo::app::test {

std::map<std::string, MakeTest>& Registered() {
    static std::map<std::string, MakeTest> classes;
    return classes;
}

bool Register(const char* name, MakeTest make) {
    Registered().emplace(name, make);
    return true;
}

}  // namespace tarnelo::app::test

int main(int argc, char* argv[]) {
    using tarnelo::app::test::Registered;
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    const auto found = argc > 1 ? Registered().find(argv[1]) : Registered().end();
    if (found == Registered().end()) {
        std::fprintf(stderr, "usage: %s CLASS [QtTest arguments]; classes:", argv[0]);
        for (const auto& [name, make] : Registered()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const auto test = found->second();
    // QtTest sees the program's name followed by its own arguments.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    return QTest::qExec(test.get(), static_cast<int>(arguments.size()), arguments.data());
}
