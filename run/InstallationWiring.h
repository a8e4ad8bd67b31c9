#pragma once

class TMain;

// Puts the installation into the run: "&Calibratrice" (the warning, the service password and the
// installation dialog; on "Salva" the settings are saved and applied, the devices opened again
// and the controller configured and zeroed at its next answer), "&Salva su Penna USB" and
// "&Ripristina da Penna USB". Every value a confirmed installation or a restore changes is
// written to kl2.log with its old and new value.
void wireInstallation(TMain& window);
