#include "data/clsCrypt.h"

#include <string>
#include <string_view>
#include <utility>

#include "data/Rc2.h"
#include "data/modFile.h"

namespace ms {
namespace {

// The Windows base provider derives a 40-bit RC2 key from a hash: the first 5 bytes of the
// hash, then 11 zero bytes of salt, used as a 16-byte key with 40 effective bits. Keeping that
// exact derivation lets files written by the Windows program open here and the other way round.
constexpr std::size_t kKeyBytesFromHash = 5;
constexpr std::size_t kSaltBytes = 11;
constexpr int kEffectiveKeyBits = 40;

constexpr std::string_view kCryptTitle = "crypt";
constexpr std::string_view kCorruptPrompt = "File has been corrupted since original encryption!";
constexpr std::string_view kCorruptTitle = "File Error";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

struct clsCrypt::Impl {
    bool provider = false;
    bool hasKey = false;
    std::string sessionKey;
};

clsCrypt::clsCrypt(IMessageBox& messages) : messages_(messages), impl_(new Impl) {
    // The Windows program reported a missing provider twice, once where it was acquired and
    // once at creation; users of both see the same boxes. The object stays usable as an
    // object: every later operation fails with its own box.
    if (!AcquireProvider()) Fail();
}

clsCrypt::~clsCrypt() { delete impl_; }

bool clsCrypt::AcquireProvider() {
    impl_->provider = CryptoAvailable();
    if (!impl_->provider) Fail();
    return impl_->provider;
}

std::string clsCrypt::DefaultPassword() { return "Kirlangiclarsaatkulesine"; }

void clsCrypt::Fail() { messages_.Show(errorMsg_, kCryptTitle, MsgIcon::None, MsgButtons::Ok); }

bool clsCrypt::GeneratePasswordKey() {
    password_ = DefaultPassword();
    std::string hash;
    if (!impl_->provider || !Md5Digest(password_, hash)) {
        Fail();
        return false;
    }
    impl_->sessionKey = hash.substr(0, kKeyBytesFromHash) + std::string(kSaltBytes, '\0');
    impl_->hasKey = true;
    return true;
}

bool clsCrypt::EncryptMessageData() {
    std::string out;
    if (!impl_->hasKey || !Rc2CbcEncrypt(impl_->sessionKey, kEffectiveKeyBits, inBuffer_, out)) {
        outBuffer_.clear();
        Fail();
        return false;
    }
    outBuffer_ = std::move(out);
    return true;
}

bool clsCrypt::DestroySessionKey() {
    if (!impl_->hasKey) {
        Fail();
        return false;
    }
    impl_->sessionKey.clear();
    impl_->hasKey = false;
    return true;
}

bool clsCrypt::DecryptMessageData() {
    std::string out;
    if (!impl_->hasKey || !Rc2CbcDecrypt(impl_->sessionKey, kEffectiveKeyBits, inBuffer_, out)) {
        outBuffer_.clear();
        Fail();
        return false;
    }
    outBuffer_ = std::move(out);
    return true;
}

bool clsCrypt::HashFile() {
    std::string digest;
    if (!impl_->provider || !Md5Digest(inBuffer_, digest)) {
        Fail();
        return false;
    }
    hashValue_ = std::move(digest);
    hashSize_ = static_cast<std::int16_t>(hashValue_.size());
    return true;
}

bool clsCrypt::EncryptWithHash() {
    inBuffer_ = std::to_string(hashSize_) + hashValue_ + inBuffer_;
    return EncryptMessageData();
}

bool clsCrypt::DecryptAndVerify() {
    if (!DecryptMessageData()) return false;
    const std::string plain = std::move(outBuffer_);
    outBuffer_.clear();
    // The envelope starts with the digest length as two decimal digits. Anything else (most
    // often a file of another key whose padding happened to look valid) counts as corrupted,
    // like a digest that does not match.
    if (plain.size() >= 2 && IsDigit(plain[0]) && IsDigit(plain[1])) {
        const std::size_t k = static_cast<std::size_t>((plain[0] - '0') * 10 + (plain[1] - '0'));
        if (plain.size() >= 2 + k) {
            const std::string_view stored = std::string_view(plain).substr(2, k);
            inBuffer_ = plain.substr(2 + k);
            if (!HashFile()) return false;  // HashFile has shown its box
            if (hashValue_ == stored) {
                outBuffer_ = inBuffer_;
                return true;
            }
        }
    }
    messages_.Show(kCorruptPrompt, kCorruptTitle, MsgIcon::Information, MsgButtons::Ok);
    return false;
}

std::string clsCrypt::DoDecryptBytes(std::string fileBytes) {
    inBuffer_ = std::move(fileBytes);
    if (!GeneratePasswordKey()) return {};
    if (!DecryptAndVerify()) return {};
    if (!DestroySessionKey()) return {};
    return outBuffer_;
}

std::string clsCrypt::DoDecrypt(const std::string& fileName) {
    int err = 0;
    std::string bytes = ReadTextFile(fileName, err);
    if (err != 0) return {};
    return DoDecryptBytes(std::move(bytes));
}

std::string clsCrypt::DoEncryptBytes(std::string_view text) {
    inBuffer_.assign(text);
    if (!HashFile()) return {};
    if (!GeneratePasswordKey()) return {};
    if (!EncryptWithHash()) return {};
    if (!DestroySessionKey()) return {};
    return outBuffer_;
}

bool clsCrypt::DoEncrypt(const std::string& fileName, std::string_view text) {
    const std::string bytes = DoEncryptBytes(text);
    if (bytes.empty()) return false;
    // A new file renamed over the old one: a failed write leaves the previous month intact,
    // and a shorter month never inherits the tail of a longer one.
    return WriteFileAtomic(fileName, bytes) == 0;
}

}  // namespace ms
