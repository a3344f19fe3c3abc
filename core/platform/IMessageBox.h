#pragma once
// Message boxes go through this interface so that the core never blocks on a window: the
// desktop shows a real dialog, the command line prints to standard error, tests record.

#include <string>
#include <string_view>

namespace ms {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgResult { Ok, Cancel, Yes, No };

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // prompt and title are Windows-1254 bytes
    virtual MsgResult Show(std::string_view prompt, std::string_view title,
                           MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok) = 0;
};

}  // namespace ms
