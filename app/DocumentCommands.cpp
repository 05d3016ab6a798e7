// The main window's documents and the commands over the whole chain: the report, the note and
// the drawing, each made only from one consistent run and saved where the user says; "Перерахувати
// все"; the mark of the next step; the units beside the fields.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "app/DesignDocument.h"
#include "app/FieldGuard.h"
#include "app/FileNames.h"
#include "app/FormRows.h"
#include "app/FormStyle.h"
#include "app/MainWindow.h"
#include "calc/StaleResults.h"
#include "calc/Units.h"
#include "drawing/DrawingCommands.h"
#include "note/NoteWriter.h"
#include "report/CalculationNote.h"
#include "report/Report.h"

namespace tarnelo::app {

namespace {

// The key in the document's settings for the folder last saved to; chooseDocumentPath both reads
// and writes it, and a changed key loses the remembered folder.
const QString kDocumentsFolderKey = QStringLiteral("documentsFolder");
const QColor kNextStepColour(0, 85, 200);

// The layout that holds `w`, searched from `root` down.
QLayout* LayoutHolding(QLayout* root, QWidget* w) {
    // Ends the recursion too: a layout item that holds a widget or a spacer returns null from
    // layout().
    if (!root) return nullptr;
    if (root->indexOf(w) >= 0) return root;
    for (int i = 0; i < root->count(); ++i) {
        if (QLayout* found = LayoutHolding(root->itemAt(i)->layout(), w)) return found;
    }
    return nullptr;
}

int TabHolding(QTabWidget* tabs, QWidget* w) {
    // isAncestorOf looks at any depth, so a control nested in groups is still found; a widget on
    // no tab gives -1.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(w)) return i;
    }
    return -1;
}

QString CommandCaption(QWidget* button) {
    auto* b = qobject_cast<QPushButton*>(button);
    return b ? b->text().remove(u'&') : QString();
}

}  // namespace

// The gate of makeReport, makeNote and drawWheel, called before anything is asked or written. On
// failure it has already told the user which tab to go to, so callers just return.
bool MainWindow::consistentRun() {
    if (calc::ConsistentRun(state_)) return true;
    const std::optional<calc::ChainStep> next = calc::NextStep(state_);
    // With no next step to name, the message points at the first tab.
    const int tab = next ? calc::TabOf(*next) : 0;
    showMessage({"Документ не створено: результати розрахунку не відповідають введеним даним. "
                 "Виконайте розрахунок на вкладці «" +
                     tabs_->tabText(tab).remove(u'&').toStdString() +
                     "» і наступних кроках (або «Розрахунок → Перерахувати все», F9).",
                 calc::MessageKind::Error});
    return false;
}

// Returns an empty path when the user cancels. The extension is passed with its dot.
QString MainWindow::chooseDocumentPath(WindowServices::Document kind, const QString& extension) {
    const bool report = kind == WindowServices::Document::Report;
    QStringList parts;
    const QString designation = Qs(text("Edit14")).trimmed();
    if (!designation.isEmpty()) parts << designation;
    // Empty parts are left out: designation "A1" and project file "gear.v2.dat" suggest "A1
    // gear.v2 розрахунок" for a report, but with neither only the last word remains.
    if (!document_->path().isEmpty()) parts << QFileInfo(document_->path()).completeBaseName();
    parts << (report ? QStringLiteral("розрахунок") : QStringLiteral("пояснювальна записка"));
    QString folder = document_->settings()->value(kDocumentsFolderKey).toString();
    // A remembered folder may have been deleted or unmounted since; then the default one is used.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QString::fromStdString(services_.documentsFolder.string());
    }
    const QString suggested = QDir(folder).filePath(FileNameOf(parts.join(u' ')) + extension);
    QString path;
    if (services_.chooseDocumentFile) {
        path = services_.chooseDocumentFile(kind, suggested);
    } else {
        // Qt's own dialog, in the program's language (a desktop's dialog speaks the desktop's).
        path = QFileDialog::getSaveFileName(
            this, report ? QStringLiteral("Зберегти звіт") : QStringLiteral("Зберегти пояснювальну записку"),
            suggested,
            report ? QStringLiteral("Електронні таблиці (*.xlsx)") : QStringLiteral("Документи PDF (*.pdf)"),
            nullptr, QFileDialog::DontUseNativeDialog);
    }
    if (path.isEmpty()) return {};
    // mid(1) drops the dot for the comparison: "a.XLSX" stays as it is, "a.v2" becomes
    // "a.v2.xlsx".
    if (QFileInfo(path).suffix().compare(extension.mid(1), Qt::CaseInsensitive) != 0) path += extension;
    // Reached only after a real choice, so cancelling keeps the folder remembered before.
    document_->settings()->setValue(kDocumentsFolderKey, QFileInfo(path).absolutePath());
    return path;
}

void MainWindow::offerToOpen(const QString& path, const QString& what, const QString& program) {
    // arg() binds to the literal before the joining, and fills both places at once, so a "%1"
    // inside a file name or in `what` stays as text.
    const QString where = what + QStringLiteral(" збережено у файлі «%1» у теці «%2».")
                                     .arg(QFileInfo(path).fileName(), QFileInfo(path).absolutePath());
    bool open = false;
    if (services_.offerToOpen) {
        open = services_.offerToOpen(where);
    } else {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnelo"), where, QMessageBox::NoButton, this);
        QPushButton* openButton = box.addButton(QStringLiteral("Відкрити"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Закрити"), QMessageBox::RejectRole);
        box.setDefaultButton(openButton);
        box.exec();
        open = box.clickedButton() == openButton;
    }
    if (!open) return;
    // The message below appears both when no opener is set and when the opener reports failure.
    // Its sentence runs on into `program`, so callers pass that in the instrumental case.
    if (services_.openUrl && services_.openUrl(QUrl::fromLocalFile(path))) return;
    showMessage({"Файл «" + QFileInfo(path).fileName().toStdString() +
                     "» не відкрито: у системі не знайдено програми, що відкриває такі файли. "
                     "Відкрийте його " + program.toStdString() + ".",
                 calc::MessageKind::Message});
}

void MainWindow::makeReport() {
    if (!consistentRun()) return;
    const QString path = chooseDocumentPath(WindowServices::Document::Report, QStringLiteral(".xlsx"));
    if (path.isEmpty()) return;
    report::WriteReport(state_, path.toStdString(), services_.creationDate.When());
    offerToOpen(path, QStringLiteral("Звіт"), QStringLiteral("програмою для електронних таблиць"));
}

// One chosen path yields two files: the PDF there and an ODT whose path OdtBeside derives from it.
// Only the PDF is offered for opening; the ODT is just named in the message.
void MainWindow::makeNote() {
    if (!consistentRun()) return;
    const QString path = chooseDocumentPath(WindowServices::Document::Note, QStringLiteral(".pdf"));
    if (path.isEmpty()) return;
    const report::CalculationNote note = report::BuildCalculationNote(state_, {});
    const std::filesystem::path pdf = path.toStdString();
    note::WriteNote(note, pdf, note::OdtBeside(pdf), services_.creationDate.When());
    offerToOpen(path,
                QStringLiteral("Пояснювальну записку (PDF, і ODT поруч: «%1»)")
                    .arg(QString::fromStdString(note::OdtBeside(pdf).filename().string())),
                QStringLiteral("переглядачем PDF"));
}

void MainWindow::drawWheel() {
    if (!consistentRun()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors are stacked, so each set needs one restore; the guard makes it on leaving
    // by an exception as well.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    drawing::Button2Click(state_, *this, *services_.drawingApp, services_.templates.wheel);
}

bool MainWindow::confirm(const QString& question) {
    if (services_.confirm) return services_.confirm(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tarnelo"), question, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(QStringLiteral("Так"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Ні"), QMessageBox::NoRole);
    // Refusal is the default: Enter at once, or closing the box, doesn't count as consent.
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void MainWindow::recalculateAll() {
    std::optional<std::string> module;
    // The combo box's text is passed on only if the document reports a pick; otherwise the
    // optional stays empty, so a text merely standing there isn't taken for a choice.
    if (document_->modulePicked()) module = text("ComboBox9");
    calc::RecalculateAll(state_, *this, module);
}

void MainWindow::showNextStep() {
    const std::optional<calc::ChainStep> next = calc::NextStep(state_);
    // Indexed by the value of ChainStep, so the order must match that enum and a new step needs
    // its button here.
    static const char* const kStepButtons[] = {"Button4", "Button6", "Button5"};
    QTabBar* bar = tabs_->tabBar();
    for (int tab = 0; tab < tabs_->count(); ++tab) {
        // All tabs are cleared first, so the old mark goes even when no step is left. An invalid
        // QColor restores the palette's own colour.
        bar->setTabTextColor(tab, QColor());
        tabs_->setTabToolTip(tab, {});
    }
    if (!next) return;
    // A colour, not an icon or a sign: the captions keep their widths and nothing moves.
    const int tab = calc::TabOf(*next);
    bar->setTabTextColor(tab, kNextStepColour);
    tabs_->setTabToolTip(tab, QStringLiteral("Наступний крок: «%1» на цій вкладці")
                                  .arg(CommandCaption(widget(kStepButtons[static_cast<int>(*next)]))));
}

// Moves each control into a holder together with its unit label. It needs the tabs already built
// and should run once, as another call would wrap the controls again.
void MainWindow::showUnits() {
    for (const calc::ControlUnit& entry : calc::kControlUnits) {
        QWidget* w = widget(entry.control);
        // The results of tabs 3 and 4 carry their units in their captions (a unit label beside
        // each would widen their value column, and the captions and the checks would then wrap
        // beyond the start size); one without a caption unit gets no label either.
        const int tab = TabHolding(tabs_, w);
        if (qobject_cast<QLabel*>(w) && (tab == 2 || tab == 3)) continue;
        if (w->property(kUnitInCaption).toBool()) continue;
        QWidget* parent = w->parentWidget();
        // The control may sit in a layout nested inside its parent's, and the replacement must be
        // made in the one that holds it directly.
        QLayout* layout = parent ? LayoutHolding(parent->layout(), w) : nullptr;
        if (!layout) continue;
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(3);
        // The holder takes over the control's place, so this must come before the control is added
        // to `row`, which would remove it from `layout`. replaceWidget hands back the old layout
        // item, and the delete frees that, not the control.
        delete layout->replaceWidget(w, holder);
        row->addWidget(w, 1);
        auto* unit = new QLabel(Qs(entry.unit));
        unit->setObjectName(QStringLiteral("unit_") + Qs(entry.control));
        QFont font = unit->font();
        font.setPixelSize(11);
        unit->setFont(font);
        unit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);  // no taller rows
        row->addWidget(unit, 0);
        // The pair takes the room the control had: nothing beside it moves.
        const int taken = unit->sizeHint().width() + row->spacing();
        // With a label 20 wide and spacing 3, `taken` is 23: a maximum of 80 becomes 57, while 40
        // stops at the floor of 24. A control without a maximum keeps none.
        if (w->maximumWidth() < QWIDGETSIZE_MAX) w->setMaximumWidth(std::max(w->maximumWidth() - taken, 24));
        // Without an explicit minimum the control's own hint is the start; setting a smaller one
        // lets the layout shrink it below that hint to make room for the label.
        const int least = w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width();
        w->setMinimumWidth(std::max(least - taken, 24));
        // Outer layouts now see only the holder, so it must stretch and shrink as the control did.
        holder->setSizePolicy(w->sizePolicy());
        unitLabels_.emplace(std::string(entry.control), unit);
    }
}

}  // namespace tarnelo::app
