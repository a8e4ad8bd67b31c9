/*
 * Resets the controller once the operator confirms the machine is empty, by logging the reset and
 * asking the polling loop to reconfigure, zero and rediscover it.
 */
#include "ControllerReset.h"

#include "ServiceRun.h"

#include <QCoreApplication>

void resetController(ServiceRun& run) {
    if (!run.question(QCoreApplication::translate(
            "ControllerReset",
            "Verificare che la macchina sia vuota, premere Sì per eseguire il reset della "
            "centralina.")))
        return;
    run.log("Reset da operatore\r\n");
    run.reconfigure(true);
    run.forgetController();
}
