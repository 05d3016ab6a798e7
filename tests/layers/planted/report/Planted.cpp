// Planted layering violations for the check's own test (never compiled).
#include "calc/NumberForms.h"
#include <xlsxwriter.h>
#include <QtCore/QString>
#include "drawing/WheelDrawing.h"
