#pragma once
// The protection of the times file and the lists file: an MD5 digest of the body and RC2 (CBC,
// zero IV, PKCS #5 padding) under a 40-bit key derived from the built-in password the way the
// Windows CryptoAPI base provider derives it, so files of the Windows program still open.
//
// File envelope before encryption: "16" + MD5(body) (16 bytes) + body.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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
    // A file that cannot be read (missing, a folder, no permission) gives the empty text with
    // no message box: callers look for the file first, and a box with an empty prompt would
    // tell the user nothing. A file that fails to decrypt or verify shows one box.
    std::string DoDecrypt(const std::string& fileName);
    // Digests, encrypts and replaces the file atomically; false leaves the old file as it was.
    bool DoEncrypt(const std::string& fileName, std::string_view text);

    // The same two operations on the bytes of a file held in memory: DoDecrypt and DoEncrypt
    // are these plus reading or writing the file, with the same message boxes.
    std::string DoDecryptBytes(std::string fileBytes);
    // The content of the file for Text, or the empty text when a step failed.
    std::string DoEncryptBytes(std::string_view text);

private:
    struct Impl;
    bool AcquireProvider();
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
