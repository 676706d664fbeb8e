// Encrypted files: format 4 both ways (fixed vectors and round trips), formats 1 to 3 read from
// files an independent encoder wrote, the request's refusals, size limits, wrong keys, shredding,
// the registry of encrypted paths and the string scramble.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "cipher_vectors.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/encrypt.h"
#include "filelist/encryptold.h"
#include "filelist/encryptpath.h"
#include "filelist/strscramble.h"
#include "support/ui_script.h"

namespace {

const char* const kKey = "Zq7PkR2mWx9B";

// The clear text the independent encoder encrypted: numbered lines of letters.
std::string ClearText(size_t n, int seed) {
    static const char* const abc = "abcdefghijklmnopqrstuvwxyz";
    std::string out;
    for (int i = 0; out.size() < n; ++i) {
        char line[80];
        snprintf(line, sizeof line, "%05d %s line of the clear text\r\n", i, std::string(abc + (i * seed) % 26).substr(0, 8).c_str());
        out += line;
    }
    out.resize(n);
    return out;
}

struct Crypt {
    TestSession t;
    Crypt() { VarPut(t.s, "ZENCRYPT.PATHREGKEY", "JuiJTItY8GmTWBkj9Z3QgFPonWGJ2GjEnbeBeiFRk8idSJs7"); }
    std::string Req(const std::string& file, const std::string& key, const char* more = "") const {
        return "FILE='" + t.Path(file) + "' KEY='" + key + "' " + more;
    }
    static bool Exists(const std::string& p) { return GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES; }
    static std::string Last() { return Ui().messages.empty() ? "" : Ui().messages.back(); }
    // No work file of a unique name is left in the folder.
    bool NoWorkFiles() const {
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((t.dir + "\\vyn*.tmp").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return true;
        FindClose(h);
        return false;
    }
};

TEST(Encrypt, Format4MatchesTheIndependentEncoderBothWays) {
    Crypt c;
    const std::string clear = ClearText(5000, 3);
    FileWrite(c.t.Path("v.txt"), clear);
    EXPECT_EQ(0, EncryptFile(c.Req("v.txt", kKey).c_str()));
    EXPECT_EQ(kFmt4Cipher, FileRead(c.t.Path("v.txt.vynenc4")));
    EXPECT_EQ(clear, FileRead(c.t.Path("v.txt")));  // DELETE defaults to NO
    EXPECT_EQ("Action:\nEncrypt\n\nFile in:\n" + c.t.Path("v.txt") + "\n\nFile out:\n" + c.t.Path("v.txt.vynenc4") +
                  "\n\nRefresh active File Lists.",
              Crypt::Last());
    DeleteFileA(c.t.Path("v.txt").c_str());
    EXPECT_EQ(0, DecryptFmt4(c.Req("v.txt.vynenc4", kKey, "MSG=NO").c_str()));
    EXPECT_EQ(clear, FileRead(c.t.Path("v.txt")));
    EXPECT_TRUE(c.NoWorkFiles());
}

// Sizes around the block transposition's threshold and the chunk size, with DELETE=YES and
// DELETE=Y on the way back.
TEST(Encrypt, Format4RoundTrips) {
    Crypt c;
    for (size_t n : {1u, 20u, 29u, 30u, 91u, 4095u, 4096u, 4097u, 9000u}) {
        std::string clear;
        for (size_t i = 0; i < n; ++i) clear += static_cast<char>((i * 37 + n) % 251);
        // Bytes that are not text: the decryption is told to keep them.
        FileWrite(c.t.Path("r.bin"), clear);
        Ui().answers.assign(4, UI_ANSWER_YES);
        ASSERT_EQ(0, EncryptFile(c.Req("r.bin", "Key4RoundTrip9", "DELETE=YES MSG=NO").c_str())) << n;
        EXPECT_FALSE(Crypt::Exists(c.t.Path("r.bin"))) << n;
        const std::string cipher = FileRead(c.t.Path("r.bin.vynenc4"));
        EXPECT_EQ(n, cipher.size());
        if (n >= 20) EXPECT_NE(clear, cipher) << n;
        ASSERT_EQ(0, DecryptFmt4(c.Req("r.bin.vynenc4", "Key4RoundTrip9", "DELETE=Y MSG=NO").c_str())) << n;
        EXPECT_EQ(clear, FileRead(c.t.Path("r.bin"))) << n;
        EXPECT_FALSE(Crypt::Exists(c.t.Path("r.bin.vynenc4"))) << n;
    }
    EXPECT_TRUE(c.NoWorkFiles());
}

TEST(Encrypt, OlderFormatsReadFilesOfTheIndependentEncoder) {
    Crypt c;
    const struct {
        const char* name;
        const std::string* cipher;
        const char* key;
        int format;
        std::string clear;
    } cases[] = {
        {"f3.txt.vynenc3", &kFmt3Cipher, "Tg5hYuJ8kLmn", 3, ClearText(5000, 5)},
        {"f2.txt.vynenc2", &kFmt2Cipher, "Pa$$w0rd#Key(2)", 2, ClearText(5000, 7)},
        {"f1.txt.vynenc", &kFmt1CipherV3, "Rotor+Key=42", 1, ClearText(20600, 11)},
        {"f0.txt.vynenc", &kFmt1CipherV0, "OldRotor9", 1, ClearText(300, 13)},
    };
    for (const auto& k : cases) {
        FileWrite(c.t.Path(k.name), *k.cipher);
        std::string request = c.Req(k.name, k.key, "MSG=NO");
        EXPECT_EQ(k.format, EncryptFormatOfName(k.name));
        ASSERT_EQ(0, DecryptorOfFormat(k.format)(request.c_str())) << k.name << " " << Crypt::Last();
        std::string out = c.t.Path(k.name);
        out.resize(out.rfind('.'));
        EXPECT_EQ(k.clear, FileRead(out)) << k.name;
        EXPECT_EQ(*k.cipher, FileRead(c.t.Path(k.name))) << k.name;  // DELETE=NO keeps it
    }
    // A format-1 file shorter than its header is refused with the reason; an empty one is done.
    FileWrite(c.t.Path("short.txt.vynenc"), "V3 header cut");
    EXPECT_EQ(-1, DecryptFmt1(c.Req("short.txt.vynenc", "Rotor+Key=42").c_str()));
    EXPECT_EQ(0u, Crypt::Last().find("Not an encrypted file: it is shorter than the 64-byte header"));
    EXPECT_FALSE(Crypt::Exists(c.t.Path("short.txt")));
    FileWrite(c.t.Path("none.txt.vynenc"), "");
    EXPECT_EQ(0, DecryptFmt1(c.Req("none.txt.vynenc", "Rotor+Key=42").c_str()));
    EXPECT_FALSE(Crypt::Exists(c.t.Path("none.txt")));
}

// A wrong key gives noise: nothing is written unless the user keeps it; an existing clear file
// is replaced only with the user's yes.
TEST(Encrypt, WrongKeyAndExistingClearFileChangeNothing) {
    Crypt c;
    FileWrite(c.t.Path("w.txt.vynenc4"), kFmt4Cipher);
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(-1, DecryptFmt4(c.Req("w.txt.vynenc4", "Wrong7Key8abc", "DELETE=YES").c_str()));
    EXPECT_NE(std::string::npos, Crypt::Last().find("the key is probably wrong"));
    EXPECT_FALSE(Crypt::Exists(c.t.Path("w.txt")));
    EXPECT_EQ(kFmt4Cipher, FileRead(c.t.Path("w.txt.vynenc4")));

    FileWrite(c.t.Path("w.txt"), "keep me");
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(-1, DecryptFmt4(c.Req("w.txt.vynenc4", kKey).c_str()));
    EXPECT_EQ("Clear file exists:\n\n" + c.t.Path("w.txt") + "\n\nReplace it with the decrypted file?", Crypt::Last());
    EXPECT_EQ("keep me", FileRead(c.t.Path("w.txt")));
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(0, DecryptFmt4(c.Req("w.txt.vynenc4", kKey, "MSG=NO").c_str()));
    EXPECT_EQ(ClearText(5000, 3), FileRead(c.t.Path("w.txt")));
    EXPECT_TRUE(c.NoWorkFiles());
}

TEST(Encrypt, SizeLimitKeepsTheOldEncryptedFile) {
    Crypt c;
    FileWrite(c.t.Path("big.txt"), std::string(ENCRYPT_MAX_BYTES, 'a'));
    EXPECT_EQ(0, EncryptFile(c.Req("big.txt", kKey, "MSG=NO").c_str()));
    const std::string first = FileRead(c.t.Path("big.txt.vynenc4"));
    EXPECT_EQ(static_cast<size_t>(ENCRYPT_MAX_BYTES), first.size());
    FileWrite(c.t.Path("big.txt"), std::string(ENCRYPT_MAX_BYTES + 1, 'b'));
    EXPECT_EQ(-1, EncryptFile(c.Req("big.txt", kKey, "DELETE=YES").c_str()));
    EXPECT_EQ("File exceeds max encrypt size allowed 984000:\n\n" + c.t.Path("big.txt.vynenc4"), Crypt::Last());
    EXPECT_EQ(first, FileRead(c.t.Path("big.txt.vynenc4")));
    EXPECT_TRUE(Crypt::Exists(c.t.Path("big.txt")));  // the failed run deletes nothing
    // A write that fails half way leaves the old file too.
    FileWrite(c.t.Path("big.txt"), "small");
    EncryptWriteFailInject(1);
    EXPECT_EQ(-1, EncryptFile(c.Req("big.txt", kKey).c_str()));
    EXPECT_EQ("Write error:\n\n" + c.t.Path("big.txt.vynenc4"), Crypt::Last());
    EXPECT_EQ(first, FileRead(c.t.Path("big.txt.vynenc4")));
    // An empty file: no output, no message.
    FileWrite(c.t.Path("empty.txt"), "");
    Ui().messages.clear();
    EXPECT_EQ(0, EncryptFile(c.Req("empty.txt", kKey).c_str()));
    EXPECT_FALSE(Crypt::Exists(c.t.Path("empty.txt.vynenc4")));
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_TRUE(c.NoWorkFiles());
}

TEST(Encrypt, RequestsAreRefusedWithTheirReason) {
    Crypt c;
    FileWrite(c.t.Path("a.txt"), "text");
    FileWrite(c.t.Path("a.txt.vynenc4"), "x");
    FileWrite(c.t.Path("a.txt.VYNENC4"), "x");
    const std::string usage = "ENCRYPT/DECRYPT accepts up to four parameters";
    const std::string path = c.t.Path("a.txt");
    const struct {
        std::string request;
        std::vector<std::string> told;  // the beginnings of the boxes shown
    } cases[] = {
        {"", {usage}},
        {"FILE='" + path + "'", {usage}},
        {"FILE='" + path + "' COLOR=red KEY=" + kKey, {"Unknown keyword:  COLOR", usage}},
        {"FILE='' KEY=" + std::string(kKey), {"Keyword present, no value specified:  FILE", usage}},
        {"FILE='" + path + "' KEY=Short7k", {"ENCRYPT/DECRYPT\nMinimum KEY length is 8.\nMaximum KEY length is 48."}},
        {"FILE='" + path + "' KEY='two words9'", {"Key characters must come from set:\n\n"}},
        {"FILE=a.txt KEY=" + std::string(kKey), {"ENCRYPT/DECRYPT\nFile name must be fully qualified."}},
        {"FILE='" + path + "' KEY=" + kKey + " DELETE=maybe", {"DELETE keyword, value must be Y or N"}},
        {"FILE='" + path + "' KEY=" + kKey + " MSG=0", {"MSG keyword, value must be Y or N"}},
        {"FILE='" + path + ".vynenc4' KEY=" + kKey, {"File is already encrypted:\n\n" + path + ".vynenc4"}},
        {"FILE='" + c.t.Path("none.txt") + "' KEY=" + kKey, {"File does not exist:\n\n" + c.t.Path("none.txt")}},
    };
    for (const auto& k : cases) {
        Ui().messages.clear();
        EXPECT_EQ(-1, EncryptFile(k.request.c_str())) << k.request;
        ASSERT_EQ(k.told.size(), Ui().messages.size()) << k.request;
        for (size_t i = 0; i < k.told.size(); ++i) EXPECT_EQ(0u, Ui().messages[i].find(k.told[i])) << k.request;
        EXPECT_EQ(std::string(sizeof g_encryptRequest, '\0'),
                  std::string(reinterpret_cast<const char*>(&g_encryptRequest), sizeof g_encryptRequest));
    }
    // The decryptors compare their extension exactly, in lower case.
    Ui().messages.clear();
    EXPECT_EQ(-1, DecryptFmt4(("FILE='" + path + ".VYNENC4' KEY=" + kKey).c_str()));
    EXPECT_EQ("Nothing to do, input file is not encrypted:\n\n" + path + ".VYNENC4", Crypt::Last());
    EXPECT_EQ("text", FileRead(path));
}

TEST(Encrypt, KeySetupAndTranspositions) {
    Fmt4Key a, b;
    Fmt4KeySetup("aabbcc11DDxyz", &a);
    Fmt4KeySetup("abc1Dxyz", &b);
    EXPECT_EQ(0, memcmp(a.sched, b.sched, sizeof a.sched));
    EXPECT_EQ(a.block, b.block);
    EXPECT_GE(a.block, 3);
    EXPECT_LE(a.block, 9);
    std::string buf = "AABBCCDDE";
    BlockTranspose(reinterpret_cast<uint8_t*>(&buf[0]), 9, 2);
    EXPECT_EQ("CCAADDBBE", buf);
    BlockIntegrate(reinterpret_cast<uint8_t*>(&buf[0]), 9, 2);
    EXPECT_EQ("AABBCCDDE", buf);
    std::string odd = "0123456789abcdefghijk";  // 7 blocks of 3
    BlockTranspose(reinterpret_cast<uint8_t*>(&odd[0]), 21, 3);
    EXPECT_EQ("9ab012cde345fgh678ijk", odd);
    std::string small = "abc";
    BlockTranspose(reinterpret_cast<uint8_t*>(&small[0]), 3, 2);
    EXPECT_EQ("abc", small);
    for (int sel = 0; sel < 24; ++sel)
        for (int v = 0; v < 256; v += 17) EXPECT_EQ(v, BitShuffle(sel, 1, BitShuffle(sel, 0, (uint8_t)v)));
}

TEST(Encrypt, KeysSuggestedAndWeighed) {
    Crypt c;
    char a[ENCRYPT_SUGGEST_LEN + 1], b[ENCRYPT_SUGGEST_LEN + 1];
    ASSERT_EQ(0, EncryptKeySuggest(a));
    ASSERT_EQ(0, EncryptKeySuggest(b));
    EXPECT_EQ(16u, strlen(a));
    EXPECT_STRNE(a, b);
    for (const char* p = a; *p; ++p) {
        EXPECT_NE(nullptr, strchr(kEncryptAlphabet62, *p));
        EXPECT_EQ(nullptr, strchr(p + 1, *p));
    }
    EXPECT_STREQ("", EncryptKeyStrengthCheck("abcdEFGH12"));
    EXPECT_NE(std::string::npos,
              std::string(EncryptKeyStrengthCheck("aaaaBBBB1")).find("UniqueLower = 1\nUniqueUpper = 1\nUniqueNumber = 1"));
    // The notice: once in a user's life.
    EXPECT_EQ(-1, EncryptNoticeOnce());
    EXPECT_EQ(0u, Crypt::Last().find("Understand how file encryption works BEFORE you use it."));
    EXPECT_EQ(0, EncryptNoticeOnce());
    EXPECT_STREQ("TRUE", VarGet(c.t.s, "ZENCHELPMSGDONE"));
}

// Shredding overwrites in place: a write that fails leaves the file at its full size (never
// emptied first), and says so.
TEST(Encrypt, ShredOverwritesBeforeItDeletes) {
    Crypt c;
    const std::string p = c.t.Path("s.txt");
    FileWrite(p, "secret text");
    EncryptWriteFailInject(1);
    EXPECT_EQ(-1, FileShred(p.c_str()));
    EXPECT_EQ("Write error on shred.\n\nFile size:  11\n\nBytes shreded:  0\n\nFile NOT deleted:\n\n" + p, Crypt::Last());
    EXPECT_EQ("secret text", FileRead(p));
    EXPECT_EQ(0, FileShred(p.c_str()));
    EXPECT_FALSE(Crypt::Exists(p));
    FileWrite(p, "");
    EXPECT_EQ(-1, FileShred(p.c_str()));
    EXPECT_EQ("File size 0, nothing to shred:\n\n" + p, Crypt::Last());
    EXPECT_EQ(-1, FileShred((c.t.dir + "\\").c_str()));
    EXPECT_EQ("Not allowed to shred directory:\n\n" + c.t.dir + "\\", Crypt::Last());
    EXPECT_EQ(-1, FileShred(c.t.Path("gone.txt").c_str()));
    EXPECT_EQ("File does not exist, nothing to shred:\n\n" + c.t.Path("gone.txt"), Crypt::Last());
}

TEST(EncryptPath, RegistryKeepsPathsAcrossRunsAndIsNeverClear) {
    Crypt c;
    const std::string data = c.t.Path("Data");
    EXPECT_EQ(0, EncryptPathRegister(c.t.s, data.c_str(), "PathKey42abc"));
    EXPECT_EQ("Path registered for encryption:\n\n" + data, Crypt::Last());
    Ui().messages.clear();
    std::string lower = data + "\\";
    for (char& ch : lower) ch = (char)tolower(ch);
    EXPECT_EQ(0, EncryptPathRegister(c.t.s, lower.c_str(), "OtherKey99ab"));  // already there
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(-1, EncryptPathRegister(c.t.s, "C:\\", "PathKey42abc"));
    EXPECT_EQ("Not allowed to register root directory for encryption.", Crypt::Last());
    EXPECT_EQ(-1, EncryptPathRegister(c.t.s, c.t.Path("Bad").c_str(), "bad key!"));
    const std::string stored = FileRead(c.t.Path("VynEPlog.txt.vynenc4"));
    EXPECT_EQ(std::string::npos, stored.find("Data"));
    EXPECT_EQ(std::string::npos, stored.find("PathKey42abc"));
    EXPECT_FALSE(Crypt::Exists(c.t.Path("VynEPlog.txt")));

    // The next run.
    EncryptPathRegFree(c.t.s);
    EXPECT_EQ(nullptr, c.t.s->encryptPathList.head);
    EncryptPathRegRead(c.t.s);
    EncryptPathRec* r = EncryptPathOfFile(c.t.s, (data + "\\x.txt").c_str());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("PathKey42abc", r->key);
    EXPECT_EQ(nullptr, EncryptPathOfFile(c.t.s, (data + "\\Sub\\x.txt").c_str()));

    EXPECT_EQ(0, EncryptPathUnregister(c.t.s, data.c_str()));
    EXPECT_EQ(-1, EncryptPathUnregister(c.t.s, data.c_str()));
    EXPECT_EQ("Path is not registered for encryption:\n\n" + data, Crypt::Last());
    EXPECT_FALSE(Crypt::Exists(c.t.Path("VynEPlog.txt.vynenc4")));
    EncryptPathRegFree(c.t.s);
    EncryptPathRegRead(c.t.s);
    EXPECT_EQ(nullptr, c.t.s->encryptPathList.head);
}

// A registry of an earlier release (format 3) is read when there is no format-4 one; a line
// without a key is left out; the next registration writes format 4, which is read from then on.
TEST(EncryptPath, EarlierRegistryIsReadThenReplaced) {
    Crypt c;
    FileWrite(c.t.Path("VynEPlog.txt.vynenc3"), kRegistryFmt3);
    EncryptPathRegRead(c.t.s);
    EncryptPathRec* r = EncryptPathFind(c.t.s, "c:\\old\\safe\\");
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("OldPathKey12", r->key);
    EXPECT_EQ(nullptr, EncryptPathFind(c.t.s, "D:\\Empty"));
    EXPECT_EQ(nullptr, r->link.next);
    EXPECT_EQ(0, EncryptPathRegister(c.t.s, "D:\\Sub", "NewPathKey77"));
    EncryptPathRegFree(c.t.s);
    DeleteFileA(c.t.Path("VynEPlog.txt.vynenc3").c_str());
    EncryptPathRegRead(c.t.s);
    EXPECT_NE(nullptr, EncryptPathFind(c.t.s, "C:\\Old\\Safe"));
    EXPECT_NE(nullptr, EncryptPathFind(c.t.s, "D:\\Sub"));
    EncryptPathRegFree(c.t.s);
}

// A registry that the key setting cannot read is said so and never written over: nothing can be
// registered until the setting is right again.
TEST(EncryptPath, UnreadableRegistryIsKept) {
    Crypt c;
    ASSERT_EQ(0, EncryptPathRegister(c.t.s, c.t.Path("Keep").c_str(), "KeepKey12abc"));
    EncryptPathRegFree(c.t.s);
    const std::string stored = FileRead(c.t.Path("VynEPlog.txt.vynenc4"));
    for (const char* key : {"OtherRegistryKey1234567890abcdefABCDEF", "bad key"}) {
        VarPut(c.t.s, "ZENCRYPT.PATHREGKEY", key);
        Ui().messages.clear();
        EncryptPathRegRead(c.t.s);
        EXPECT_EQ(nullptr, c.t.s->encryptPathList.head) << key;
        EXPECT_EQ(0u, Crypt::Last().find("The registry of encrypted paths cannot be read")) << key;
        EXPECT_EQ(-1, EncryptPathRegister(c.t.s, c.t.Path("New").c_str(), "NewKey12abcd")) << key;
        EXPECT_EQ(stored, FileRead(c.t.Path("VynEPlog.txt.vynenc4"))) << key;
    }
    VarPut(c.t.s, "ZENCRYPT.PATHREGKEY", "JuiJTItY8GmTWBkj9Z3QgFPonWGJ2GjEnbeBeiFRk8idSJs7");
    EncryptPathRegRead(c.t.s);
    EXPECT_NE(nullptr, EncryptPathFind(c.t.s, c.t.Path("Keep").c_str()));
    EncryptPathRegFree(c.t.s);
}

// The key every registry was kept under by earlier releases, and a shared setting's value.
const char* const kEarlierKey = "JuiJTItY8GmTWBkj9Z3QgFPonWGJ2GjEnbeBeiFRk8idSJs7";
const char* const kSharedKey = "SharedRegistryKey0123456789abcdefABCDEFghijklmn";

// `text` under `key` in format 4: encrypted, or decrypted when `encrypt` is false.
std::string Fmt4(const std::string& text, const char* key, bool encrypt) {
    Fmt4Key k;
    Fmt4KeySetup(key, &k);
    std::string out = text;
    for (size_t at = 0; at < out.size(); at += ENCRYPT_CHUNK) {
        const int n = (int)std::min<size_t>(ENCRYPT_CHUNK, out.size() - at);
        uint8_t* chunk = reinterpret_cast<uint8_t*>(&out[at]);
        encrypt ? Fmt4ChunkEncrypt(&k, chunk, n) : Fmt4ChunkDecrypt(&k, chunk, n);
    }
    return out;
}

// The longest run of letters and digits in the bytes (a key in clear would be one of 48).
size_t LongestKeyRun(const std::string& bytes) {
    size_t best = 0, run = 0;
    for (char ch : bytes) {
        run = isalnum((unsigned char)ch) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// No registry key set: the registry is kept under the user's own key, in a protected key file.
struct OwnKey {
    TestSession t;
    OwnKey() { VarPut(t.s, "ZENCRYPT.PATHREGKEY", ""); }
    std::string Registry() const { return FileRead(t.Path("VynEPlog.txt.vynenc4")); }
    std::string KeyFile() const { return t.Path("VynEPlog.key"); }
    // The next start: the list as read back, "path|key" a line.
    std::string NextStart() const {
        EncryptPathRegFree(t.s);
        EncryptPathRegRead(t.s);
        std::string out;
        for (SListNode* n = t.s->encryptPathList.head; n; n = n->next) {
            EncryptPathRec* r = reinterpret_cast<EncryptPathRec*>(n);
            out += std::string(r->path) + "|" + r->key + "\n";
        }
        return out;
    }
};

// Unset, or holding the key of earlier releases (which they wrote into the options file as its
// value), the setting leaves the registry to the user's own key.
TEST(EncryptPath, FreshRegistryIsUnderTheUsersOwnKey) {
    for (const char* setting : {"", kEarlierKey}) {
        OwnKey o;
        VarPut(o.t.s, "ZENCRYPT.PATHREGKEY", setting);
        const std::string data = o.t.Path("Data");
        ASSERT_EQ(0, EncryptPathRegister(o.t.s, data.c_str(), "PathKey42abc")) << setting;
        const std::string stored = o.Registry();
        ASSERT_FALSE(stored.empty()) << setting;
        const std::string withEarlier = Fmt4(stored, kEarlierKey, false);
        EXPECT_EQ(std::string::npos, withEarlier.find("PathKey42abc")) << setting;
        EXPECT_EQ(std::string::npos, withEarlier.find("Data")) << setting;
        EXPECT_EQ(data + "|PathKey42abc\n", o.NextStart()) << setting;
        EXPECT_EQ(stored, o.Registry()) << setting;  // read, not written again

        // The key file holds neither the registry's key nor its folders and keys in clear.
        const std::string keyFile = FileRead(o.KeyFile());
        ASSERT_FALSE(keyFile.empty()) << setting;
        EXPECT_LT(LongestKeyRun(keyFile), (size_t)ENCRYPT_KEY_MAX) << setting;
        EXPECT_EQ(std::string::npos, keyFile.find("PathKey42abc")) << setting;
        EXPECT_EQ(std::string::npos, keyFile.find("Data")) << setting;

        // Another user's options folder gets a key of its own.
        OwnKey other;
        ASSERT_EQ(0, EncryptPathRegister(other.t.s, data.c_str(), "PathKey42abc")) << setting;
        EXPECT_NE(stored, other.Registry()) << setting;
        EncryptPathRegFree(other.t.s);
        EncryptPathRegFree(o.t.s);
    }
}

// Registries of earlier releases, under their built-in key, are read once and written again at
// once under the user's key; a format-3 one is then removed.
TEST(EncryptPath, EarlierReleasesRegistryIsRewrittenUnderTheUsersKey) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        const char* pathKey;
        const char* expected;
    };
    const Case cases[] = {
        {"format 4", "VynEPlog.txt.vynenc4", Fmt4("\"D:\\Kept\\\" \"KeptPathKey9\"\r\n", kEarlierKey, true),
         "KeptPathKey9", "D:\\Kept\\|KeptPathKey9\n"},
        {"format 3", "VynEPlog.txt.vynenc3", kRegistryFmt3, "OldPathKey12", "C:\\Old\\Safe|OldPathKey12\n"},
    };
    for (const Case& c : cases) {
        OwnKey o;
        FileWrite(o.t.Path(c.file), c.bytes);
        EncryptPathRegRead(o.t.s);
        EXPECT_TRUE(Ui().messages.empty()) << c.name;
        EXPECT_FALSE(Crypt::Exists(o.t.Path("VynEPlog.txt.vynenc3"))) << c.name;
        const std::string stored = o.Registry();
        ASSERT_FALSE(stored.empty()) << c.name;
        EXPECT_EQ(std::string::npos, Fmt4(stored, kEarlierKey, false).find(c.pathKey)) << c.name;
        EXPECT_TRUE(Crypt::Exists(o.KeyFile())) << c.name;
        EXPECT_EQ(c.expected, o.NextStart()) << c.name;
        EncryptPathRegFree(o.t.s);
    }
}

// A value set in the General option keys the registry (shared by several users): no key file.
TEST(EncryptPath, SharedSettingKeysTheRegistry) {
    OwnKey o;
    VarPut(o.t.s, "ZENCRYPT.PATHREGKEY", kSharedKey);
    const std::string data = o.t.Path("Team");
    ASSERT_EQ(0, EncryptPathRegister(o.t.s, data.c_str(), "TeamPathKey1"));
    EXPECT_EQ("\"" + data + "\" \"TeamPathKey1\"\r\n", Fmt4(o.Registry(), kSharedKey, false));
    EXPECT_FALSE(Crypt::Exists(o.KeyFile()));
    EXPECT_EQ(data + "|TeamPathKey1\n", o.NextStart());
    EncryptPathRegFree(o.t.s);
}

// A key file that cannot be read is named at start; the registry keeps its bytes and nothing is
// registered. One that cannot be written refuses the registration, naming it.
TEST(EncryptPath, KeyFileFaultsAreNamedAndLoseNothing) {
    for (const std::string damage : {std::string("not a protected key"), std::string(), std::string(600, '\x5a')}) {
        OwnKey o;
        ASSERT_EQ(0, EncryptPathRegister(o.t.s, o.t.Path("Keep").c_str(), "KeepKey12abc"));
        const std::string stored = o.Registry();
        FileWrite(o.KeyFile(), damage);
        Ui().messages.clear();
        EXPECT_EQ("", o.NextStart()) << damage.size();
        ASSERT_EQ(1u, Ui().messages.size()) << damage.size();
        EXPECT_EQ(0u, Crypt::Last().find("The key file of the registry of encrypted paths cannot be read")) << damage.size();
        EXPECT_NE(std::string::npos, Crypt::Last().find(o.KeyFile())) << damage.size();
        EXPECT_EQ(-1, EncryptPathRegister(o.t.s, o.t.Path("New").c_str(), "NewKey12abcd")) << damage.size();
        EXPECT_EQ(stored, o.Registry()) << damage.size();
        EXPECT_EQ(damage, FileRead(o.KeyFile())) << damage.size();
        EncryptPathRegFree(o.t.s);
    }
    OwnKey o;
    ASSERT_TRUE(CreateDirectoryA((o.KeyFile() + ".new").c_str(), nullptr));  // in the way of its work file
    const std::string data = o.t.Path("Data");
    EXPECT_EQ(-1, EncryptPathRegister(o.t.s, data.c_str(), "PathKey42abc"));
    EXPECT_EQ("The key file of the registry of encrypted paths cannot be written:\n\n" + o.KeyFile() +
                  "\n\nPath not registered:\n\n" + data,
              Crypt::Last());
    EXPECT_FALSE(Crypt::Exists(o.t.Path("VynEPlog.txt.vynenc4")));
    EXPECT_EQ(nullptr, EncryptPathFind(o.t.s, data.c_str()));

    // An earlier release's registry that cannot be written again is used, and kept as it is.
    OwnKey e;
    ASSERT_TRUE(CreateDirectoryA((e.KeyFile() + ".new").c_str(), nullptr));
    const std::string earlier = Fmt4("\"D:\\Kept\\\" \"KeptPathKey9\"\r\n", kEarlierKey, true);
    FileWrite(e.t.Path("VynEPlog.txt.vynenc4"), earlier);
    EncryptPathRegRead(e.t.s);
    EXPECT_EQ(0u, Crypt::Last().find("The key file of the registry of encrypted paths cannot be written:\n\n" +
                                     e.KeyFile() + "\n\nThe registry of encrypted paths is kept"));
    EXPECT_NE(nullptr, EncryptPathFind(e.t.s, "D:\\Kept"));
    EXPECT_EQ(-1, EncryptPathRegister(e.t.s, data.c_str(), "PathKey42abc"));
    EXPECT_EQ(earlier, e.Registry());
    EncryptPathRegFree(e.t.s);
}

// A short registry decrypted with another key is noise that now and then has few control bytes:
// it is still never taken for paths, so it is never written over.
TEST(EncryptPath, ShortRegistryUnderAnotherKeyIsNeverTakenForPaths) {
    Crypt c;
    ASSERT_EQ(0, EncryptPathRegister(c.t.s, "D:\\K", "ShortKey12ab"));
    EncryptPathRegFree(c.t.s);
    for (int i = 0; i < 300; ++i) {
        char key[ENCRYPT_KEY_MAX + 1];
        snprintf(key, sizeof key, "AnotherRegistryKey%030d", i);
        VarPut(c.t.s, "ZENCRYPT.PATHREGKEY", key);
        Ui().messages.clear();
        EncryptPathRegRead(c.t.s);
        ASSERT_EQ(nullptr, c.t.s->encryptPathList.head) << key;
        ASSERT_EQ(0u, Crypt::Last().find("The registry of encrypted paths cannot be read")) << key;
    }
}

TEST(EncryptPath, LogonsKeepTheirFirstKey) {
    Crypt c;
    EncryptLogonAdd("C:\\A\\f.txt.vynenc4", "FirstKey123a");
    EncryptLogonAdd("c:\\a\\F.TXT.VYNENC4", "SecondKey45b");
    ASSERT_NE(nullptr, EncryptLogonFind("C:\\a\\f.txt.vynenc4"));
    EXPECT_STREQ("FirstKey123a", EncryptLogonFind("C:\\a\\f.txt.vynenc4")->key);
    EncryptLogonListFree();
    EXPECT_EQ(nullptr, EncryptLogonFind("C:\\A\\f.txt.vynenc4"));
}

TEST(StrScramble, ScramblesAndUnscrambles) {
    Crypt c;
    char out[STRSCRAMBLE_TEXT_MAX + 1], back[STRSCRAMBLE_TEXT_MAX + 1];
    for (const char* text : {"a", "Secret42", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}) {
        ASSERT_EQ(0, StrEncrypt("4711", text, out)) << text;
        EXPECT_EQ(strlen(text), strlen(out));
        EXPECT_STRNE(text, out);
        ASSERT_EQ(0, StrDecrypt("4711", out, back));
        EXPECT_STREQ(text, back);
    }
    // A key of zeros leaves the half-swap only; one character is only shifted.
    ASSERT_EQ(0, StrEncrypt("000", "abcd", out));
    EXPECT_STREQ("cadb", out);
    ASSERT_EQ(0, StrEncrypt("1", "a", out));
    ASSERT_EQ(0, StrEncrypt("2", "a", back));
    EXPECT_STRNE(out, back);
    for (auto bad : {std::make_pair("12a", "text"), std::make_pair("12", "te-xt"), std::make_pair("", "x"),
                     std::make_pair("1", "")}) {
        strcpy(out, "junk");
        EXPECT_EQ(-1, StrEncrypt(bad.first, bad.second, out));
        EXPECT_STREQ("", out);
    }
    EncryptStringCmd(c.t.s, "98765 Hello2", 0);
    const std::string scrambled = VarGet(c.t.s, "ZENCSTR");
    EXPECT_EQ(6u, scrambled.size());
    EncryptStringCmd(c.t.s, ("98765 " + scrambled + " ignored").c_str(), 1);
    EXPECT_STREQ("Hello2", VarGet(c.t.s, "ZCLRSTR"));
    EncryptStringCmd(c.t.s, "98765", 0);
    EXPECT_STREQ("", VarGet(c.t.s, "ZENCSTR"));
    EXPECT_TRUE(Ui().messages.empty());
}

}  // namespace
