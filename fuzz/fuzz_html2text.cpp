// Feeds arbitrary bytes to the HTML conversion as if they were a page of the web service, and
// on small pages compares the result with the plain character-by-character version, so that
// the shortcuts of the real conversion (remembered row scans above all) are checked as well.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Html2TextReference.h"
#include "web/modHTML2Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const std::string text = ms::HTML2Text(page);

    // The plain version is quadratic on purpose; keep it to pages it reads quickly.
    if (size <= 4096 && text != ms::test::ReferenceHtml2Text(std::string(page)).Run()) {
        std::abort();
    }

    // Reference names are at most six characters in a page, but the procedure takes any text.
    const std::string decoded = ms::DecodeEntity(page.substr(0, 64));
    if (decoded.size() > 1) std::abort();
    const std::string blankless = ms::RemoveSpaces(page);
    if (blankless.find(' ') != std::string::npos) std::abort();
    return 0;
}
