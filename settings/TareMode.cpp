/*
 * Maps the three tare fields of MachineSettings to and from the installation dialog's list: two
 * fixed items, then one item per gram step.
 */
#include "TareMode.h"

#include "MachineSettings.h"

#include <QCoreApplication>

namespace {

constexpr int kLargestStep = 6;

} // namespace

TareMode tareMode(const MachineSettings& s) {
    if (!s.taratazza) {
        return TareMode::PerLine;
    }
    return s.tarainc ? TareMode::Incremental : TareMode::PerCup;
}

QStringList tareItems() {
    QStringList items{QCoreApplication::translate("TareMode", "TARA/LINEA"),
                      QCoreApplication::translate("TareMode", "TARA/TAZZA")};
    for (int step = 1; step <= kLargestStep; ++step) {
        items << QCoreApplication::translate("TareMode", "TARA INC.(%1gr)").arg(step);
    }
    return items;
}

int tareItemIndex(const MachineSettings& s) {
    switch (tareMode(s)) {
    case TareMode::PerLine:
        return 0;
    case TareMode::PerCup:
        return 1;
    case TareMode::Incremental:
        break;
    }
    // Steps start at item 2: lev_dtara 3 gives 4, the item "TARA INC.(3gr)".
    return s.lev_dtara + 1;
}

void setTareFromItem(MachineSettings& s, int itemIndex) {
    // The list runs from 0 to kLargestStep + 1, that is 0 to 7.
    if (itemIndex < 0 || itemIndex > kLargestStep + 1) {
        return;
    }
    s.taratazza = itemIndex >= 1;
    s.tarainc = itemIndex >= 2;
    // Items 0 and 1 leave lev_dtara as it was; item 4 sets lev_dtara to 3, the inverse of
    // tareItemIndex.
    if (itemIndex >= 2) {
        s.lev_dtara = itemIndex - 1;
    }
}
