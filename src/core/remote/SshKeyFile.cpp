#include "remote/SshKeyFile.h"

#include <cstdint>

#include "remote/Digest.h"

namespace htmlsim {

namespace {

constexpr std::string_view kOpenSshBegin = "-----BEGIN OPENSSH PRIVATE KEY-----";
constexpr std::string_view kOpenSshEnd = "-----END OPENSSH PRIVATE KEY-----";
constexpr std::string_view kOpenSshMagic{"openssh-key-v1\0", 15};

// The key's cipher name: the first string after the magic.
std::string OpenSshCipher(const std::string& text) {
    const size_t begin = text.find(kOpenSshBegin);
    const size_t end = text.find(kOpenSshEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        return "";
    }
    std::string base64;
    for (size_t i = begin + kOpenSshBegin.size(); i < end; ++i) {
        if (text[i] != '\n' && text[i] != '\r' && text[i] != ' ') {
            base64 += text[i];
        }
    }
    const auto blob = Base64Decode(base64);
    if (!blob || !blob->starts_with(kOpenSshMagic) || blob->size() < kOpenSshMagic.size() + 4) {
        return "";
    }
    uint32_t length = 0;
    for (size_t i = kOpenSshMagic.size(); i < kOpenSshMagic.size() + 4; ++i) {
        length = (length << 8) | static_cast<unsigned char>((*blob)[i]);
    }
    return blob->substr(kOpenSshMagic.size() + 4, length);
}

}  // namespace

bool IsEncryptedPrivateKey(const std::string& keyFileText) {
    if (keyFileText.find(kOpenSshBegin) != std::string::npos) {
        const std::string cipher = OpenSshCipher(keyFileText);
        return !cipher.empty() && cipher != "none";
    }
    return keyFileText.find("ENCRYPTED") != std::string::npos;
}

}  // namespace htmlsim
