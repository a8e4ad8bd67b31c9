#pragma once

#include <string>

// The name generator of the parameterised suites: each case carries its own name, so that ctest
// lists "Suite/Test/name" and a failing case names itself instead of printing its bytes.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const {
        return info.param.name;
    }
};
