#pragma once

#include <Qt>
#include <functional>

class TMain;

// A function key of the main window: it acts on key down anywhere in the window, its fields
// included, and never while one of its modal windows is open. A key that needs the controller
// does nothing while the controller is not connected.
void addFunctionKey(TMain& window, Qt::Key key, bool needsController, std::function<void()> action);

// Every key the operator lets go of in the window beeps.
void beepOnKeyUp(TMain& window);
