// The design on screen as a document: the menu "Файл", opening a design file by replay, saving,
// recent files, the window title with the unsaved-changes mark and files dropped on the window.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "calc/DesignFile.h"

class QEvent;
class QMenu;
class QSettings;

namespace tarnelo::app {

class MainWindow;

class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(MainWindow& window);

    // Adds the menu "Файл" to the window's menu bar with the design's items: new, open, the
    // installed examples, save, save as, recent files. The window adds the rest.
    QMenu* buildMenu();
    // Watches the inputs for the unsaved-changes mark; the design as it is now counts as saved.
    void watchChanges();

    bool open(const QString& path);
    bool save(const QString& path);
    calc::DesignFile current() const;
    QString path() const { return path_; }
    QStringList recentFiles() const;
    // Asks about unsaved changes; true when the work may go on (saved or discarded).
    bool confirmClosed();
    // A module the user picked after the last sizing is an input of the design.
    bool modulePicked() const { return modulePicked_; }
    void forgetModulePick() { modulePicked_ = false; }
    bool replaying() const { return replaying_; }
    // The user's settings, where the recent files and the documents' folder are remembered.
    QSettings* settings() const { return settings_; }
    void updateModified();
    // A file dragged over any part of the window opens as a design.
    bool handleFileDrop(QObject* watched, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateTitle();
    void rebuildRecentMenu();
    void rebuildExamplesMenu();
    void rememberRecent(const QString& path);
    void newDesign();
    void openAsked();
    bool saveCurrent();
    bool saveAs();

    MainWindow& window_;
    QString path_;                   // the open design file; empty for a new design
    calc::DesignFile saved_;         // the inputs as last opened or saved
    bool modulePicked_ = false;      // the user picked a module after the last sizing
    bool replaying_ = false;
    QMenu* recentMenu_ = nullptr;
    QMenu* examplesMenu_ = nullptr;
    // Kept for the window's life: Qt writes a change out from the event loop, not while a file
    // is being opened.
    QSettings* settings_ = nullptr;
};

}  // namespace tarnelo::app
