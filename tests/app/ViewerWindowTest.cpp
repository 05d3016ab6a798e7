// The drawing viewer as a person uses it: closing with unsaved drawings, saving where and as
// what, the keys, printing, and where it opens on a small screen.
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "app/DrawingViewer.h"
#include "cad/BuiltInDrawingApp.h"
#include "tests/app/WindowTests.h"

using tarnelo::app::DrawingViewer;
using Answer = DrawingViewer::SaveAnswer;

namespace {

// Exercises the viewer on a real built-in drawing application, with the dialogs replaced. For each
// test init() joins the two and sets callbacks that note what the user would be asked and reply
// from answers_ and pathToGive_; a test fills these, acts by method or key, and checks the notes,
// the files and the viewer's state. Draw() fills each new drawing by sending this text as typed
// commands: a line through four corners and back to the first, where \r is Enter and the empty one
// at the end finishes the command.
const char* kSquare = "_.line\r100,100\r200,100\r200,200\r100,200\r100,100\r\r";

}  // namespace

class ViewerWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<tarnelo::cad::BuiltInDrawingApp> app_;
    // Declared after app_, to which it is attached, so it is destroyed first; cleanup() keeps the
    // same order.
    std::unique_ptr<DrawingViewer> viewer_;
    QTemporaryDir dir_;
    // What the user was asked and answers.
    QStringList askedToSave_;
    // Used up from the front, one for each question. With {Discard, Cancel} the first question
    // gets Discard and the second Cancel; once the list is empty the answer is Cancel.
    std::vector<Answer> answers_;
    QStringList askedFolders_, askedNames_;
    // Empty stands for a file dialog that the user cancels.
    QString pathToGive_;
    QStringList errors_;
    // init() does not set this back, so a value given by one test stays for those that run after
    // it.
    QString designation_ = QStringLiteral("ТМ.01.02.000");

    DrawingViewer& v() { return *viewer_; }

    // Adds new drawings with something drawn in each, so that they count as unsaved; the last one
    // added is the current one.
    void Draw(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app_->AddDocument(tarnelo::drawing::Sheet::WormWheel, "");
            app_->SendCommand(kSquare);
        }
    }

private slots:
    void initTestCase() {
        // Keeps anything stored under the standard paths or the organisation's name apart from the
        // user's own.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("TarneloTest"));
    }

    void init() {
        askedToSave_.clear();
        answers_.clear();
        askedFolders_.clear();
        askedNames_.clear();
        errors_.clear();
        pathToGive_.clear();
        app_ = std::make_unique<tarnelo::cad::BuiltInDrawingApp>();
        viewer_ = std::make_unique<DrawingViewer>();
        // The viewer is attached before Connect() and SetVisible(), so it is already there when
        // the application is told to show itself.
        v().Attach(*app_);
        v().askToSave = [this](const QString& drawing) {
            askedToSave_ << drawing;
            const Answer a = answers_.empty() ? Answer::Cancel : answers_.front();
            if (!answers_.empty()) answers_.erase(answers_.begin());
            return a;
        };
        v().askSavePath = [this](const QString& folder, const QString& name) {
            askedFolders_ << folder;
            askedNames_ << name;
            return pathToGive_;
        };
        v().showError = [this](const QString& message) { errors_ << message; };
        v().designation = [this] { return designation_; };
        app_->Connect();
        app_->SetVisible(true);
    }

    void cleanup() {
        viewer_.reset();
        app_.reset();
    }

    // Each unsaved drawing is asked about; "Скасувати" keeps everything open.
    void closingAsksForEveryUnsavedDrawing() {
        Draw(3);
        // Saves the current drawing, the last of the three, at index 2. The questions below are
        // therefore only two.
        v().SaveCurrent(dir_.filePath(QStringLiteral("third.dxf")).toStdString());  // tab 3
        QVERIFY(v().IsSaved(2));

        // The first drawing is given up and the second cancels the closing. All three must still
        // be there: a drawing is not dropped until the whole closing is agreed.
        answers_ = {Answer::Discard, Answer::Cancel};
        QVERIFY(!v().close());
        QCOMPARE(askedToSave_, (QStringList{"Креслення 1", "Креслення 2"}));
        QVERIFY(v().isVisible());
        QCOMPARE(v().DocumentCount(), 3);

        // "Зберегти" asks for the file, saves, and goes on to the next.
        askedToSave_.clear();
        pathToGive_ = dir_.filePath(QStringLiteral("one.svg"));
        answers_ = {Answer::Save, Answer::Discard};
        QVERIFY(v().close());
        // Both are asked about again, so the earlier "discard" was not remembered.
        QCOMPARE(askedToSave_.size(), 2);
        QVERIFY(QFile::exists(pathToGive_));
        QCOMPARE(v().DocumentCount(), 0);
        QVERIFY(!v().isVisible());
    }

    // A save that does not happen keeps the drawing open.
    void saveCancelledOrFailedKeepsTheDrawing() {
        Draw();
        answers_ = {Answer::Save};
        pathToGive_.clear();  // the user cancels the file dialog
        QVERIFY(!v().ConfirmClose());
        answers_ = {Answer::Save};
        // The folder does not exist, so this time the save itself fails and not the dialog.
        pathToGive_ = dir_.filePath(QStringLiteral("no-such-folder/sheet.pdf"));
        QVERIFY(!v().ConfirmClose());
        // One error after two attempts: cancelling the dialog reports nothing, only the failed
        // save does.
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(pathToGive_), qPrintable(errors_[0]));
        // The message must name the file the user chose and not a temporary one.
        QVERIFY2(!errors_[0].contains(QStringLiteral(".tmp")), qPrintable(errors_[0]));
        QVERIFY(errors_[0].contains(QStringLiteral("теки немає")) ||
                errors_[0].contains(QStringLiteral("тек")));
        QVERIFY(!v().IsSaved(0));
    }

    // The dialog proposes the designation and starts in the folder saved to last.
    void saveDialogProposesTheDesignationAndRemembersTheFolder() {
        // Characters that do not suit a file name: the slash and the colon become underscores and
        // the final dot goes, which gives "ТМ 01_02_000.dxf" below.
        designation_ = QStringLiteral("ТМ 01/02:000.");
        Draw();
        v().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v()));
        pathToGive_ = dir_.filePath(QStringLiteral("sub/x.dxf"));
        // The folder has to be made here, since saving into a missing one fails.
        QDir(dir_.path()).mkpath(QStringLiteral("sub"));
        QTest::keyClick(&v(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(askedNames_, QStringList{"ТМ 01_02_000.dxf"});
        QVERIFY(QFile::exists(pathToGive_));
        QVERIFY(v().IsSaved(0));
        Draw();
        pathToGive_ = dir_.filePath(QStringLiteral("y.dxf"));
        QTest::keyClick(&v(), Qt::Key_S, Qt::ControlModifier);  // not saved yet: asks
        QCOMPARE(askedFolders_.size(), 2);
        QCOMPARE(askedFolders_[1], dir_.filePath(QStringLiteral("sub")));
        // Ctrl+S again writes to the same file without asking.
        QFile::remove(pathToGive_);
        QTest::keyClick(&v(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(askedFolders_.size(), 2);
        QVERIFY(QFile::exists(pathToGive_));
    }

    void keysZoomAndFit() {
        Draw();
        // Done before the scale is read, because the fitted scale depends on the size of the
        // window.
        v().resize(900, 600);
        v().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v()));
        const double fitted = v().CurrentScale();
        QVERIFY(fitted > 0);
        QTest::keyClick(&v(), Qt::Key_Plus);
        // One step is a factor of 1.25. From a fitted scale of 1 the keys give 1.25, then 1, then
        // 0.8, and 0 returns to 1.
        QCOMPARE(v().CurrentScale(), fitted * 1.25);
        QTest::keyClick(&v(), Qt::Key_Minus);
        QTest::keyClick(&v(), Qt::Key_Minus);
        QCOMPARE(v().CurrentScale(), fitted / 1.25);
        QTest::keyClick(&v(), Qt::Key_0);
        QCOMPARE(v().CurrentScale(), fitted);
    }

    // A2 paper takes the sheet in its own size; smaller paper gets it fitted, and says so.
    void printsTheSheetWholeAndStatesTheScale() {
        Draw();
        struct Case {
            QPageSize::PageSizeId paper;
            QString says;
        };
        for (const Case& c : {Case{QPageSize::A2, "натуральну величину (1:1)"},
                              Case{QPageSize::A4, "під папір A4"}}) {
            QPrinter printer(QPrinter::HighResolution);
            // Printing to a PDF file needs no printer.
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString file = dir_.filePath(QStringLiteral("print.pdf"));
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(c.paper));
            // The sheet is 594 by 420, wider than high, so A2 holds it in full size only when
            // turned on its side.
            printer.setPageOrientation(QPageLayout::Landscape);
            const QString statement = v().PrintCurrent(printer);
            QVERIFY2(statement.contains(c.says), qPrintable(statement));
            // Both papers write to the same file, so its size is checked within the loop, before
            // the next case replaces it.
            QVERIFY(QFileInfo(file).size() > 1000);
        }
    }

    // On a screen 800 pixels high at 150 %, the whole window with its frame is on the screen
    // and the whole sheet in its view.
    void opensWithinTheScreenAndFitsTheSheet() {
        Draw();
        QApplication::processEvents();
        const QRect area = v().screen()->availableGeometry();
        // geometry() leaves out the frame, so the height with the frame is checked separately
        // below.
        QVERIFY2(area.contains(v().geometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                               .arg(v().width())
                                                               .arg(v().height())
                                                               .arg(area.width())
                                                               .arg(area.height())));
        QVERIFY(v().frameGeometry().height() <= area.height());
        auto* canvas = v().findChild<QWidget*>(QStringLiteral("canvas"));
        QVERIFY(canvas->isVisible());
        const double scale = v().CurrentScale();
        QVERIFY(594 * scale <= canvas->width() && 420 * scale <= canvas->height());
        // The sheet must also fill the view to within 40 pixels in at least one direction. In a
        // view of 800 by 500, a scale of 1.15 gives 683 by 483 and passes by its height; a scale
        // of 1 gives 594 by 420 and fails.
        QVERIFY(594 * scale >= canvas->width() - 40 || 420 * scale >= canvas->height() - 40);
        // The canvas knows its place only within its parent, so it is turned into screen
        // coordinates before it is compared with the screen's area.
        const QRect shown(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
        QVERIFY(area.contains(shown));
    }
};

TARNELO_WINDOW_TEST(ViewerWindowTest);
#include "ViewerWindowTest.moc"
