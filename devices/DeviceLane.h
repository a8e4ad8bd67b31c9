#pragma once

#include "Exchange.h"
#include "ExchangeLane.h"
#include "InterruptiblePort.h"

#include <memory>
#include <string>
#include <type_traits>

// A device link (cDravo, cPellix) that lives on an I/O thread of its own. Flows reach it only
// through exchange(), whose work runs on that thread, one exchange at a time, in the order they
// were asked for: two flows never meet inside one exchange, and the user-interface thread never
// waits on the line.
template <typename Device> class DeviceLane {
public:
    // makeDevice(port, messenger) builds the device on the port; what the device reports while it
    // works is shown through shownBy once its exchange is over.
    template <typename MakeDevice>
    DeviceLane(const std::string& name, std::unique_ptr<IPort> port, Messenger& shownBy,
               MakeDevice makeDevice)
        : lane_(name, shownBy) {
        auto interruptible = std::make_unique<InterruptiblePort>(std::move(port));
        port_ = interruptible.get();
        device_ = makeDevice(std::move(interruptible), lane_.deviceMessenger());
    }

    ~DeviceLane() { shutDown(); }
    DeviceLane(const DeviceLane&) = delete;
    DeviceLane& operator=(const DeviceLane&) = delete;

    // work(Device&) runs on the I/O thread and returns what the flow needs. It captures plain
    // values (numbers, flags) by value, and anything else by reference to the flow's own locals,
    // which live in the suspended flow until the exchange is over; never a member the
    // user-interface thread may change meanwhile. (Only trivially destructible captures compile:
    // g++ 12 destroys a lambda temporary inside a co_await expression twice.)
    template <typename Work> auto exchange(Work work) {
        static_assert(std::is_trivially_destructible_v<Work>,
                      "capture strings and other owners by reference to the flow's locals");
        using Result = std::invoke_result_t<Work&, Device&>;
        return Exchange<Result>(
            lane_, [this, work = std::move(work)]() mutable { return work(*device_); });
    }

    bool closed() const { return lane_.closed(); }

    // Ends the running exchange at once, fails the ones still waiting (their flows resume before
    // this returns) and closes the device's line.
    void shutDown() {
        if (closed()) {
            return;
        }
        lane_.shutDown([this] { port_->Interrupt(); });
        device_->Close();
    }

private:
    ExchangeLane lane_;
    InterruptiblePort* port_ = nullptr; // owned by the device
    std::unique_ptr<Device> device_;
};
