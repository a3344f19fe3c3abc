#pragma once
// The HTML conversion written the slow, obvious way: 1-based positions, tag names built one
// character at a time, comment ends found by stripping blanks from everything collected so far,
// and every row scan read to its end with no memory of earlier scans. It exists only to check
// that the shortcuts of the real conversion (remembered row scans, copied runs, the tracked
// comment end) change nothing. Quadratic on purpose; keep inputs small.

#include <cstdint>
#include <string>

#include "web/modHTML2Text.h"

namespace ms::test {

class ReferenceHtml2Text {
public:
    explicit ReferenceHtml2Text(std::string html) : h_(std::move(html)), L_(Len(h_)) {}

    std::string Run() {
        for (I_ = 1; I_ <= L_; ++I_) {
            if (C(I_) == '<' && !inComment_) {
                if (!Tag()) break;
            } else if (inBody_) {
                if (!Text()) break;
            }
        }
        return out_;
    }

private:
    static long Len(const std::string& s) { return static_cast<long>(s.size()); }
    // The code of the character at a 1-based position; -1 outside the input.
    int C(long pos) const {
        return pos >= 1 && pos <= L_ ? static_cast<unsigned char>(h_[pos - 1]) : -1;
    }
    static std::string Upper(std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return s;
    }
    static std::string Trim(const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        if (a == std::string::npos) return "";
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    }
    static std::string Left(const std::string& s, std::size_t n) { return s.substr(0, n); }
    static bool Is(const std::string& u, const std::string& tag) {
        return u == tag || Left(u, tag.size() + 1) == tag + " ";
    }
    bool Hidden() const { return inComment_ || inScript_; }
    void Emitted() { lws_ = atLineStart_ = atBlankLine_ = false; }
    void Ws() {
        if (lws_) return;
        if (!Hidden()) out_ += " ";
        lws_ = true;
        column_ = static_cast<std::uint16_t>(column_ + 1);
        if (column_ >= 75) {
            out_ += "\r\n";
            column_ = 0;
        }
    }

    bool Tag() {
        std::string tag;
        bool commentStop = false;
        I_ = I_ + 1;
        for (;;) {
            if (I_ > L_) return false;
            if (C(I_) == '>') break;
            tag += static_cast<char>(C(I_));
            I_ = I_ + 1;
            if (I_ >= L_) return false;
            if (tag == "!--") {
                commentStop = true;
                break;
            }
        }
        if (!commentStop && I_ + 1 <= L_ && C(I_ + 1) < 32) lws_ = true;
        long J = I_ + 1;
        if (J >= L_) return false;
        if (C(J) <= 32) {
            int passed = 0;
            while (C(J) <= 32) {
                passed = C(J);
                J = J + 1;
                if (J >= L_) return false;
            }
            lws_ = C(J) == '<' ? true : passed != ' ';
        }

        const std::string name = Trim(tag);
        const std::string u = Upper(name);
        if (Left(u, 1) == "/") {
            const std::string r = RemoveSpaces(u);
            if (Left(r, 7) == "/SCRIPT") inScript_ = false;
            if (textSeen_) {
                if (Left(r, 3) == "/OL") {
                    inOl_ = false;
                    if (!atBlankLine_) {
                        out_ += "\r\n\r\n";
                        column_ = 0;
                        atBlankLine_ = true;
                    }
                    item_ = 0;
                } else if (Left(r, 3) == "/UL") {
                    inUl_ = false;
                    if (!atBlankLine_) {
                        out_ += "\r\n\r\n";
                        column_ = 0;
                        atBlankLine_ = true;
                    }
                }
            }
        } else if (Left(u, 5) == "TITLE") {
            long K = I_ + 1;
            while (C(K) != '<') {
                out_ += static_cast<char>(C(K));
                K = K + 1;
                if (K >= L_) break;
            }
            if (!Hidden()) out_ += "\r\n\r\n";
            column_ = 0;
            atBlankLine_ = true;
            I_ = K - 1;
        } else if (Left(u, 4) == "BODY" && !inScript_) {
            inBody_ = true;
        } else if (Is(u, "P") && !inScript_) {
            if (textSeen_ && !atBlankLine_ && !Hidden()) {
                out_ += "\r\n\r\n";
                column_ = 0;
                atBlankLine_ = true;
            }
        } else if (Is(u, "TR") && !inScript_) {
            if (!RowScan()) return false;
            out_ += "\r\n";
            column_ = 0;
            atLineStart_ = true;
            cellSeen_ = false;
        } else if (Is(u, "TD") || Is(u, "TH")) {
            if (!shortRow_) {
                out_ += "\r\n";
                atLineStart_ = true;
            } else if (cellSeen_) {
                out_ += "   ";
            }
            cellSeen_ = true;
        } else if (u == "BR" || Left(u, 5) == "TABLE") {
            if (textSeen_ && !atLineStart_) {
                out_ += "\r\n";
                column_ = 0;
                atLineStart_ = true;
            }
        } else if (Is(u, "OPTION")) {
            out_ += "\r\n\t";
            column_ = 0;
        } else if (Is(u, "SCRIPT")) {
            inScript_ = true;
        } else if (Left(u, 3) == "!--" && inBody_) {
            inComment_ = true;
        } else if (Is(u, "OL")) {
            inOl_ = true;
            out_ += "\r\n\r\n";
            column_ = 0;
        } else if (Is(u, "UL")) {
            inUl_ = true;
            out_ += "\r\n\r\n";
            column_ = 0;
        } else if (Is(u, "LI")) {
            out_ += "\r\n";
            column_ = 0;
            if (inOl_) {
                item_ = item_ + 1;
                out_ += std::to_string(item_) + ". ";
            } else {
                out_ += "\x95 ";
            }
            column_ = static_cast<std::uint16_t>(column_ + 2);
        }
        return true;
    }

    // Reads the tag whose "<" is at J; J ends on its ">". False when the input ends first.
    bool ReadScanTag(long& J, std::string& tag) {
        tag.clear();
        for (;;) {
            J = J + 1;
            if (J > L_) return false;
            if (C(J) == '>') return true;
            tag += static_cast<char>(C(J));
        }
    }

    bool RowScan() {
        long J = I_ + 1;
        int rowChars = 0;
        for (;;) {
            if (C(J) == '<') {
                std::string t;
                if (!ReadScanTag(J, t)) return false;
                scanTag_ = Trim(t);
            }
            const std::string u = Upper(scanTag_);
            if (u == "/TR" || u == "/TABLE") {
                shortRow_ = rowChars < 65;
                return true;
            }
            if (Is(u, "TABLE")) {
                shortRow_ = false;
                return true;
            }
            if (Is(u, "TD") || Is(u, "TH")) {
                J = J + 1;
                for (;;) {
                    if (J > L_) return false;
                    if (C(J) == '<') {
                        std::string t;
                        if (!ReadScanTag(J, t)) return false;
                        if (Upper(RemoveSpaces(t)) == "/TD") {
                            scanTag_ = "";
                            break;
                        }
                        const std::string n = Upper(Trim(t));
                        if (Is(n, "P") || Is(n, "BR")) {
                            rowChars = 66;
                            break;
                        }
                    } else {
                        rowChars = rowChars + 1;
                    }
                    J = J + 1;
                }
            }
            if (J == L_) return false;
            J = J + 1;
        }
    }

    bool Text() {
        const int c = C(I_);
        if (c == '<') return true;
        if (c == '-') {
            if (!textSeen_) return true;
            if (inComment_) {
                std::string collected;
                for (long K = I_;; ++K) {
                    if (K > L_) return false;
                    collected += static_cast<char>(C(K));
                    if (C(K) == '>') {
                        const std::string r = RemoveSpaces(collected);
                        if (r.size() >= 3 && r.substr(r.size() - 3) == "-->") {
                            inComment_ = false;
                            I_ = K;
                            return true;
                        }
                    }
                }
            }
            out_ += "-";
            Emitted();
            return true;
        }
        if (c == '&') {
            long semi = 0;
            for (long K = I_ + 1; K <= I_ + 7 && K <= L_; ++K) {
                if (C(K) == ';') {
                    semi = K;
                    break;
                }
                if (C(K) == '&') break;
            }
            if (semi) {
                const std::string name = h_.substr(static_cast<std::size_t>(I_), semi - I_ - 1);
                I_ = semi;
                if (!Hidden()) {
                    const std::string d = DecodeEntity(name);
                    out_ += d;
                    column_ = static_cast<std::uint16_t>(column_ + d.size());
                    Emitted();
                }
            } else if (!Hidden()) {
                out_ += "&";
                column_ = static_cast<std::uint16_t>(column_ + 1);
                Emitted();
            }
            return true;
        }
        if (c == ' ') {
            Ws();
            return true;
        }
        textSeen_ = true;
        if (c < 31) {
            Ws();
        } else if (c > 31 && !Hidden()) {
            out_ += static_cast<char>(c);
            column_ = static_cast<std::uint16_t>(column_ + 1);
            Emitted();
        }
        return true;
    }

    std::string h_;
    long L_;
    long I_ = 0;
    std::string out_;
    bool inBody_ = false, inComment_ = false, inScript_ = false, textSeen_ = false;
    bool lws_ = false, atLineStart_ = false, atBlankLine_ = false;
    std::uint16_t column_ = 0;
    bool shortRow_ = false, cellSeen_ = false;
    std::string scanTag_;
    bool inOl_ = false, inUl_ = false;
    int item_ = 0;
};

}  // namespace ms::test
