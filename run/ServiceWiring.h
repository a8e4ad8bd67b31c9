#pragma once

class TMain;

// Serves the entries of the menu "&Assistenza" with the service windows (service/), feeds the
// open one from the polling loop (the hook feedServiceWindow) and prepares them at start-up.
void wireService(TMain& window);
