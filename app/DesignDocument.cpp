// The design on screen as a document: the menu "Файл", opening by replay, saving, recent files,
// the title with the unsaved-changes mark and files dropped on the window.
#include "app/DesignDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDir>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QApplication>
#include <cmath>
#include <memory>

#include "app/FieldGuard.h"
#include "app/FormStyle.h"
#include "app/MainWindow.h"
#include "calc/AtomicFile.h"
#include "calc/DesignReplay.h"
#include "calc/FormDefaults.h"
#include "calc/NumberForms.h"
#include "calc/Steps.h"
#include "calc/Wiring.h"
#include "calc/WormShaft.h"

namespace tarnelo::app {

namespace {

constexpr int kRecentFilesKept = 8;
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kWindowCaption = Qs(calc::text::kProgramTitle);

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

DesignDocument::DesignDocument(MainWindow& window) : QObject(&window), window_(window) {}

QMenu* DesignDocument::buildMenu() {
    settings_ = window_.services_.settingsFile.isEmpty()
                    ? new QSettings(this)
                    : new QSettings(window_.services_.settingsFile, QSettings::IniFormat, this);
    QMenu* file = window_.menuBar()->addMenu(QStringLiteral("&Файл"));
    auto item = [this, file](const char* name, const char* caption, QKeySequence keys, auto slot) {
        QAction* a = file->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    item("FileNew", "&Новий", QKeySequence::New, [this] { newDesign(); });
    item("FileOpen", "&Відкрити…", QKeySequence::Open, [this] { openAsked(); });
    examplesMenu_ = file->addMenu(QStringLiteral("Відкрити при&клад"));
    examplesMenu_->setObjectName(QStringLiteral("FileExamples"));
    // A field still being typed in is read first (a menu takes no focus from it): a refused
    // text ends the command, so no file keeps a value the field does not show.
    item("FileSave", "&Зберегти", QKeySequence::Save, [this] {
        if (!window_.guard_->settleFocusedField()) saveCurrent();
    });
    item("FileSaveAs", "Зберегти &як…", QKeySequence(QStringLiteral("Ctrl+Shift+S")), [this] {
        if (!window_.guard_->settleFocusedField()) saveAs();
    });
    file->addSeparator();
    recentMenu_ = file->addMenu(QStringLiteral("&Останні файли"));
    recentMenu_->setObjectName(QStringLiteral("FileRecent"));
    // A file deleted or moved since it was opened is left out the next time the menu opens.
    connect(file, &QMenu::aboutToShow, this, [this] { rebuildRecentMenu(); });
    rebuildRecentMenu();
    rebuildExamplesMenu();
    return file;
}

void DesignDocument::rebuildExamplesMenu() {
    examplesMenu_->clear();
    const QDir folder(window_.services_.examplesFolder);
    const QFileInfoList designs = window_.services_.examplesFolder.isEmpty()
                                      ? QFileInfoList()
                                      : folder.entryInfoList({QStringLiteral("*.tarnelo"), QStringLiteral("*.json")},
                                                             QDir::Files, QDir::Name);
    for (const QFileInfo& design : designs) {
        const QString path = design.absoluteFilePath();
        QAction* a = examplesMenu_->addAction(design.completeBaseName());
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] {
            if (confirmClosed()) open(path);
        });
    }
    examplesMenu_->setEnabled(!designs.isEmpty());
    examplesMenu_->setToolTipsVisible(true);
}

void DesignDocument::watchChanges() {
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
        if (!field.key.empty()) watch(window_.widget(field.control));
    }
    for (const calc::StampEntry& entry : calc::kStampEntries) watch(window_.widget(entry.control));
    for (const calc::ShaftEntry& entry : calc::kShaftEntries) watch(window_.widget(entry.control));
    watch(window_.widget("Memo1"));
    // A module the user picks after the sizing is an input of the design; the next sizing
    // replaces it with its own.
    auto* modules = qobject_cast<QComboBox*>(window_.widget("ComboBox9"));
    auto picked = [this] {
        modulePicked_ = true;
        updateModified();
    };
    connect(modules, &QComboBox::textActivated, this, picked);
    connect(modules->lineEdit(), &QLineEdit::textEdited, this, picked);
    connect(qobject_cast<QAbstractButton*>(window_.widget("Button6")), &QAbstractButton::clicked, this,
            [this] {
                modulePicked_ = false;
                updateModified();
            });
    saved_ = current();
    updateTitle();
}

calc::DesignFile DesignDocument::current() const {
    calc::DesignFile design;
    for (const calc::FieldWiring& field : calc::kFieldWiring) {
        if (field.key.empty()) continue;
        const std::string key(field.key);
        switch (field.keyKind) {
            case calc::DesignKey::Number: {
                std::optional<double> value = calc::ParseNumber(window_.text(field.control));
                if (!value || !std::isfinite(*value)) {
                    // A text that is no number leaves the value stored before it: that is what
                    // the calculation uses.
                    value.reset();
                    calc::ForEachField(
                        window_.state_,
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
                // A centre distance only when the user picked one: the box shows the sizing's.
                if (key == "AwPick") {
                    if (window_.state_.AwPick > 0) design.texts[key] = calc::PlainNumberText(window_.state_.AwPick);
                    break;
                }
                const std::string shown = window_.text(field.control);
                // The module only when the user picked it; the rim grade once the load step
                // has put one of its band into the box.
                if (key == "ModulePick" && (!modulePicked_ || shown.empty())) break;
                if (field.control == "ComboBox5" && !window_.widget("Button6")->isEnabled()) break;
                design.texts[key] = calc::ListKeyOf(key, shown);
                break;
            }
            case calc::DesignKey::Choice:
                if (window_.isChecked(field.control)) design.texts[key] = std::string(field.text);
                break;
            case calc::DesignKey::Flag:
                design.numbers[key] = window_.isChecked(field.control) ? 1 : 0;
                break;
            case calc::DesignKey::None:
                break;
        }
    }
    for (const calc::StampEntry& entry : calc::kStampEntries) {
        design.texts[std::string(entry.field)] = window_.text(entry.control);
    }
    // A shaft size given on the tab; an empty entry stays out (the size is computed).
    for (const calc::ShaftEntry& entry : calc::kShaftEntries) {
        if (const std::optional<double> v = calc::ParseNumber(window_.text(entry.control)); v && *v > 0)
            design.numbers[std::string(entry.key)] = *v;
    }
    std::vector<std::string> lines;
    const std::string memo = window_.text("Memo1");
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

void DesignDocument::updateModified() {
    if (replaying_) return;
    window_.setWindowModified(current() != saved_);
}

void DesignDocument::updateTitle() {
    const QString name = path_.isEmpty() ? QStringLiteral("Без назви")
                                               : QFileInfo(path_).fileName();
    window_.setWindowTitle(name + QStringLiteral("[*] — ") + kWindowCaption);
    updateModified();
}

bool DesignDocument::open(const QString& path) {
    calc::DesignFile design;
    try {
        design = calc::ReadDesignFile(path.toStdString());
    } catch (const calc::DesignFileError& e) {
        // Nothing of the design on screen has changed yet.
        window_.showMessage({"Не вдалося відкрити файл «" + path.toStdString() + "»: " + e.what(),
                     calc::MessageKind::Error});
        return false;
    }

    std::vector<calc::Message> said;
    replaying_ = true;
    window_.collecting_ = &said;
    window_.RunGuarded([&] {
        window_.startForm();
        QuietInput input([this](std::string_view c) { return window_.widget(c); }, window_);
        if (auto stop = calc::ReplayDesign(design, window_.state_, window_, input)) {
            window_.showMessage({"Розрахунок за файлом зупинився: " + stop->error, calc::MessageKind::Error});
        }
        // The module the file picks stays picked until the next sizing.
        modulePicked_ = design.texts.contains("ModulePick");
    });
    window_.collecting_ = nullptr;
    replaying_ = false;

    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = current();
    updateTitle();
    rememberRecent(path_);
    window_.showInOneBox(said);
    return true;
}

bool DesignDocument::save(const QString& path) {
    const calc::DesignFile design = current();
    const std::string text = calc::DesignFileText(design);
    const std::string target = path.toStdString();
    try {
        // What the file could not be opened with is not written: a list text the catalogue
        // does not know, a module that is not standard.
        calc::ParseDesignText(text);
    } catch (const calc::DesignFileError& e) {
        window_.showMessage({"Файл «" + target + "» не збережено: " + e.what() +
                         ". Виправте поле й збережіть знову.",
                     calc::MessageKind::Error});
        return false;
    }
    try {
        WriteFileAtomically(target, text);
    } catch (const FileWriteError& e) {
        window_.showMessage({std::string(e.what()) + " Попередній файл залишився без змін.",
                     calc::MessageKind::Error});
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = design;
    updateTitle();
    rememberRecent(path_);
    return true;
}

bool DesignDocument::saveCurrent() {
    if (path_.isEmpty()) return saveAs();
    return save(path_);
}

bool DesignDocument::saveAs() {
    QString suggested = path_;
    if (suggested.isEmpty()) {
        suggested = QString::fromStdString(window_.services_.documentsFolder.string()) +
                    QStringLiteral("/проєкт") + QString::fromUtf8(calc::kDesignExtension.data(),
                                                                  calc::kDesignExtension.size());
    }
    QString path;
    if (window_.services_.chooseDesignFile) {
        path = window_.services_.chooseDesignFile(WindowServices::FileDialog::Save, suggested);
    } else {
        path = QFileDialog::getSaveFileName(&window_, QStringLiteral("Зберегти проєкт як"), suggested,
                                            QStringLiteral("Проєкти Tarnelo (*.tarnelo)"));
    }
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QString::fromUtf8(calc::kDesignExtension.data(), calc::kDesignExtension.size());
    }
    return save(path);
}

bool DesignDocument::confirmClosed() {
    updateModified();
    if (!window_.isWindowModified()) return true;
    const QString name = path_.isEmpty() ? QStringLiteral("Без назви")
                                               : QFileInfo(path_).fileName();
    WindowServices::UnsavedAnswer answer = WindowServices::UnsavedAnswer::Cancel;
    if (window_.services_.askUnsavedChanges) {
        answer = window_.services_.askUnsavedChanges(name);
    } else {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarnelo"),
                        QStringLiteral("Зміни в проєкті «%1» не збережено. Зберегти їх?").arg(name),
                        QMessageBox::NoButton, &window_);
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
            return saveCurrent();
        case WindowServices::UnsavedAnswer::Discard:
            return true;
        case WindowServices::UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

void DesignDocument::newDesign() {
    if (!confirmClosed()) return;
    window_.RunGuarded([this] { window_.startForm(); });
    path_.clear();
    saved_ = current();
    updateTitle();
}

void DesignDocument::openAsked() {
    if (!confirmClosed()) return;
    const QString folder = path_.isEmpty()
                               ? QString::fromStdString(window_.services_.documentsFolder.string())
                               : QFileInfo(path_).absolutePath();
    QString path;
    if (window_.services_.chooseDesignFile) {
        path = window_.services_.chooseDesignFile(WindowServices::FileDialog::Open, folder);
    } else {
        path = QFileDialog::getOpenFileName(
            &window_, QStringLiteral("Відкрити проєкт"), folder,
            QStringLiteral("Проєкти Tarnelo (*.tarnelo *.json);;Усі файли (*)"));
    }
    if (!path.isEmpty()) open(path);
}

QStringList DesignDocument::recentFiles() const {
    return settings_->value(kRecentKey).toStringList();
}

void DesignDocument::rememberRecent(const QString& path) {
    const QStringList before = recentFiles();
    QStringList files = before;
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFilesKept) files.removeLast();
    if (files == before) return;
    settings_->setValue(kRecentKey, files);
    rebuildRecentMenu();
}

void DesignDocument::rebuildRecentMenu() {
    if (!recentMenu_) return;
    recentMenu_->clear();
    QStringList files;
    for (const QString& path : recentFiles()) {
        if (QFileInfo(path).isFile()) files << path;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* a = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        a->setToolTip(path);
        a->setStatusTip(path);
        connect(a, &QAction::triggered, this, [this, path] {
            if (confirmClosed()) open(path);
        });
    }
    recentMenu_->setEnabled(!files.isEmpty());
    recentMenu_->setToolTipsVisible(true);
}

bool DesignDocument::handleFileDrop(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != &window_) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty()) return false;  // text dragged into a field stays the field's business
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // After the drag has ended: the questions and messages of opening are modal.
        QTimer::singleShot(0, this, [this, file] {
            if (confirmClosed()) open(file);
        });
    }
    return true;
}

bool DesignDocument::eventFilter(QObject* watched, QEvent* event) {
    return handleFileDrop(watched, event) || QObject::eventFilter(watched, event);
}

}  // namespace tarnelo::app
