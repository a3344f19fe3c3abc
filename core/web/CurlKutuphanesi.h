#pragma once
// libcurl is opened when the first request needs it, not when the program starts: the library
// and the TLS, Kerberos and LDAP libraries it brings would otherwise sit in memory (about 4 MB)
// for a download the user makes once a month. The calls are the library's own.

#include <curl/curl.h>

namespace ms {

struct CurlKutuphanesi {
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
};

// The library, opened and initialised at the first call; null when it is not installed or
// lacks a call (the requests then fail as when no connection can be made).
const CurlKutuphanesi* Curl();

}  // namespace ms
