#pragma once

class TMain;

// Serves the "&Lingua" menu (the language modules beside the program, the language command and
// its run at start-up through the hook applyLanguage) and the "&Aiuto" menu (the information
// window and the operator's manual).
void wireLanguages(TMain& window);
