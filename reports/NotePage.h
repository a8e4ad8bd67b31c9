#pragma once

#include "GradeSheet.h"
#include "ReportDocument.h"

class ReportCanvas;

// The one drawing routine of the delivery-note reports and of the running totals: the page of
// a GradeSheet.
void drawGradeSheet(ReportCanvas& canvas, const GradeSheet& sheet);

// The sheet as a document; name is what the print queue and a PDF file call it.
ReportDocument gradeSheetDocument(const GradeSheet& sheet, const QString& name);
