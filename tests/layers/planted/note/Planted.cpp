// Planted layering violations for the check's own test (never compiled).
#include "report/CalculationNote.h"
#include <QTextDocument>
#include <QWidget>
#include "cad/Drawing.h"
