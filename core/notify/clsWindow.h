#pragma once
// Lets a plain object own windows and receive a chosen set of their messages through iWindow;
// every other message goes straight to the system's default procedure.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "notify/IWindowSystem.h"
#include "notify/WinSubHook.h"

namespace ms {

class clsWindow {
public:
    explicit clsWindow(IWindowSystem& system);
    ~clsWindow();
    clsWindow(const clsWindow&) = delete;
    clsWindow& operator=(const clsWindow&) = delete;

    void Owner(iWindow& NewOwner);
    // -1 routes every message; otherwise adds one message number, reusing a free slot.
    void AddMsg(std::int32_t uMsg);
    // -1 routes nothing any more; otherwise frees the first slot holding the number.
    void DelMsg(std::int32_t uMsg);

    bool WindowClassRegister(const std::string& sClass, std::uint32_t colBackground,
                             std::int32_t style, std::int32_t hCursor, std::int32_t hIcon,
                             std::int32_t hIconSm, std::int32_t cbClassExtra,
                             std::int32_t cbWndExtra);
    // selector 0 is the class registered here, 1–9 the system's standard control classes.
    WinHandle WindowCreate(std::int32_t dwExStyle, std::int32_t dwStyle, int selector,
                           std::int32_t x, std::int32_t y, std::int32_t nWidth,
                           std::int32_t nHeight, const std::string& sText, WinHandle hWndParent,
                           std::int32_t hMenu, std::int32_t lParam);
    // False for a window this object did not create.
    bool WindowDestroy(WinHandle hWnd);
    std::int32_t CallDefWndProc(WinHandle hWnd, std::int32_t uMsg, std::int32_t wParam,
                                std::int32_t lParam);
    const std::string& Class() const { return class_; }

    // The window procedure of the registered class; the system calls it for every message.
    std::int32_t Route(WinHandle hWnd, std::int32_t uMsg, std::int32_t wParam, std::int32_t lParam);

    std::int32_t MessageCount() const { return count_; }
    const std::vector<std::int32_t>& MessageTable() const { return table_; }
    bool Busy() const { return busy_ != 0; }
    std::size_t WindowCount() const { return windows_.size(); }

private:
    bool Routed(std::int32_t uMsg) const;

    IWindowSystem& system_;
    std::int32_t busy_ = 0;
    std::int32_t count_ = 0;
    std::vector<std::int32_t> table_;
    std::vector<std::pair<std::string, WinHandle>> windows_;  // key: handle + "h"
    iWindow* owner_ = nullptr;
    std::weak_ptr<const void> ownerAlive_;
    bool ownerSet_ = false;
    std::string class_;
};

}  // namespace ms
