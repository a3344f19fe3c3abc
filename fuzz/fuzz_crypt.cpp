// Feeds arbitrary bytes to the times-file reader as if they were the file, and checks two
// properties beyond "no crash":
//  - a file that decrypts and verifies is exactly the file the writer makes for its body;
//  - the reader shows at most one message box per file.
// The same bytes taken as a body must survive a write and a read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/clsCrypt.h"
#include "platform/IMessageBox.h"

namespace {

class CountingBox final : public ms::IMessageBox {
public:
    ms::MsgResult Show(std::string_view, std::string_view, ms::MsgIcon, ms::MsgButtons) override {
        ++shown;
        return ms::MsgResult::Ok;
    }
    int shown = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    CountingBox box;
    ms::clsCrypt reader(box);
    const std::string body = reader.DoDecryptBytes(input);
    if (box.shown > 1) std::abort();
    if (!body.empty()) {
        if (box.shown != 0) std::abort();
        ms::clsCrypt writer(box);
        if (writer.DoEncryptBytes(body) != input) std::abort();
    }

    CountingBox quiet;
    ms::clsCrypt writer(quiet);
    const std::string file = writer.DoEncryptBytes(input);
    if (file.size() != (18 + input.size()) / 8 * 8 + 8) std::abort();
    ms::clsCrypt again(quiet);
    if (again.DoDecryptBytes(file) != input || quiet.shown != 0) std::abort();
    return 0;
}
