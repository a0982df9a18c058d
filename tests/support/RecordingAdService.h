#pragma once
// An advertising service for tests: every placement is ready, and each show is recorded.
#include <string>
#include <vector>

#include "engine/platform/AdService.h"

namespace mr {

class RecordingAdService : public AdService {
public:
    std::vector<std::string> shown;   // placements shown, in order

    void Initialize(const std::string&, bool) override {}
    void AddListener(AdListener*) override {}
    void RemoveListener(AdListener*) override {}
    void Load(const std::string&) override {}
    bool IsReady(const std::string&) const override { return true; }
    void Show(const std::string& placementId) override { shown.push_back(placementId); }
};

}  // namespace mr
