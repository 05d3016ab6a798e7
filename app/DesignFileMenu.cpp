// The main window's design files: the menu "Файл", opening by replay, saving, recent files, the
// title with the unsaved-changes mark and files dropped on the window.
#include <QAbstractButton>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <cmath>
#include <memory>

#include "app/MainWindow.h"
#include "calc/AtomicFile.h"
#include "calc/DesignReplay.h"
#include "calc/FormDefaults.h"
#include "calc/NumberForms.h"
#include "calc/Wiring.h"
#include "calc/WormShaft.h"

namespace tarnelo::app {

namespace {

constexpr int kRecentFilesKept = 8;
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kWindowCaption = QStringLiteral("Розрахунок черв'ячної передачі");

// The person's input during a replay: the text goes into the control and no handler of the
// window runs for it (the replay runs each handler itself, once).
class QuietInput : public calc::FormInput {
public:
    QuietInput(std::function<QWidget*(std::string_view)> widget, calc::UiPort& ui)
        : widget_(std::move(widget)), ui_(ui) {}
    void type(std::string_view control, std::string_view text) override {
        const QSignalBlocker quiet(widget_(control));
        ui_.setText(control, text);
    }
    void check(std::string_view radio) override {
        auto* button = qobject_cast<QAbstractButton*>(widget_(radio));
        const QSignalBlocker quiet(button);
        if (button) button->setChecked(true);
    }

private:
    std::function<QWidget*(std::string_view)> widget_;
    calc::UiPort& ui_;
};

// A local design file among the dragged URLs.
QString DroppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

}  // namespace

void MainWindow::buildFileMenu() {
    settings_ = services_.settingsFile.isEmpty()
                    ? new QSettings(this)
                    : new QSettings(services_.settingsFile, QSettings::IniFormat, this);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    auto item = [this, file](const char* name, const char* caption, QKeySequence keys, auto slot) {
        QAction* a = file->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    item("FileNew", "Новий", QKeySequence::New, [this] { newDesign(); });
    item("FileOpen", "Відкрити…", QKeySequence::Open, [this] { openDesignAsked(); });
    item("FileSave", "Зберегти", QKeySequence::Save, [this] { saveDesign(); });
    item("FileSaveAs", "Зберегти як…", QKeySequence(QStringLiteral("Ctrl+Shift+S")),
         [this] { saveDesignAs(); });
    file->addSeparator();
    recentMenu_ = file->addMenu(QStringLiteral("Останні файли"));
    recentMenu_->setObjectName(QStringLiteral("FileRecent"));
    rebuildRecentMenu();
}

void MainWindow::watchDesignChanges() {
    setAcceptDrops(true);
    auto watch = [this](QWidget* w) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            connect(edit, &QLineEdit::textChanged, this, [this] { updateModified(); });
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            connect(combo, &QComboBox::currentTextChanged, this, [this] { updateModified(); });
            connect(combo, &QComboBox::editTextChanged, this, [this] { updateModified(); });
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            connect(memo, &QPlainTextEdit::textChanged, this, [this] { updateModified(); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            connect(button, &QAbstractButton::toggled, this, [this] { updateModified(); });
        }
    };
    for (const calc::FieldWiring& field : calc::kFieldWiring) {
        if (!field.key.empty()) watch(widget(field.control));
    }
    for (const calc::StampEntry& entry : calc::kStampEntries) watch(widget(entry.control));
    for (const calc::ShaftEntry& entry : calc::kShaftEntries) watch(widget(entry.control));
    watch(widget("Memo1"));
    // A module the user picks after the sizing is an input of the design; the next sizing
    // replaces it with its own.
    auto* modules = qobject_cast<QComboBox*>(widget("ComboBox9"));
    auto picked = [this] {
        modulePicked_ = true;
        updateModified();
    };
    connect(modules, &QComboBox::textActivated, this, picked);
    connect(modules->lineEdit(), &QLineEdit::textEdited, this, picked);
    connect(qobject_cast<QAbstractButton*>(widget("Button6")), &QAbstractButton::clicked, this,
            [this] {
                modulePicked_ = false;
                updateModified();
            });
    savedDesign_ = CurrentDesign();
    updateTitle();
}

calc::DesignFile MainWindow::CurrentDesign() const {
    calc::DesignFile design;
    for (const calc::FieldWiring& field : calc::kFieldWiring) {
        if (field.key.empty()) continue;
        const std::string key(field.key);
        switch (field.keyKind) {
            case calc::DesignKey::Number: {
                std::optional<double> value = calc::ParseNumber(text(field.control));
                if (!value || !std::isfinite(*value)) {
                    // A text that is no number leaves the value stored before it: that is what
                    // the calculation uses.
                    value.reset();
                    calc::ForEachField(
                        state_,
                        [&](std::string_view name, const double& v) {
                            if (name == key) value = v;
                        },
                        [](std::string_view, const std::int32_t&) {},
                        [](std::string_view, const std::string&) {});
                }
                if (value && std::isfinite(*value)) design.numbers[key] = *value;
                break;
            }
            case calc::DesignKey::Text: {
                const std::string shown = text(field.control);
                // The module only when the user picked it; the rim grade once the load step
                // has put one of its band into the box.
                if (key == "ModulePick" && (!modulePicked_ || shown.empty())) break;
                if (field.control == "ComboBox5" && !widget("Button6")->isEnabled()) break;
                design.texts[key] = shown;
                break;
            }
            case calc::DesignKey::Choice:
                if (isChecked(field.control)) design.texts[key] = std::string(field.text);
                break;
            case calc::DesignKey::None:
                break;
        }
    }
    for (const calc::StampEntry& entry : calc::kStampEntries) {
        design.texts[std::string(entry.field)] = text(entry.control);
    }
    // A shaft size given on the tab; an empty entry stays out (the size is computed).
    for (const calc::ShaftEntry& entry : calc::kShaftEntries) {
        if (const std::optional<double> v = calc::ParseNumber(text(entry.control)); v && *v > 0)
            design.numbers[std::string(entry.key)] = *v;
    }
    std::vector<std::string> lines;
    const std::string memo = text("Memo1");
    std::size_t start = 0;
    while (start <= memo.size()) {
        std::size_t end = memo.find('\n', start);
        if (end == std::string::npos) end = memo.size();
        std::string line = memo.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    design.requirements = std::move(lines);
    return design;
}

void MainWindow::updateModified() {
    if (replaying_) return;
    setWindowModified(CurrentDesign() != savedDesign_);
}

void MainWindow::updateTitle() {
    const QString name = designPath_.isEmpty() ? QStringLiteral("Без назви")
                                               : QFileInfo(designPath_).fileName();
    setWindowTitle(name + QStringLiteral("[*] — ") + kWindowCaption);
    updateModified();
}

void MainWindow::startForm() {
    // A new or opened design owes nothing to the one before: no result of it stays behind.
    state_ = calc::DesignState{};
    applyFormDefaults();
    resetToDefaults();
}

bool MainWindow::OpenDesign(const QString& path) {
    calc::DesignFile design;
    try {
        design = calc::ReadDesignFile(path.toStdString());
    } catch (const calc::DesignFileError& e) {
        // Nothing of the design on screen has changed yet.
        showMessage({"Не вдалося відкрити файл «" + path.toStdString() + "»: " + e.what(),
                     calc::MessageKind::Error});
        return false;
    }

    std::vector<calc::Message> said;
    replaying_ = true;
    collecting_ = &said;
    RunGuarded([&] {
        startForm();
        QuietInput input([this](std::string_view c) { return widget(c); }, *this);
        if (auto stop = calc::ReplayDesign(design, state_, *this, input)) {
            showMessage({"Розрахунок за файлом зупинився: " + stop->error, calc::MessageKind::Error});
        }
        // The module the file picks stays picked until the next sizing.
        modulePicked_ = design.texts.contains("ModulePick");
    });
    collecting_ = nullptr;
    replaying_ = false;

    designPath_ = QFileInfo(path).absoluteFilePath();
    savedDesign_ = CurrentDesign();
    updateTitle();
    rememberRecent(designPath_);
    showInOneBox(said);
    return true;
}

bool MainWindow::SaveDesign(const QString& path) {
    const calc::DesignFile design = CurrentDesign();
    const std::string text = calc::DesignFileText(design);
    const std::string target = path.toStdString();
    try {
        // What the file could not be opened with is not written: a list text the catalogue
        // does not know, a module that is not standard.
        calc::ParseDesignText(text);
    } catch (const calc::DesignFileError& e) {
        showMessage({"Файл «" + target + "» не збережено: " + e.what() +
                         ". Виправте поле й збережіть знову.",
                     calc::MessageKind::Error});
        return false;
    }
    try {
        WriteFileAtomically(target, text);
    } catch (const FileWriteError& e) {
        showMessage({std::string(e.what()) + " Попередній файл залишився без змін.",
                     calc::MessageKind::Error});
        return false;
    }
    designPath_ = QFileInfo(path).absoluteFilePath();
    savedDesign_ = design;
    updateTitle();
    rememberRecent(designPath_);
    return true;
}

bool MainWindow::saveDesign() {
    if (designPath_.isEmpty()) return saveDesignAs();
    return SaveDesign(designPath_);
}

bool MainWindow::saveDesignAs() {
    QString suggested = designPath_;
    if (suggested.isEmpty()) {
        suggested = QString::fromStdString(services_.documentsFolder.string()) +
                    QStringLiteral("/проєкт") + QString::fromUtf8(calc::kDesignExtension.data(),
                                                                  calc::kDesignExtension.size());
    }
    QString path;
    if (services_.chooseDesignFile) {
        path = services_.chooseDesignFile(WindowServices::FileDialog::Save, suggested);
    } else {
        path = QFileDialog::getSaveFileName(this, QStringLiteral("Зберегти проєкт як"), suggested,
                                            QStringLiteral("Проєкти Tarnelo (*.tarnelo)"));
    }
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QString::fromUtf8(calc::kDesignExtension.data(), calc::kDesignExtension.size());
    }
    return SaveDesign(path);
}

bool MainWindow::ConfirmDesignClosed() {
    updateModified();
    if (!isWindowModified()) return true;
    const QString name = designPath_.isEmpty() ? QStringLiteral("Без назви")
                                               : QFileInfo(designPath_).fileName();
    WindowServices::UnsavedAnswer answer = WindowServices::UnsavedAnswer::Cancel;
    if (services_.askUnsavedChanges) {
        answer = services_.askUnsavedChanges(name);
    } else {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarnelo"),
                        QStringLiteral("Зміни в проєкті «%1» не збережено. Зберегти їх?").arg(name),
                        QMessageBox::NoButton, this);
        QPushButton* save = box.addButton(QStringLiteral("Зберегти"), QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(QStringLiteral("Не зберігати"), QMessageBox::DestructiveRole);
        box.addButton(QStringLiteral("Скасувати"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.exec();
        if (box.clickedButton() == save) answer = WindowServices::UnsavedAnswer::Save;
        if (box.clickedButton() == discard) answer = WindowServices::UnsavedAnswer::Discard;
    }
    switch (answer) {
        case WindowServices::UnsavedAnswer::Save:
            return saveDesign();
        case WindowServices::UnsavedAnswer::Discard:
            return true;
        case WindowServices::UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

void MainWindow::newDesign() {
    if (!ConfirmDesignClosed()) return;
    RunGuarded([this] { startForm(); });
    designPath_.clear();
    savedDesign_ = CurrentDesign();
    updateTitle();
}

void MainWindow::openDesignAsked() {
    if (!ConfirmDesignClosed()) return;
    const QString folder = designPath_.isEmpty()
                               ? QString::fromStdString(services_.documentsFolder.string())
                               : QFileInfo(designPath_).absolutePath();
    QString path;
    if (services_.chooseDesignFile) {
        path = services_.chooseDesignFile(WindowServices::FileDialog::Open, folder);
    } else {
        path = QFileDialog::getOpenFileName(
            this, QStringLiteral("Відкрити проєкт"), folder,
            QStringLiteral("Проєкти Tarnelo (*.tarnelo *.json);;Усі файли (*)"));
    }
    if (!path.isEmpty()) OpenDesign(path);
}

QStringList MainWindow::recentFiles() const {
    return settings_->value(kRecentKey).toStringList();
}

void MainWindow::rememberRecent(const QString& path) {
    const QStringList before = recentFiles();
    QStringList files = before;
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFilesKept) files.removeLast();
    if (files == before) return;
    settings_->setValue(kRecentKey, files);
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu() {
    if (!recentMenu_) return;
    recentMenu_->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* a = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        a->setToolTip(path);
        a->setStatusTip(path);
        connect(a, &QAction::triggered, this, [this, path] {
            if (ConfirmDesignClosed()) OpenDesign(path);
        });
    }
    recentMenu_->setEnabled(!files.isEmpty());
    recentMenu_->setToolTipsVisible(true);
}

bool MainWindow::handleFileDrop(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty()) return false;  // text dragged into a field stays the field's business
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // After the drag has ended: the questions and messages of opening are modal.
        QTimer::singleShot(0, this, [this, file] {
            if (ConfirmDesignClosed()) OpenDesign(file);
        });
    }
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    handleFileDrop(this, event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    handleFileDrop(this, event);
}

}  // namespace tarnelo::app
