// Planted layering violations for the check's own test (never compiled).
#include "report/Report.h"
#include "cad/ExportDrawing.h"
#include <QGuiApplication>
#include <QApplication>
#include "app/MainWindow.h"
#include "tests/app/FormDriver.h"
