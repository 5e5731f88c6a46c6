// The starter pack's tables, for the tests that prove them sound.
#pragma once

#include <gmock/gmock.h>

#include "platform/io/file_system.h"
#include "tables/config_data_manager.h"

namespace tables {

class ContentTest : public testing::Test {
protected:
    /// Fails, saying who named it, unless a row has that value in that column.
    template <class Row, class T, class Value, class Owner>
    void expectRow(T Row::*column, const Value& value, const Owner& namedBy) {
        EXPECT_TRUE(data.find(column, value)) << Row::SCHEMA.name << " lacks " << value << ", named by " << namedBy;
    }

    pf::TemporaryFolder home;
    pf::FileSystem files = pf::FileSystem::forPack(home.path());
    fw::ConfigDataManager data{files};
};

}  // namespace tables
