#pragma once

class ServiceRun;

// "&Reset Centralina": after the operator confirms, the program treats the controller as freshly
// switched on. The polling loop then finds it again, identifies it, sends the installation and
// "Z", and shows its program again.
void resetController(ServiceRun& run);
