#pragma once
// Work run aside: on a worker thread where the platform has threads, and in the browser build
// (which has none) when its result is first waited for. Either way the future gives the result.
#include <future>
#include <utility>

namespace mr {

// Whether work run aside runs beside the caller (false in the browser, where it runs when waited for).
#ifdef __EMSCRIPTEN__
inline constexpr bool kAsideRunsBeside = false;
#else
inline constexpr bool kAsideRunsBeside = true;
#endif

template <class Work>
auto RunAside(Work work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::move(work));
#else
    return std::async(std::launch::async, std::move(work));
#endif
}

}  // namespace mr
