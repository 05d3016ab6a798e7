// The desktop program's documents: the drawing and closing it, the report and the note
// written where the user says, the texts of Qt's own buttons.
#include "tests/app/MainWindowFixture.h"

void MainWindowTest::exitAndAboutAreSignalledToTheProgram() {
    QSignalSpy about(&w(), &MainWindow::aboutRequested);
    QSignalSpy closed(&w(), &MainWindow::closed);
    Trigger(w(), "N5");
    QCOMPARE(about.count(), 1);
    Trigger(w(), "N6");
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w().isVisible());
}

void MainWindowTest::drawingRestoresTheCursorAndSwitchesTheCloseCommandOnWhenItSucceeds() {
    Click(w(), "Button4");
    Click(w(), "Button6");
    Click(w(), "Button5");
    Click(w(), "Button1");
    sink_.messages.clear();

    drawingApp_.failingCall = "AddDocument";
    Trigger(w(), "N9");
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(sink_.messages[0].kind, MessageKind::Error);
    QVERIFY(!IsOn(w(), "Button3") && !IsOn(w(), "N10"));

    drawingApp_.failingCall.reset();
    Click(w(), "Button2");
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(drawingApp_.sentTexts.size(), size_t{1});
    QVERIFY(drawingApp_.calls.back() == "SendCommand");
    QVERIFY(IsOn(w(), "Button3") && IsOn(w(), "N10"));

    // The worm's sheet: a second document, from the worm's template beside the wheel's.
    Click(w(), "Button7");
    QCOMPARE(drawingApp_.sentTexts.size(), size_t{2});
    QVERIFY(std::find(drawingApp_.calls.begin(), drawingApp_.calls.end(),
                      "AddDocument(/sheets/tarnelo-worm.dxf)") != drawingApp_.calls.end());
    QVERIFY(drawingApp_.lastText().find("Черв'як") != std::string::npos);
    // A shaft size is read whole as its entry is left: a text that is no size above zero
    // is refused with one box, and the entry shows the size it had.
    TypeAndLeave(w(), "Edit40", "28");
    for (const char* bad : {"двадцять", "0", "28 мм"}) {
        sink_.messages.clear();
        TypeAndLeave(w(), "Edit40", bad);
        QCOMPARE(sink_.messages.size(), size_t{1});
        QCOMPARE(sink_.messages[0].kind, MessageKind::Error);
        QCOMPARE(Control<QLineEdit>(w(), "Edit40")->text(), QString("28"));
    }
    sink_.messages.clear();
    Click(w(), "Button7");
    QCOMPARE(drawingApp_.sentTexts.size(), size_t{3});
    QVERIFY(sink_.messages.empty());

    Trigger(w(), "N10");
    QCOMPARE(drawingApp_.calls.back(), "Quit");
}

// Every way out of the drawings asks first; keeping them stops it.
void MainWindowTest::closingAsksAboutUnsavedDrawingsFirst() {
    keepDrawings_ = true;
    QSignalSpy closed(&w(), &MainWindow::closed);
    Trigger(w(), "N6");
    QVERIFY(!w().close());
    QCOMPARE(asked_, 2);
    QCOMPARE(closed.count(), 0);
    QVERIFY(w().isVisible());
    drawingApp_.calls.clear();
    w().setEnabled("N10", true);  // as after a drawing
    Trigger(w(), "N10");
    QCOMPARE(asked_, 3);
    QVERIFY(drawingApp_.calls.empty());  // the drawing application was not told to quit
    keepDrawings_ = false;
    Trigger(w(), "N10");
    QCOMPARE(drawingApp_.calls.back(), "Quit");
    Trigger(w(), "N6");
    QCOMPARE(closed.count(), 1);
}

// Nothing opens the report: it is written all the same, the message says where, and asked
// to open it, the window says that no program does.
void MainWindowTest::reportNobodyOpensIsNamedWithItsFolder() {
    Click(w(), "Button4");
    Click(w(), "Button6");
    Click(w(), "Button5");
    sink_.messages.clear();
    openSucceeds_ = false;
    Trigger(w(), "N4");
    QCOMPARE(opened_.size(), size_t{1});
    const QFileInfo file(opened_.at(0).toLocalFile());
    QVERIFY(file.exists());
    QCOMPARE(offered_.size(), 1);
    QVERIFY2(offered_[0].contains(file.fileName()) && offered_[0].contains(file.absolutePath()),
             qPrintable(offered_[0]));
    QCOMPARE(sink_.messages.size(), size_t{1});
    QVERIFY(QString::fromStdString(sink_.messages[0].text).contains(QStringLiteral("не знайдено програми")));
}

// Qt's own buttons speak the user's language; Ukrainian where it has none.
void MainWindowTest::qtTextsFollowTheLocaleFallingBackToUkrainian() {
    QCOMPARE(tarnelo::app::InstallQtTranslations(QLocale(QLocale::C)), "uk");
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), "Скасувати");
    QCOMPARE(tarnelo::app::InstallQtTranslations(QLocale(QLocale::German)), "de");
}

// The report goes where the user says: the name proposed from the designation, the folder
// of the last document remembered; a cancel writes nothing.
void MainWindowTest::reportIsSavedWhereTheUserSaysAndOpened() {
    Click(w(), "Button4");
    Click(w(), "Button6");
    Click(w(), "Button5");
    sink_.messages.clear();
    choice_ = QString();  // take the proposal
    Trigger(w(), "N4");
    QCOMPARE(proposed_.size(), 1);
    QCOMPARE(proposed_[0], QDir(documents_.path()).filePath(QStringLiteral("ВЕЛКО.ДМ. розрахунок.xlsx")));
    QCOMPARE(opened_.size(), size_t{1});
    QCOMPARE(opened_[0].toLocalFile(), proposed_[0]);
    QVERIFY(QFile::exists(proposed_[0]));
    // Elsewhere, then the next proposal is in that folder.
    QDir(documents_.path()).mkdir(QStringLiteral("звіти"));
    choice_ = documents_.filePath(QStringLiteral("звіти/мій звіт"));
    Trigger(w(), "N4");
    QVERIFY(QFile::exists(choice_ + ".xlsx"));
    choice_ = QStringLiteral("");  // cancelled
    Trigger(w(), "N4");
    QCOMPARE(QFileInfo(proposed_.last()).absolutePath(), documents_.filePath(QStringLiteral("звіти")));
    QCOMPARE(opened_.size(), size_t{2});
    QVERIFY(sink_.messages.empty());
}

// The note follows the report's command: off until a verification, off again after a reset;
// it writes the PDF and the ODT side by side where the user says, and opens the PDF.
void MainWindowTest::noteIsOnWithTheReportAndWritesBothFilesBesideEachOther() {
    QVERIFY(!IsOn(w(), "N11"));
    Click(w(), "Button4");
    Click(w(), "Button6");
    QVERIFY(!IsOn(w(), "N11"));
    Click(w(), "Button5");
    QVERIFY(IsOn(w(), "N11"));
    sink_.messages.clear();
    choice_ = documents_.filePath(QStringLiteral("записка.pdf"));
    Trigger(w(), "N11");
    QCOMPARE(sink_.messages.size(), size_t{0});
    QVERIFY(proposed_.last().endsWith(QStringLiteral("ВЕЛКО.ДМ. пояснювальна записка.pdf")));
    QCOMPARE(opened_.size(), size_t{1});
    QCOMPARE(opened_[0].toLocalFile(), choice_);
    QFile file(choice_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(QFile::exists(documents_.filePath(QStringLiteral("записка.odt"))));
    Trigger(w(), "N3");
    QVERIFY(!IsOn(w(), "N11"));
}
