/*
 * Registers one window class whose procedure is Route and creates windows of that class or of the
 * standard control classes, recording each one so the destructor can destroy it. Route hands a
 * message to the owner's WndProc only if it appears among the first count_ entries of table_, or
 * if count_ is -1. Everything else, and anything the owner leaves unhandled, goes to the default
 * procedure. Once an owner that was set has expired, its window is destroyed on its next message.
 */
#include "notify/clsWindow.h"

#include <algorithm>

namespace ms {

namespace {

// Entry 0 is empty because WindowCreate uses the registered class_ for selector 0.
constexpr const char* kStandardClasses[] = {"",          "BUTTON",    "COMBOBOX", "EDIT",
                                            "LISTBOX",   "MDICLIENT", "RichEdit", "RICHEDIT_CLASS",
                                            "SCROLLBAR", "STATIC"};

// Window 1234 gets the key "1234h".
std::string Key(WinHandle hWnd) { return std::to_string(hWnd) + "h"; }

}  // namespace

clsWindow::clsWindow(IWindowSystem& system) : system_(system) {}

// Destroys the windows newest first, then unregisters the class only if registration succeeded.
clsWindow::~clsWindow() {
    // Messages that still arrive while the windows go away get the default treatment.
    count_ = 0;
    while (!windows_.empty()) {
        const WinHandle h = windows_.back().second;
        windows_.pop_back();
        system_.DestroyWindow(h);
    }
    if (!class_.empty()) system_.UnregisterClass(class_);
}

void clsWindow::Owner(iWindow& NewOwner) {
    owner_ = &NewOwner;
    ownerAlive_ = NewOwner.Token();
    ownerSet_ = true;
}

// Only the first count_ slots are searched, and a freed slot (-1) is reused. For example, [15, -1,
// 512] with count 3 becomes [15, 7, 512] after AddMsg(7). After route-all (count_ -1), no slots
// are searched, so the number is appended and count_ becomes the table size, which ends route-all.
void clsWindow::AddMsg(std::int32_t uMsg) {
    if (uMsg == -1) {
        count_ = -1;
        return;
    }
    const auto used = static_cast<std::size_t>(std::max(count_, 0));
    for (std::size_t i = 0; i < used && i < table_.size(); ++i) {
        if (table_[i] == -1) {
            table_[i] = uMsg;
            return;
        }
        if (table_[i] == uMsg) return;
    }
    table_.push_back(uMsg);
    count_ = static_cast<std::int32_t>(table_.size());
}

// DelMsg(-1) keeps the table, so the next AddMsg sets count_ to the full size and routes all the
// earlier entries again.
void clsWindow::DelMsg(std::int32_t uMsg) {
    if (uMsg == -1) {
        count_ = 0;
        return;
    }
    const auto used = static_cast<std::size_t>(std::max(count_, 0));
    for (std::size_t i = 0; i < used && i < table_.size(); ++i) {
        if (table_[i] == uMsg) {
            table_[i] = -1;
            return;
        }
    }
}

bool clsWindow::WindowClassRegister(const std::string& sClass, std::uint32_t colBackground,
                                    std::int32_t style, std::int32_t hCursor, std::int32_t hIcon,
                                    std::int32_t hIconSm, std::int32_t cbClassExtra,
                                    std::int32_t cbWndExtra) {
    WindowClass wc{sClass, colBackground, style, hCursor, hIcon, hIconSm, cbClassExtra, cbWndExtra};
    const bool ok = system_.RegisterClass(wc, [this](WinHandle h, std::int32_t m, std::int32_t w,
                                                     std::int32_t l) { return Route(h, m, w, l); });
    if (ok) class_ = sClass;
    return ok;
}

WinHandle clsWindow::WindowCreate(std::int32_t dwExStyle, std::int32_t dwStyle, int selector,
                                  std::int32_t x, std::int32_t y, std::int32_t nWidth,
                                  std::int32_t nHeight, const std::string& sText,
                                  WinHandle hWndParent, std::int32_t hMenu, std::int32_t lParam) {
    // An out-of-range selector creates nothing and returns 0; only nonzero handles are recorded.
    if (selector < 0 || selector > 9) return 0;
    WindowCreation wc;
    wc.exStyle = dwExStyle;
    wc.style = dwStyle;
    wc.className = selector == 0 ? class_ : kStandardClasses[selector];
    wc.x = x;
    wc.y = y;
    wc.width = nWidth;
    wc.height = nHeight;
    wc.text = sText;
    wc.parent = hWndParent;
    wc.menu = hMenu;
    wc.param = lParam;
    const WinHandle h = system_.CreateWindow(wc);
    if (h != 0) windows_.emplace_back(Key(h), h);
    return h;
}

bool clsWindow::WindowDestroy(WinHandle hWnd) {
    const std::string key = Key(hWnd);
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&](const auto& w) { return w.first == key; });
    if (it == windows_.end()) return false;
    windows_.erase(it);
    system_.DestroyWindow(hWnd);
    return true;
}

std::int32_t clsWindow::CallDefWndProc(WinHandle hWnd, std::int32_t uMsg, std::int32_t wParam,
                                       std::int32_t lParam) {
    return system_.DefWindowProc(hWnd, uMsg, wParam, lParam);
}

bool clsWindow::Routed(std::int32_t uMsg) const {
    if (count_ == -1) return true;
    const auto used = std::min(static_cast<std::size_t>(std::max(count_, 0)), table_.size());
    return std::find(table_.begin(), table_.begin() + static_cast<std::ptrdiff_t>(used), uMsg) !=
           table_.begin() + static_cast<std::ptrdiff_t>(used);
}

std::int32_t clsWindow::Route(WinHandle hWnd, std::int32_t uMsg, std::int32_t wParam,
                              std::int32_t lParam) {
    // The expiry check comes before the routing check, so even unrouted messages destroy an
    // orphaned window. busy_ stays 1 while the owner's WndProc runs.
    if (ownerSet_ && ownerAlive_.expired()) {
        system_.DestroyWindow(hWnd);
        return 0;
    }
    if (count_ == 0 || owner_ == nullptr || !Routed(uMsg))
        return system_.DefWindowProc(hWnd, uMsg, wParam, lParam);
    bool bHandled = false;
    std::int32_t lReturn = 0;
    busy_ = 1;
    owner_->WndProc(bHandled, lReturn, hWnd, uMsg, wParam, lParam);
    busy_ = 0;
    if (!bHandled) lReturn = system_.DefWindowProc(hWnd, uMsg, wParam, lParam);
    return lReturn;
}

}  // namespace ms
