#pragma once

class QLineEdit;

// The operator's note number (`bolla`) reaches the export file as it is stored, and there a ","
// parts the fields and CR LF ends the line: an edit that takes the number refuses those
// characters, typed or pasted, so that one note stays one line of the host's file.
void refuseExportSeparators(QLineEdit* field);
