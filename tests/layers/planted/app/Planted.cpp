// Planted layering violations for the check's own test (never compiled).
#include <QWidget>
#include "cad/BuiltInDrawingApp.h"
#include "report/Report.h"
#include "cli/BatchRun.h"
