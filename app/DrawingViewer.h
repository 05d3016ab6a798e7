// The visible drawing application: one tab per drawing, zoom to fit, keyboard and wheel zoom,
// pan, layer colours, the list of rejected answers, saving in every export format, printing,
// and the question before an unsaved drawing is closed.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "cad/BuiltInDrawingApp.h"

class QPrinter;
class QTabWidget;

namespace tarnelo::app {

class DrawingViewer : public QWidget {
public:
    explicit DrawingViewer(QWidget* parent = nullptr);

    // Listens to the application: each drawn document opens a new tab, Visible shows the
    // window, Quit closes every tab and the window (the question is asked before, by
    // ConfirmClose).
    void Attach(cad::BuiltInDrawingApp& app);

    void ShowDocument(std::shared_ptr<const cad::Document> document);
    void CloseAll();
    int DocumentCount() const;
    bool IsSaved(int tab) const;

    // Writes the current tab's drawing, atomically, in the export format of the path's
    // extension. Throws std::runtime_error with a message for the user.
    void SaveCurrent(const std::string& path);

    // Asks "Зберегти креслення?" for every drawing not saved since it was drawn, saving those
    // the user wants saved. False when the user cancels or a save does not happen: nothing is
    // to be closed then.
    bool ConfirmClose();

    // Ctrl+S: the current drawing to the file it was last saved to, or as Ctrl+Shift+S.
    bool Save();
    // Ctrl+Shift+S: asks for the file, in the folder last saved to, proposing the designation.
    bool SaveAs();
    // Zooms the current drawing about the middle of its view; Fit shows the whole sheet.
    void ZoomCurrent(double factor);
    void FitCurrent();
    // The current drawing's pixels per millimetre on screen.
    double CurrentScale() const;

    // Prints the current sheet: in its own size when the paper holds it (A2), otherwise
    // fitted to the paper; the scale is printed below the sheet. Returns the words stating it.
    QString PrintCurrent(QPrinter& printer) const;

    // The kinds of file the save dialog offers, one per export format, in the table's order.
    static QString SaveFilter();

    // What the user is asked, replaceable by tests. The answer to "Зберегти креслення?".
    enum class SaveAnswer { Save, Discard, Cancel };
    std::function<SaveAnswer(const QString& drawing)> askToSave;
    // The file to save to, given the folder and the proposed name; empty when cancelled.
    std::function<QString(const QString& folder, const QString& name)> askSavePath;
    // A save that failed, in words naming the file and why.
    std::function<void(const QString& message)> showError;
    // The drawing's designation at the moment it is drawn: the proposed file name.
    std::function<QString()> designation;

    // The print dialog for the current drawing; false when no drawing is open.
    bool Print();

    // The division between a drawing and its list of refused answers, as the user last left
    // it; new pages take it (kept between sessions by main).
    QByteArray splitterState;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool SaveTo(const QString& path);
    void PlaceOnScreen();

    QTabWidget* tabs_;
    QString lastFolder_;
    bool placed_ = false;
};

}  // namespace tarnelo::app
