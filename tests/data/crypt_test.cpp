#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/Rc2.h"
#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "support/FakeMessageBox.h"
#include "support/TempDir.h"

namespace ms {
namespace {

using test::FakeMessageBox;
using test::TempDir;

std::string Unhex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

std::string Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// The key the Windows base provider derives from the built-in password, computed here from
// its definition so that the envelope can be opened independently of clsCrypt.
std::string PasswordKey() {
    std::string hash;
    EXPECT_TRUE(Md5Digest("Kirlangiclarsaatkulesine", hash));
    return hash.substr(0, 5) + std::string(11, '\0');
}

// A few lines in the shape of the times file.
std::string SmallTimesBody() {
    const std::string eol = "\xA0\r\n";
    const std::string sep = "\xA0   ";
    std::string body = ansi("TÜRKİYE") + eol + ansi("İSTANBUL") + eol;
    for (const char* day : {"01.12.2026", "02.12.2026"}) {
        body += day;
        for (const char* t : {"06 41", "08 14", "13 02", "15 25", "17 40", "19 06"}) {
            body += sep;
            body += t;
        }
        body += eol;
    }
    return body + "\r\n";
}

std::string Titles(const FakeMessageBox& box) {
    std::string out;
    for (const auto& s : box.shown) out += "[" + s.title + "]";
    return out;
}

// ---------------------------------------------------------------------------------------------
// RC2 and the key derivation

TEST(Rc2, MatchesThePublishedVectors) {
    struct Case {
        const char* key;
        int effectiveBits;
        const char* plain;
        const char* cipher;
    };
    // Rows 6 and 7 share the key and differ only in effective bits, so a cipher that ignores
    // the effective key length cannot pass both.
    const Case cases[] = {
        {"0000000000000000", 63, "0000000000000000", "ebb773f993278eff"},
        {"ffffffffffffffff", 64, "ffffffffffffffff", "278b27e42e2f0d49"},
        {"3000000000000000", 64, "1000000000000001", "30649edf9be7d2c2"},
        {"88", 64, "0000000000000000", "61a8a244adacccf0"},
        {"88bca90e90875a", 64, "0000000000000000", "6ccf4308974c267f"},
        {"88bca90e90875a7f0f79c384627bafb2", 64, "0000000000000000", "1a807d272bbe5db1"},
        {"88bca90e90875a7f0f79c384627bafb2", 128, "0000000000000000", "2269552ab0f85ca6"},
        {"88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e", 129,
         "0000000000000000", "5b78d3a43dfff1f1"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(Rc2EcbEncryptBlock(Unhex(c.key), c.effectiveBits, Unhex(c.plain), out))
            << c.key;
        EXPECT_EQ(Hex(out), c.cipher) << c.key << " / " << c.effectiveBits;
    }
}

TEST(Rc2, DerivedPasswordKeyGivesTheKnownCiphertext) {
    const std::string key = PasswordKey();
    EXPECT_EQ(Hex(key), "04832e5ef80000000000000000000000");
    const std::string envelope = Unhex("3136d41d8cd98f00b204e9800998ecf8427e");
    std::string cipher;
    ASSERT_TRUE(Rc2CbcEncrypt(key, 40, envelope, cipher));
    EXPECT_EQ(Hex(cipher), "3446c505e379c75c802d339486465c7d389986e810c6601e");
    std::string plain;
    ASSERT_TRUE(Rc2CbcDecrypt(key, 40, cipher, plain));
    EXPECT_EQ(plain, envelope);
}

TEST(Rc2, RejectsInputItCannotDecrypt) {
    const std::string key = PasswordKey();
    std::string good;
    ASSERT_TRUE(Rc2CbcEncrypt(key, 40, "some text", good));  // 16 bytes
    std::string badPadding = good;
    badPadding[7] = static_cast<char>(badPadding[7] ^ 0x5A);  // garbles the padding block
    const std::string inputs[] = {"", good.substr(0, 7), good.substr(0, 9), good + "x", badPadding};
    for (const std::string& in : inputs) {
        std::string out = "stale";
        EXPECT_FALSE(Rc2CbcDecrypt(key, 40, in, out)) << Hex(in);
        EXPECT_TRUE(out.empty());
    }
    std::string out;
    EXPECT_FALSE(Rc2CbcEncrypt("", 40, "x", out)) << "an empty key is refused";
    EXPECT_FALSE(Rc2EcbEncryptBlock(key, 40, "7 bytes", out));
}

// ---------------------------------------------------------------------------------------------
// clsCrypt: files it writes

TEST(clsCrypt, EmptyBodyWritesTheKnownFileAndReadsBackEmpty) {
    TempDir dir;
    FakeMessageBox box;
    const std::string file = dir.File("MinareSaat.cry");
    {
        clsCrypt crypt(box);
        ASSERT_TRUE(crypt.DoEncrypt(file, ""));
    }
    EXPECT_EQ(Hex(ReadTextFile(file)), "3446c505e379c75c802d339486465c7d389986e810c6601e");
    clsCrypt crypt(box);
    EXPECT_EQ(crypt.DoDecrypt(file), "");
    EXPECT_TRUE(box.shown.empty()) << Titles(box);
}

TEST(clsCrypt, FileSizeFollowsTheBodyAndEveryBodyRoundTrips) {
    struct Case {
        std::size_t body;
        std::size_t file;
    };
    // Envelope = 18 + body; the file is the envelope padded to the next multiple of 8, a whole
    // block of padding when it is one already.
    const Case cases[] = {{0, 24},  {1, 24},  {5, 24},  {6, 32},
                          {13, 32}, {14, 40}, {15, 40}, {1000, 1024}};
    TempDir dir;
    for (const Case& c : cases) {
        std::string body;
        for (std::size_t i = 0; i < c.body; ++i) body.push_back(static_cast<char>(i * 37 + 0xA0));
        const std::string file = dir.File("t" + std::to_string(c.body) + ".cry");
        FakeMessageBox box;
        clsCrypt writer(box);
        ASSERT_TRUE(writer.DoEncrypt(file, body));
        EXPECT_EQ(ReadTextFile(file).size(), c.file) << "body " << c.body;
        clsCrypt reader(box);
        EXPECT_EQ(reader.DoDecrypt(file), body) << "body " << c.body;
        EXPECT_TRUE(box.shown.empty()) << Titles(box);
    }
}

TEST(clsCrypt, FileHoldsTheDigestEnvelopeUnderThePasswordKey) {
    TempDir dir;
    FakeMessageBox box;
    const std::string body = SmallTimesBody();
    const std::string file = dir.File("MinareSaat.cry");
    clsCrypt crypt(box);
    ASSERT_TRUE(crypt.DoEncrypt(file, body));
    const std::string bytes = ReadTextFile(file);
    EXPECT_EQ(bytes.find(ansi("İSTANBUL")), std::string::npos) << "the city shows in clear";

    std::string plain;
    ASSERT_TRUE(Rc2CbcDecrypt(PasswordKey(), 40, bytes, plain));
    std::string digest;
    ASSERT_TRUE(Md5Digest(body, digest));
    EXPECT_EQ(plain, "16" + digest + body);
}

TEST(clsCrypt, ReadsAFileBuiltIndependently) {
    // As another program would write it: the envelope encrypted with the derived key.
    const std::string body = SmallTimesBody();
    std::string digest;
    ASSERT_TRUE(Md5Digest(body, digest));
    std::string cipher;
    ASSERT_TRUE(Rc2CbcEncrypt(PasswordKey(), 40, "16" + digest + body, cipher));
    TempDir dir;
    const std::string file = dir.File("MinareSaat.cry");
    ASSERT_EQ(WriteFileAtomic(file, cipher), 0);
    FakeMessageBox box;
    clsCrypt crypt(box);
    EXPECT_EQ(crypt.DoDecrypt(file), body);
    EXPECT_TRUE(box.shown.empty()) << Titles(box);
}

TEST(clsCrypt, ShorterMonthReplacesLongerFileCompletely) {
    TempDir dir;
    FakeMessageBox box;
    const std::string file = dir.File("MinareSaat.cry");
    const std::string longBody = SmallTimesBody() + SmallTimesBody() + SmallTimesBody();
    const std::string shortBody = SmallTimesBody();
    {
        clsCrypt crypt(box);
        ASSERT_TRUE(crypt.DoEncrypt(file, longBody));
    }
    {
        clsCrypt crypt(box);
        ASSERT_TRUE(crypt.DoEncrypt(file, shortBody));  // no deleting first
    }
    clsCrypt crypt(box);
    EXPECT_EQ(crypt.DoDecrypt(file), shortBody);
    EXPECT_EQ(ReadTextFile(file).size(), (18 + shortBody.size()) / 8 * 8 + 8);
    EXPECT_TRUE(box.shown.empty()) << Titles(box);
}

// ---------------------------------------------------------------------------------------------
// clsCrypt: failures

TEST(clsCrypt, EveryChangedByteIsDetectedWithOneBox) {
    TempDir dir;
    const std::string body = "T\xDCRK\xDDYE\xA0\r\nANKARA\xA0\r\n01.12.2026\xA0\r\n";  // 32 bytes
    std::string good;
    {
        FakeMessageBox box;
        clsCrypt crypt(box);
        good = crypt.DoEncryptBytes(body);
    }
    ASSERT_EQ(good.size(), 56u);
    const std::string file = dir.File("MinareSaat.cry");
    int cryptBoxes = 0;
    int corruptBoxes = 0;
    for (std::size_t pos = 0; pos < good.size(); ++pos) {
        for (unsigned char delta : {0x01, 0x80, 0xFF}) {
            std::string bad = good;
            bad[pos] = static_cast<char>(bad[pos] ^ delta);
            ASSERT_EQ(WriteFileAtomic(file, bad), 0);
            FakeMessageBox box;
            clsCrypt crypt(box);
            EXPECT_EQ(crypt.DoDecrypt(file), "") << "byte " << pos << " ^ " << int(delta);
            ASSERT_EQ(box.shown.size(), 1u) << "byte " << pos << ": " << Titles(box);
            const std::string& title = box.shown[0].title;
            EXPECT_TRUE(title == "crypt" || title == "File Error") << title;
            (title == "crypt" ? cryptBoxes : corruptBoxes)++;
        }
    }
    // Changes near the end spoil the padding, earlier ones the digest: both paths ran.
    EXPECT_GT(cryptBoxes, 0);
    EXPECT_GT(corruptBoxes, 0);
}

TEST(clsCrypt, DamagedFilesGiveEmptyTextAndOneBox) {
    std::string good;
    {
        FakeMessageBox box;
        clsCrypt crypt(box);
        good = crypt.DoEncryptBytes(SmallTimesBody());
    }
    ASSERT_GT(good.size(), 16u);
    std::string otherKey;  // same envelope, key of another password
    {
        std::string digest;
        ASSERT_TRUE(Md5Digest(SmallTimesBody(), digest));
        ASSERT_TRUE(
            Rc2CbcEncrypt("0123456789abcdef", 40, "16" + digest + SmallTimesBody(), otherKey));
    }
    struct Case {
        const char* name;
        std::string bytes;
        const char* title;  // nullptr: either box
    };
    const Case cases[] = {
        {"empty file", "", "crypt"},
        {"cut inside a block", good.substr(0, good.size() - 3), "crypt"},
        {"bytes appended", good + "abc", "crypt"},
        {"last block dropped", good.substr(0, good.size() - 8), nullptr},
        {"block appended", good + good.substr(0, 8), nullptr},
        {"another key", otherKey, nullptr},
    };
    for (const Case& c : cases) {
        FakeMessageBox box;
        clsCrypt crypt(box);
        EXPECT_EQ(crypt.DoDecryptBytes(c.bytes), "") << c.name;
        ASSERT_EQ(box.shown.size(), 1u) << c.name << ": " << Titles(box);
        if (c.title != nullptr) {
            EXPECT_EQ(box.shown[0].title, c.title) << c.name;
        }
    }
}

TEST(clsCrypt, CryptoFailureBoxHasEmptyPromptAndOneButton) {
    FakeMessageBox box;
    clsCrypt crypt(box);
    EXPECT_EQ(crypt.DoDecryptBytes("7 bytes"), "");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].title, "crypt");
    EXPECT_EQ(box.shown[0].prompt, "");
    EXPECT_EQ(box.shown[0].prompt, crypt.ErrorMsg());
    EXPECT_EQ(box.shown[0].buttons, MsgButtons::Ok);
}

TEST(clsCrypt, EnvelopeThatDoesNotVerifyIsCorrupted) {
    const std::string body = "ANKARA\xA0\r\n";
    std::string digest;
    ASSERT_TRUE(Md5Digest(body, digest));
    std::string otherDigest;
    ASSERT_TRUE(Md5Digest("ANKARa\xA0\r\n", otherDigest));
    struct Case {
        const char* name;
        std::string envelope;
    };
    const Case cases[] = {
        {"letters for the length", "xx" + digest + body},
        {"one digit and a letter", "1x" + digest + body},
        {"blank and digit", " 9" + digest + body},
        {"sign and digit", "+9" + digest + body},
        {"length one short", "15" + digest + body},
        {"length zero", "00" + body},
        {"length past the end", "99" + digest + body},
        {"digest of other text", "16" + otherDigest + body},
        {"body changed", "16" + digest + "ANKARa\xA0\r\n"},
        {"empty envelope", ""},
        {"one character", "1"},
    };
    for (const Case& c : cases) {
        FakeMessageBox box;
        clsCrypt crypt(box);
        ASSERT_TRUE(crypt.GeneratePasswordKey());
        crypt.InBuffer(c.envelope);
        ASSERT_TRUE(crypt.EncryptMessageData());
        const std::string file = crypt.OutBuffer();

        EXPECT_EQ(crypt.DoDecryptBytes(file), "") << c.name;
        EXPECT_EQ(crypt.OutBuffer(), "") << c.name;
        ASSERT_EQ(box.shown.size(), 1u) << c.name << ": " << Titles(box);
        EXPECT_EQ(box.shown[0].title, "File Error") << c.name;
        EXPECT_EQ(box.shown[0].prompt, "File has been corrupted since original encryption!");
        EXPECT_EQ(box.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(box.shown[0].buttons, MsgButtons::Ok);
    }
}

TEST(clsCrypt, UnreadableFileGivesEmptyTextWithoutBox) {
    TempDir dir;
    const std::string missing = dir.File("MinareSaat.cry");
    const std::string folder = dir.File("folder");
    std::filesystem::create_directory(folder);
    for (const std::string& path : {missing, folder, std::string()}) {
        FakeMessageBox box;
        clsCrypt crypt(box);
        EXPECT_EQ(crypt.DoDecrypt(path), "") << path;
        EXPECT_TRUE(box.shown.empty()) << path << ": " << Titles(box);
    }
    EXPECT_FALSE(FileExists(missing)) << "reading must not create the file";
}

TEST(clsCrypt, FailedWriteReturnsFalseAndLeavesNothing) {
    TempDir dir;
    const std::string inMissingFolder = dir.File("no-such-folder/MinareSaat.cry");
    const std::string folder = dir.File("a-folder");
    std::filesystem::create_directory(folder);
    for (const std::string& path : {inMissingFolder, folder}) {
        FakeMessageBox box;
        clsCrypt crypt(box);
        EXPECT_FALSE(crypt.DoEncrypt(path, SmallTimesBody())) << path;
        EXPECT_TRUE(box.shown.empty()) << "the caller reports a failed write: " << Titles(box);
    }
    EXPECT_FALSE(FileExists(dir.File("no-such-folder")));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(clsCrypt, WriteThatRunsOutOfSpaceKeepsThePreviousFile) {
    TempDir dir;
    const std::string file = dir.File("MinareSaat.cry");
    const std::string oldBody = SmallTimesBody();
    {
        FakeMessageBox box;
        clsCrypt crypt(box);
        ASSERT_TRUE(crypt.DoEncrypt(file, oldBody));
    }
    const std::string before = ReadTextFile(file);
    // A file-size limit makes the write fail the way a full disk does, even for root. It is
    // set in a child process so that nothing else in this test program is limited.
    const std::string longer = oldBody + oldBody + oldBody;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FakeMessageBox box;
        clsCrypt crypt(box);
        const bool written = crypt.DoEncrypt(file, longer);
        ::_exit(written ? 1 : (box.shown.empty() ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write succeeded; 2: a message box was shown";
    EXPECT_EQ(ReadTextFile(file), before);
    FakeMessageBox box;
    clsCrypt crypt(box);
    EXPECT_EQ(crypt.DoDecrypt(file), oldBody);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "the unfinished new file was left behind";
}

// ---------------------------------------------------------------------------------------------
// clsCrypt: the single steps

TEST(clsCrypt, GeneratePasswordKeyAlwaysUsesTheBuiltInPassword) {
    FakeMessageBox box;
    clsCrypt crypt(box);
    crypt.Password("something else");
    ASSERT_TRUE(crypt.GeneratePasswordKey());
    EXPECT_EQ(crypt.Password(), "Kirlangiclarsaatkulesine");
    crypt.InBuffer(Unhex("3136d41d8cd98f00b204e9800998ecf8427e"));
    ASSERT_TRUE(crypt.EncryptMessageData());
    EXPECT_EQ(Hex(crypt.OutBuffer()), "3446c505e379c75c802d339486465c7d389986e810c6601e");
    crypt.InBuffer(crypt.OutBuffer());
    ASSERT_TRUE(crypt.DecryptMessageData());
    EXPECT_EQ(Hex(crypt.OutBuffer()), "3136d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_TRUE(crypt.DestroySessionKey());
    EXPECT_TRUE(box.shown.empty()) << Titles(box);
}

TEST(clsCrypt, HashFileGivesTheMd5OfInBuffer) {
    struct Case {
        std::string text;
        const char* md5;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const Case& c : cases) {
        FakeMessageBox box;
        clsCrypt crypt(box);
        crypt.InBuffer(c.text);
        ASSERT_TRUE(crypt.HashFile());
        EXPECT_EQ(Hex(crypt.HashValue()), c.md5);
        EXPECT_EQ(crypt.HashSize(), 16);
    }
}

TEST(clsCrypt, StepsWithoutASessionKeyFailWithACryptBox) {
    using Step = bool (clsCrypt::*)();
    struct Case {
        const char* name;
        bool generateFirst;
        bool destroyFirst;
        Step step;
    };
    const Case cases[] = {
        {"encrypt before a key", false, false, &clsCrypt::EncryptMessageData},
        {"decrypt before a key", false, false, &clsCrypt::DecryptMessageData},
        {"destroy before a key", false, false, &clsCrypt::DestroySessionKey},
        {"encrypt after destroy", true, true, &clsCrypt::EncryptMessageData},
        {"decrypt after destroy", true, true, &clsCrypt::DecryptMessageData},
        {"destroy twice", true, true, &clsCrypt::DestroySessionKey},
    };
    for (const Case& c : cases) {
        FakeMessageBox box;
        clsCrypt crypt(box);
        crypt.InBuffer("12345678");
        if (c.generateFirst) {
            ASSERT_TRUE(crypt.GeneratePasswordKey());
        }
        if (c.destroyFirst) {
            ASSERT_TRUE(crypt.DestroySessionKey());
        }
        EXPECT_FALSE((crypt.*c.step)()) << c.name;
        ASSERT_EQ(box.shown.size(), 1u) << c.name;
        EXPECT_EQ(box.shown[0].title, "crypt") << c.name;
    }
}

TEST(clsCrypt, ObjectsInParallelThreadsAllRoundTrip) {
    // The library context is shared by the whole process; objects in several threads must not
    // disturb each other.
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < kRounds; ++i) {
                const std::string body = SmallTimesBody() + std::to_string(t * 1000 + i);
                FakeMessageBox box;
                clsCrypt crypt(box);
                const std::string file = crypt.DoEncryptBytes(body);
                if (crypt.DoDecryptBytes(file) != body || !box.shown.empty()) ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

// Without the legacy provider there is no RC2. Run in a fresh process, because the library
// context is made once per process.
TEST(clsCryptDeathTest, WithoutTheLegacyProviderEveryOperationFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    const std::string file = dir.File("MinareSaat.cry");
    EXPECT_EXIT(
        {
            ::setenv("OPENSSL_MODULES", "/nonexistent/minaresaat-no-modules", 1);
            FakeMessageBox box;
            clsCrypt crypt(box);
            int fault = 0;
            if (box.shown.size() != 2 || Titles(box) != "[crypt][crypt]") fault |= 1;
            box.shown.clear();
            if (crypt.DoEncrypt(file, "body") || FileExists(file)) fault |= 2;
            if (box.shown.size() != 1) fault |= 4;
            box.shown.clear();
            if (!crypt.DoDecryptBytes("0123456789abcdef").empty() || box.shown.size() != 1) {
                fault |= 8;
            }
            if (fault != 0) std::fprintf(stderr, "fault %d\n", fault);
            std::_Exit(fault);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ms
