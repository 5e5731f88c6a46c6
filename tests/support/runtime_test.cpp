/*
 * Compares the count of live nodes at the end of a test with that at its start, and turns each
 * report still in the log into a failure.
 */
#include "support/runtime_test.h"

#include "platform/nodes/node.h"

namespace test {

StrictTest::StrictTest() : _nodesBefore(pf::Node::liveCount()) {}

StrictTest::~StrictTest() {
    for (const std::string& report : _reports.messages()) ADD_FAILURE() << "unexpected report: " << report;
    EXPECT_EQ(pf::Node::liveCount(), _nodesBefore) << "nodes outlived the runtime";
}

void StrictTest::expectReport(std::string_view text) {
    bool found = false;
    for (std::string& report : _reports.take()) {
        if (report.find(text) != std::string::npos) {
            found = true;
        } else {
            // Put back, so that the destructor still fails on it.
            _reports.add(std::move(report));
        }
    }
    EXPECT_TRUE(found) << "nothing was reported that contains: " << text;
}

}  // namespace test
