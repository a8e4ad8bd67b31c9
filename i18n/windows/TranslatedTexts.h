#pragma once

#include <QString>

class QObject;
class QWidget;

// Texts of controls built by free functions (menus, panels, captions), kept as their source text
// and context on the control itself, so that one sweep sets them again in the language in force.
// A "%1" in the source takes the number given.

// Sets the text (a label's, a button's, an entry's) or the title (a menu's, a group box's).
void setTranslatedText(QObject* control, const char* context, const char* source, int number = -1);
void setTranslatedToolTip(QWidget* control, const char* context, const char* source);
// The tab title of a page of a QTabWidget (set once the page is in its tab widget).
void setTranslatedTabText(QWidget* page, const char* context, const char* source, int number = -1);

// The control's text is data from now on: no sweep sets it again.
void forgetTranslatedText(QObject* control);

// Sets again every text under root (root included) that the functions above remembered.
void retranslateTexts(QObject* root);
