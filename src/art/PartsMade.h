#pragma once
// Which parts of a library made part by part are made already.
#include <vector>

namespace mr {

class PartsMade {
public:
    // Marks part `n` of `count` as made; false when it was made already or is out of range.
    bool Claim(int n, int count) {
        if (n < 0 || n >= count || Has(n)) return false;
        made_.resize(size_t(count), false);
        made_[size_t(n)] = true;
        return true;
    }
    // Whether part `n` is made.
    bool Has(int n) const { return n >= 0 && size_t(n) < made_.size() && made_[size_t(n)]; }

private:
    std::vector<bool> made_;   // by part
};

}  // namespace mr
