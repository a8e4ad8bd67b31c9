#pragma once

#include "ServiceRun.h"
#include "clDravo.h"

#include <QCoroTask>

#include <optional>

// The next record of a streamed test through the link's poll operation (PollLineCalibration,
// PollEncoderTest, ...): nothing when none came or no stream runs.
template <typename Record>
QCoro::Task<std::optional<Record>> pollStream(ServiceRun& run, bool (cDravo::*poll)(Record&)) {
    const std::optional<Record> record =
        co_await controllerExchange(run, [poll](cDravo& c) -> std::optional<Record> {
            Record taken;
            if (!(c.*poll)(taken))
                return std::nullopt;
            return taken;
        });
    co_return record;
}
