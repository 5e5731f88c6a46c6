// The fixture that behaviour tests derive from. It fails a test on any report it did not expect, and on leaked nodes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/error_log.h"
#include "support/test_runtime.h"

namespace test {

/// A base of its own, so that it is there before the runtime starts and after it has gone.
class StrictTest : public ::testing::Test {
public:
    StrictTest();
    ~StrictTest() override;

    /// Fails unless something containing `text` has been reported; forgets those reports.
    void expectReport(std::string_view text);
    std::vector<std::string> takeReports() { return _reports.take(); }

private:
    pf::ErrorLog _reports;
    int _nodesBefore;
};

class RuntimeTest : public StrictTest, public TestRuntime {
public:
    using TestRuntime::TestRuntime;
};

}  // namespace test
