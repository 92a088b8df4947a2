#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vantrel::testing_support {

// The test name of a table row whose struct carries its own `name`.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

}  // namespace vantrel::testing_support
