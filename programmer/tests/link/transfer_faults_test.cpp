/*
 * Checks that a refused port access makes the cable step it happens in return false and report
 * once. Each step is run twice on a fresh, link-checked LinkRig. In the first run the port fails
 * from its first access. In the second it fails after accesses_mid_step accesses succeed.
 */
#include "counting_image.h"
#include "link_rig.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pager_link::PagerImage;

// step runs one cable operation on the rig and returns its result.
struct PortFailureCase {
    std::string name;
    std::function<bool(LinkRig&)> step;
    // Accesses that go through before the port fails half-way through the step.
    std::size_t accesses_mid_step;
};

class PortFailure : public testing::TestWithParam<PortFailureCase> {};

// A refused port access is no data: the step it happened in fails, whatever the lines showed.
TEST_P(PortFailure, EndsTheCableStepAsAFailure) {
    // With 0 the very first access of the step fails; with the case's count the step gets part way
    // before the port fails.
    for (const std::size_t good_accesses : {std::size_t{0}, GetParam().accesses_mid_step}) {
        SCOPED_TRACE(testing::Message() << good_accesses << " good accesses");
        LinkRig rig;
        ASSERT_TRUE(rig.pager_cable.check_link());
        rig.cable.FailAfter(good_accesses);
        EXPECT_FALSE(GetParam().step(rig));
        // Exactly one report, even though later accesses in the step would also fail.
        EXPECT_EQ(rig.reports, std::vector<std::string>{"the parallel port failed: simulated "
                                                        "parallel port: Input/output error"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PortFailure,
    testing::Values(
        PortFailureCase{"Check", [](LinkRig& rig) { return rig.pager_cable.check_link(); }, 20},
        PortFailureCase{"Read",
                        [](LinkRig& rig) {
                            // The buffer is thrown away; only the read's result is checked.
                            PagerImage image{};
                            return rig.pager_cable.read_eeprom(image, rig.step);
                        },
                        3000},
        PortFailureCase{
            "Write",
            [](LinkRig& rig) { return rig.pager_cable.write_eeprom(counting_image(), rig.step); },
            3000},
        PortFailureCase{"Release", [](LinkRig& rig) { return rig.pager_cable.release_link(); }, 1}),
    [](const auto& info) { return info.param.name; });

} // namespace
