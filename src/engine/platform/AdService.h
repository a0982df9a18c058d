#pragma once
// The advertising service as the game uses it: initialise with a game
// identifier and a test flag, register listeners, load, ask readiness, show,
// and hear how a shown placement finished.
#include <string>
#include <vector>

namespace mr {

// How a shown placement ended.
enum class ShowResult { Failed, Skipped, Finished };

// Told about placements; every call arrives on the main thread.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    virtual void OnAdFinish(const std::string& placementId, ShowResult result) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void AddListener(AdListener* listener) = 0;
    virtual void RemoveListener(AdListener* listener) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;

    // The service the game uses (set by the scene that provides one; nullptr: none).
    static AdService* current() { return active; }
    static void SetCurrent(AdService* service) { active = service; }

private:
    static inline AdService* active = nullptr;
};

}  // namespace mr
