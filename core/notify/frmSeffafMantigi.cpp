#include "notify/frmSeffafMantigi.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ms {

namespace {

bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    while (end && *end == ' ') ++end;
    if (end == text.c_str() || (end && *end != '\0') || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::uint32_t ParseColour(const std::string& text, std::uint32_t fallback) {
    if (text.empty()) return fallback;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || v < INT32_MIN || v > UINT32_MAX) return fallback;
    return static_cast<std::uint32_t>(v);
}

}  // namespace

void frmSeffafMantigi::Form_Load() {
    if (!ParseFloat(ayarlar_.KalanUst, Top)) Top = 10;
    if (!ParseFloat(ayarlar_.KalanSol, Left)) Left = 1230;
    YaziRengi = ParseColour(ayarlar_.KalanYaziRenk, 65535);
    ArkaRenk = ParseColour(ayarlar_.KalanArkaRenk, 65280);
}

void frmSeffafMantigi::Form_MouseDown(std::int16_t Button, float X, float Y) {
    if (Button != 1) return;
    startX_ = X;
    startY_ = Y;
}

bool frmSeffafMantigi::Form_MouseMove(std::int16_t Button, float X, float Y) {
    if ((Button & 1) == 0) return false;
    Top = Top + Y - startY_;
    Left = Left + X - startX_;
    return true;
}

void frmSeffafMantigi::lblVakit_MouseUp() {
    ayarlar_.KalanUst = TwipsText(Top);
    ayarlar_.KalanSol = TwipsText(Left);
    ayarlar_.Update();
}

std::string frmSeffafMantigi::TwipsText(float twips) {
    if (std::nearbyint(twips) == twips && std::fabs(twips) < 1e7f)
        return std::to_string(static_cast<long>(twips));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(twips));
    return buf;
}

}  // namespace ms
