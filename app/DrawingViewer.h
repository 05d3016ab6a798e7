// The visible drawing application: one tab per drawing, zoom to fit, wheel zoom, pan, layer
// colours, the list of rejected answers, Save as in every export format.
#pragma once

#include <QWidget>
#include <memory>

#include "cad/BuiltInDrawingApp.h"

class QTabWidget;

namespace tarnelo::app {

class DrawingViewer : public QWidget {
public:
    explicit DrawingViewer(QWidget* parent = nullptr);

    // Listens to the application: each drawn document opens a new tab, Visible shows the
    // window, Quit closes every tab and the window.
    void Attach(cad::BuiltInDrawingApp& app);

    void ShowDocument(std::shared_ptr<const cad::Document> document);
    void CloseAll();
    int DocumentCount() const;

    // Writes the current tab's drawing, atomically, in the export format of the path's
    // extension. Throws std::runtime_error with a message for the user.
    void SaveCurrent(const std::string& path) const;

    // The kinds of file the save dialog offers, one per export format, in the table's order.
    static QString SaveFilter();

private:
    void SaveAs();
    void FitCurrent();

    QTabWidget* tabs_;
};

}  // namespace tarnelo::app
