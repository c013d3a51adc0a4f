#pragma once

#include "port_access.h"

// Port access whose opening succeeds or fails as the test says, counting the calls.
class FakePortAccess : public platform::PortAccess {
public:
    explicit FakePortAccess(bool opens = true) : opens(opens) {}

    bool Open() override {
        ++open_calls;
        return opens;
    }
    void Close() override { ++close_calls; }
    std::string FailureReason() const override { return opens ? "" : "no /dev/parport0"; }

    bool opens;
    int open_calls = 0;
    int close_calls = 0;
};
