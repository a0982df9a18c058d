#pragma once
// Readable names for parameterised cases: the case's index and how it prints, cut down to
// letters, digits and underscores, so no raw bytes or punctuation end up in a test's name.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace mr::test {

struct ReadableCaseName {
    // "3_overlap_at_0_99_0" for the fourth case, which prints as "overlap at 0.99,0".
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        std::string name = std::to_string(info.index);
        bool gap = true;
        for (unsigned char c : ::testing::PrintToString(info.param)) {
            if (name.size() >= 60) break;
            if (std::isalnum(c)) {
                if (gap) name += '_';
                name += static_cast<char>(c);
                gap = false;
            } else {
                gap = true;
            }
        }
        return name;
    }
};

}  // namespace mr::test
