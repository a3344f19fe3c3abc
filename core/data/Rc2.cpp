#include "data/Rc2.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <climits>
#include <memory>

namespace ms {
namespace {

// RC2 and MD5 fetched once from a library context of our own. Fetched algorithms are
// immutable and reference counted, so every thread may use them at the same time.
//
// The destructor runs at exit before OpenSSL's own clean-up: OpenSSL registers that handler
// while the constructor is running (its first call initialises the library), and exit handlers
// run in reverse order of registration.
class CryptoLibrary {
public:
    CryptoLibrary() {
        ctx_ = OSSL_LIB_CTX_new();
        if (ctx_ == nullptr) return;
        legacy_ = OSSL_PROVIDER_load(ctx_, "legacy");
        default_ = OSSL_PROVIDER_load(ctx_, "default");
        md5_ = EVP_MD_fetch(ctx_, "MD5", nullptr);
        rc2Cbc_ = EVP_CIPHER_fetch(ctx_, "RC2-CBC", nullptr);
        rc2Ecb_ = EVP_CIPHER_fetch(ctx_, "RC2-ECB", nullptr);
        // A missing provider leaves errors on this thread's queue; nobody will read them.
        ERR_clear_error();
    }
    ~CryptoLibrary() {
        EVP_CIPHER_free(rc2Ecb_);
        EVP_CIPHER_free(rc2Cbc_);
        EVP_MD_free(md5_);
        if (default_ != nullptr) OSSL_PROVIDER_unload(default_);
        if (legacy_ != nullptr) OSSL_PROVIDER_unload(legacy_);
        OSSL_LIB_CTX_free(ctx_);
    }
    CryptoLibrary(const CryptoLibrary&) = delete;
    CryptoLibrary& operator=(const CryptoLibrary&) = delete;

    const EVP_MD* Md5() const { return md5_; }
    const EVP_CIPHER* Rc2Cbc() const { return rc2Cbc_; }
    const EVP_CIPHER* Rc2Ecb() const { return rc2Ecb_; }

private:
    OSSL_LIB_CTX* ctx_ = nullptr;
    OSSL_PROVIDER* legacy_ = nullptr;
    OSSL_PROVIDER* default_ = nullptr;
    EVP_MD* md5_ = nullptr;
    EVP_CIPHER* rc2Cbc_ = nullptr;
    EVP_CIPHER* rc2Ecb_ = nullptr;
};

const CryptoLibrary& Library() {
    static const CryptoLibrary library;
    return library;
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

constexpr int kBlock = 8;
// RC2 takes keys of 1 to 128 bytes; OpenSSL would silently cut a longer one.
constexpr std::size_t kMaxKey = 128;
constexpr int kMaxEffectiveBits = 1024;

bool Rc2Run(const EVP_CIPHER* cipher, std::string_view key, int effectiveBits, bool encrypt,
            bool pad, std::string_view in, std::string& out) {
    out.clear();
    if (cipher == nullptr || key.empty() || key.size() > kMaxKey || effectiveBits < 1 ||
        effectiveBits > kMaxEffectiveBits ||
        in.size() > static_cast<std::size_t>(INT_MAX - 2 * kBlock)) {
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> c(EVP_CIPHER_CTX_new());
    if (!c) return false;
    static const unsigned char zeroIv[kBlock] = {};
    const int enc = encrypt ? 1 : 0;
    // The cipher first and the key last: RC2's key schedule folds in the effective key length,
    // so the length and the effective bits must be set before the key is given. Given together
    // with the cipher, the key would be expanded for 128 effective bits without a word.
    bool ok = EVP_CipherInit_ex2(c.get(), cipher, nullptr, nullptr, enc, nullptr) == 1 &&
              EVP_CIPHER_CTX_set_key_length(c.get(), static_cast<int>(key.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_SET_RC2_KEY_BITS, effectiveBits, nullptr) > 0 &&
              EVP_CipherInit_ex2(c.get(), nullptr, Bytes(key), zeroIv, enc, nullptr) == 1 &&
              EVP_CIPHER_CTX_set_padding(c.get(), pad ? 1 : 0) == 1;
    if (ok) {
        std::string buf(in.size() + kBlock, '\0');  // padding adds at most one block
        auto* dst = reinterpret_cast<unsigned char*>(buf.data());
        int head = 0;
        int tail = 0;
        if (!in.empty()) {
            ok = EVP_CipherUpdate(c.get(), dst, &head, Bytes(in), static_cast<int>(in.size())) == 1;
        }
        ok = ok && EVP_CipherFinal_ex(c.get(), dst + head, &tail) == 1;
        if (ok) {
            buf.resize(static_cast<std::size_t>(head + tail));
            out = std::move(buf);
        }
    }
    // Bad padding is an expected outcome for a damaged file; keep the error queue clean.
    if (!ok) ERR_clear_error();
    return ok;
}

}  // namespace

bool CryptoAvailable() {
    const CryptoLibrary& lib = Library();
    return lib.Md5() != nullptr && lib.Rc2Cbc() != nullptr;
}

bool Md5Digest(std::string_view bytes, std::string& digest) {
    digest.clear();
    const EVP_MD* md5 = Library().Md5();
    if (md5 == nullptr) return false;
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), value, &size, md5, nullptr) != 1) {
        ERR_clear_error();
        return false;
    }
    digest.assign(reinterpret_cast<const char*>(value), size);
    return true;
}

bool Rc2CbcEncrypt(std::string_view key, int effectiveBits, std::string_view plain,
                   std::string& out) {
    return Rc2Run(Library().Rc2Cbc(), key, effectiveBits, true, true, plain, out);
}

bool Rc2CbcDecrypt(std::string_view key, int effectiveBits, std::string_view cipher,
                   std::string& out) {
    return Rc2Run(Library().Rc2Cbc(), key, effectiveBits, false, true, cipher, out);
}

bool Rc2EcbEncryptBlock(std::string_view key, int effectiveBits, std::string_view in8,
                        std::string& out8) {
    if (in8.size() != kBlock) {
        out8.clear();
        return false;
    }
    return Rc2Run(Library().Rc2Ecb(), key, effectiveBits, true, false, in8, out8);
}

}  // namespace ms
