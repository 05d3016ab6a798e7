// The main window: five tabs, the menu, the link panel and the chain of commands. It implements
// the form interface of the calculation and only wires: every formula and message is in calc.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/MessageSink.h"
#include "calc/DesignFile.h"
#include "calc/DesignState.h"
#include "calc/SourceDate.h"
#include "calc/UiPort.h"
#include "calc/VariantSearch.h"
#include "calc/Wiring.h"
#include "calc/WormShaft.h"
#include "drawing/DrawingApp.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QSettings;
class QTabWidget;

namespace tarnelo::app {

class ChecksTable;
class DesignDocument;
class FieldGuard;
class VariantsWindow;

// What the window needs from the desktop; tests pass recorders.
struct WindowServices {
    MessageSink* messages = nullptr;
    // Opens an address in the desktop's browser or a file in its program; false on failure.
    std::function<bool(const QUrl&)> openUrl;
    // Where the calculation report is written.
    std::filesystem::path documentsFolder;
    // The creation date the report and the note carry (read once, at the program's start).
    calc::CreationDate creationDate;
    // The drawing application and a user's own sheet templates (none: the built-in sheets).
    drawing::DrawingApp* drawingApp = nullptr;
    drawing::SheetTemplates templates;
    // Asks about the drawings not yet saved before they are closed; false when the user keeps
    // them open. None: nothing to ask.
    std::function<bool()> confirmDrawingsClosed;
    // The design file to open or save as, chosen by the user; empty when cancelled. None: the
    // desktop's file dialog.
    enum class FileDialog { Open, Save };
    std::function<QString(FileDialog, const QString& suggested)> chooseDesignFile;
    // Asked before unsaved changes of the design would be lost: save, discard or cancel. None:
    // a message box.
    enum class UnsavedAnswer { Save, Discard, Cancel };
    std::function<UnsavedAnswer(const QString& fileName)> askUnsavedChanges;
    // Where the recent files are remembered (an INI file); empty: the user's settings.
    QString settingsFile;
    // Asked before what the user set would be lost ("Спочатку", a failing variant); true: go
    // on. None: a question box.
    std::function<bool(const QString& question)> confirm;
    // Where a document is saved, chosen by the user; empty when cancelled. None: the file dialog.
    enum class Document { Report, Note };
    std::function<QString(Document, const QString& suggested)> chooseDocumentFile;
    // Says where a document was written; true when the user asks to open it. None: a box with
    // "Відкрити" and "Закрити".
    std::function<bool(const QString& text)> offerToOpen;
    // The example designs of "Файл → Відкрити приклад"; empty: none.
    QString examplesFolder;
    // Prints the drawing on screen in the drawing viewer; false when there is none.
    std::function<bool()> printDrawing;
};

class MainWindow : public QMainWindow, public calc::UiPort {
    Q_OBJECT
public:
    explicit MainWindow(WindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    calc::DesignState& state() { return state_; }
    const calc::DesignState& state() const { return state_; }

    // Opens the address in the desktop's browser, a new request on every call.
    void OpenWebPage(const QString& address);
    // Runs a handler; an error escaping it is shown in an error box and the program goes on.
    void RunGuarded(const std::function<void()>& handler);

    // The form interface of the calculation.
    std::string text(std::string_view control) const override;
    bool isChecked(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    void setItems(std::string_view control, const std::vector<std::string>& items) override;
    void setHint(std::string_view control, std::string_view hint) override;
    void setVisible(std::string_view control, bool visible) override;
    void setEnabled(std::string_view command, bool enabled) override;
    void showMessage(const calc::Message& message) override;
    void focus(std::string_view control) override;
    void showTab(int tab) override;
    void showChecks(const std::vector<calc::DesignCheck>& checks) override;

    // Design files. Opening replays the file through the handlers in the batch command's order
    // and runs the steps as far as its data allow; a file that cannot be read leaves the design
    // on screen as it was. None of these asks about unsaved changes: the menu's commands do.
    bool OpenDesign(const QString& path);
    bool SaveDesign(const QString& path);
    // The inputs as the form holds them now, as a design file stores them.
    calc::DesignFile CurrentDesign() const;
    QString designPath() const;
    QStringList recentFiles() const;
    // Asks about unsaved changes; true when the work may go on (saved or discarded).
    bool ConfirmDesignClosed();
    // The variants window, opened by "Варіанти…" once the load step has run; none before.
    VariantsWindow* variantsWindow() const { return variants_; }
    // Takes a candidate of the variants window: its inputs set through the handlers, the steps
    // run, what they say in one box.
    void takeVariant(const calc::Variant& variant);

    // The window's size and place and the tab on screen, kept between sessions (by main).
    void SaveWindowState(QSettings& settings) const;
    void RestoreWindowState(const QSettings& settings);

    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;

signals:
    void aboutRequested();   // "Довідка → Про програму"
    void manualRequested();  // "Довідка → Посібник"
    void closed();           // "Файл → Вихід" (Ctrl+Q) or the close box

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class DesignDocument;

    void buildMenu();
    void printDrawing();
    // A new or opened design: the start values and no result of the design before.
    void startForm();
    QWidget* buildLinkPanel();
    void applyFormDefaults();
    void connectFields();
    void connectCommands();
    void onCommand(std::string_view name, std::function<void()> handler);
    // Runs a command's handler; what it has to say comes in one box when it has finished.
    void runCommand(const std::function<void()>& handler);
    // Several messages of one action in one box, in the order said; an error makes it an error box.
    void showInOneBox(const std::vector<calc::Message>& said);
    void openVariants();
    // The documents, each from one consistent run only (DocumentCommands.cpp).
    void makeReport();
    void makeNote();  // "&Пояснювальна записка": PDF and ODT
    void drawWheel();
    bool consistentRun();  // says why not when not
    // Asks where a document goes: the name proposed from the designation and the design file,
    // in the folder used last. Empty when the user cancels.
    QString chooseDocumentPath(WindowServices::Document kind, const QString& extension);
    // Says where a document was written and opens it when asked.
    void offerToOpen(const QString& path, const QString& what, const QString& program);
    bool confirm(const QString& question);
    void recalculateAll();
    // The tab of the step to run next carries a mark; the others none.
    void showNextStep();
    // A unit label beside every input and result that has a unit.
    void showUnits();
    void drawWorm();
    // The computed sizes of the worm's shaft as the placeholders of its empty entries.
    void showShaftDefaults();
    // The last text each shaft entry was left with that reads as a size (or empty).
    std::array<std::string, calc::kShaftEntries.size()> shaftKept_;
    void closeDrawingApp();
    void resetToDefaults();
    void focusFirstInput();
    QObject* find(std::string_view name) const;
    QWidget* widget(std::string_view name) const;

    WindowServices services_;
    calc::DesignState state_;
    QTabWidget* tabs_ = nullptr;
    ChecksTable* checks_ = nullptr;
    QWidget* variantsButton_ = nullptr;
    QAction* variantsAction_ = nullptr;
    bool takingVariant_ = false;  // a candidate taken writes tab 1: no change of the load
    QAction* recalculateAction_ = nullptr;
    std::map<std::string, QWidget*, std::less<>> unitLabels_;
    VariantsWindow* variants_ = nullptr;
    std::map<std::string, QObject*, std::less<>> controls_;
    FieldGuard* guard_ = nullptr;
    DesignDocument* document_ = nullptr;
    std::vector<calc::Message>* collecting_ = nullptr;  // a command's messages, for one box
};

}  // namespace tarnelo::app
