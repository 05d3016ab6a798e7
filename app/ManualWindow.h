// The user manual inside the program: an HTML page shown in a text browser (no web browser
// needed), opened by F1 at the field that has the focus and from the menu.
#pragma once

#include <QDialog>
#include <QString>

class QTabWidget;
class QTextBrowser;

namespace tarnelo::app {

// The manual's page: manual/index.html beside the executable (the build tree), else the
// installed share/tarnelo/manual/index.html next to bin/.
QString ManualPath(const QString& executableDirectory);

// Where F1 opens the manual: the anchor of the focused field or of a field around it, else the
// section of the tab on screen ("tab2"), else the top. `anchors` holds the manual's anchor names.
QString ManualAnchorFor(const QWidget* focus, const QTabWidget* tabs, const QStringList& anchors);

class ManualWindow : public QDialog {
    Q_OBJECT
public:
    explicit ManualWindow(const QString& indexPath, QWidget* parent = nullptr);

    // Shows the window at an anchor of the page (the top for an empty or unknown one).
    void ShowAt(const QString& anchor);
    // The anchor names of the page.
    const QStringList& anchors() const { return anchors_; }
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QStringList anchors_;
    bool found_ = false;
};

// F1 on a window: opens the manual (made on first use) at the focused field or the tab on screen;
// open() serves the menu.
class ManualHelp : public QObject {
    Q_OBJECT
public:
    ManualHelp(QWidget* window, QString indexPath);

    void open(const QString& anchor = {});
    void openAtFocus();
    ManualWindow* manual() const { return manual_; }

private:
    QWidget* window_;
    QString indexPath_;
    ManualWindow* manual_ = nullptr;
};

}  // namespace tarnelo::app
