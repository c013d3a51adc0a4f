#include "port_base.h"
#include "ppdev_ports.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::PpdevPorts;

const std::string missing = "/nonexistent/parport0";
const std::string missing_too = "/nonexistent/parport1";

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PpdevPorts, NoDeviceNodesMeansNoAccessAndSaysSoForEach) {
    PpdevPorts ports(missing, missing_too);
    EXPECT_FALSE(ports.Open());
    const std::string reason = ports.FailureReason();
    EXPECT_TRUE(mentions(reason, missing + ": no such device")) << reason;
    EXPECT_TRUE(mentions(reason, missing_too + ": no such device")) << reason;
}

TEST(PpdevPorts, DeviceThatIsNoParallelPortIsRefused) {
    PpdevPorts ports("/dev/null", missing_too);
    EXPECT_FALSE(ports.Open());
    EXPECT_TRUE(mentions(ports.FailureReason(), "/dev/null: not a parallel port device"))
        << ports.FailureReason();
}

// A port without its device behaves like one with no cable: the status reads all ones, so the
// link check fails as it does when nothing is attached.
TEST(PpdevPorts, PortWithoutDeviceReadsAllOnesAndIgnoresWrites) {
    PpdevPorts ports(missing, missing_too);
    ports.Open();
    for (const int base : {lpt1_base, lpt2_base}) {
        ports.Out(base, 0x03);
        ports.Out(base + 2, 0x00);
        EXPECT_EQ(ports.In(base + 1), 0xFF);
    }
    EXPECT_TRUE(ports.LastIoError().empty());
}

TEST(PpdevPorts, CloseWithoutOpenIsHarmless) {
    PpdevPorts ports(missing, missing_too);
    ports.Close();
    EXPECT_EQ(ports.In(lpt1_base + 1), 0xFF);
}

} // namespace
