#pragma once
// The protection of the times file and the lists file: an MD5 digest of the body and RC2 (CBC,
// zero IV, PKCS #5 padding) under a 40-bit key derived from the built-in password the way the
// Windows CryptoAPI base provider derives it, so files of the Windows program still open.
//
// File envelope before encryption: "16" + MD5(body) (16 bytes) + body.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/IMessageBox.h"

namespace ms {

class clsCrypt {
public:
    explicit clsCrypt(IMessageBox& messages);
    ~clsCrypt();
    clsCrypt(const clsCrypt&) = delete;
    clsCrypt& operator=(const clsCrypt&) = delete;

    const std::string& InBuffer() const { return inBuffer_; }
    void InBuffer(std::string value) { inBuffer_ = std::move(value); }
    const std::string& OutBuffer() const { return outBuffer_; }
    const std::string& ErrorMsg() const { return errorMsg_; }
    const std::string& Password() const { return password_; }
    void Password(std::string value) { password_ = std::move(value); }
    const std::string& HashValue() const { return hashValue_; }
    std::int16_t HashSize() const { return hashSize_; }

    bool GeneratePasswordKey();
    bool EncryptMessageData();
    bool DestroySessionKey();
    bool DecryptMessageData();
    bool HashFile();

    // The body of the file, or the empty text when it cannot be read, decrypted or verified.
    std::string DoDecrypt(const std::string& fileName);
    // Digests, encrypts and replaces the file atomically; false leaves the old file as it was.
    bool DoEncrypt(const std::string& fileName, std::string_view text);

private:
    struct Impl;
    bool EncryptWithHash();
    bool DecryptAndVerify();
    static std::string DefaultPassword();
    void Fail();

    IMessageBox& messages_;
    std::string password_;
    std::string inBuffer_;
    std::string outBuffer_;
    std::string errorMsg_;
    std::string hashValue_;
    std::int16_t hashSize_ = 0;
    Impl* impl_;
};

}  // namespace ms
