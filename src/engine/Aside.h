#pragma once
// Work run aside: on a worker thread where the platform has threads, and in the browser build
// (which has none) when its result is first waited for. Either way the future gives the result.
#include <future>
#include <utility>

namespace mr {

template <class Work>
auto RunAside(Work work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::move(work));
#else
    return std::async(std::launch::async, std::move(work));
#endif
}

}  // namespace mr
