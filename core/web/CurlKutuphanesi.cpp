#include "web/CurlKutuphanesi.h"

#include <dlfcn.h>

namespace ms {
namespace {

template <class F>
bool Al(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(lib, name));
    return out != nullptr;
}

const CurlKutuphanesi* Yukle() {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) return nullptr;
    static CurlKutuphanesi k{};
    CURLcode (*global_init)(long) = nullptr;
    const bool ok = Al(lib, "curl_global_init", global_init) &&
                    Al(lib, "curl_easy_init", k.easy_init) &&
                    Al(lib, "curl_easy_cleanup", k.easy_cleanup) &&
                    Al(lib, "curl_easy_setopt", k.easy_setopt) &&
                    Al(lib, "curl_slist_append", k.slist_append) &&
                    Al(lib, "curl_slist_free_all", k.slist_free_all) &&
                    Al(lib, "curl_multi_init", k.multi_init) &&
                    Al(lib, "curl_multi_cleanup", k.multi_cleanup) &&
                    Al(lib, "curl_multi_add_handle", k.multi_add_handle) &&
                    Al(lib, "curl_multi_remove_handle", k.multi_remove_handle) &&
                    Al(lib, "curl_multi_perform", k.multi_perform) &&
                    Al(lib, "curl_multi_info_read", k.multi_info_read) &&
                    Al(lib, "curl_multi_poll", k.multi_poll);
    // The library stays open for the rest of the run: its global state lives as long.
    if (!ok || global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &k;
}

}  // namespace

const CurlKutuphanesi* Curl() {
    static const CurlKutuphanesi* const k = Yukle();
    return k;
}

}  // namespace ms
