#pragma once
// MD5 and RC2 for clsCrypt, from OpenSSL 3. RC2 lives only in OpenSSL's "legacy" provider, so
// both come from a library context of the program's own that loads "legacy" and "default";
// the process-wide default context and its configuration are left alone. The context is made
// once per process, on first use, and shared by every thread.

#include <string>
#include <string_view>

namespace ms {

// True when both MD5 and RC2 could be fetched (the legacy provider may be missing).
bool CryptoAvailable();

// The 16-byte MD5 digest of `bytes` into `digest`; false when MD5 is unavailable.
bool Md5Digest(std::string_view bytes, std::string& digest);

// RC2 in cipher block chaining mode with an all-zero initial vector and PKCS #5 padding,
// `effectiveBits` being RC2's effective key length (which may differ from 8 × key length).
// Encrypting always adds 1 to 8 bytes of padding; decrypting fails on input that is empty, not
// a whole number of blocks, or badly padded. On failure `out` is empty.
bool Rc2CbcEncrypt(std::string_view key, int effectiveBits, std::string_view plain,
                   std::string& out);
bool Rc2CbcDecrypt(std::string_view key, int effectiveBits, std::string_view cipher,
                   std::string& out);

// One 8-byte block in electronic codebook mode, no padding: the form the published RC2 test
// vectors take. False when `in8` is not 8 bytes or RC2 is unavailable.
bool Rc2EcbEncryptBlock(std::string_view key, int effectiveBits, std::string_view in8,
                        std::string& out8);

}  // namespace ms
