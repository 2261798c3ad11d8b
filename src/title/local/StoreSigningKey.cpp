/*
 * Signs messages with an Ed25519 key pair kept as two files in one folder, and checks such
 * signatures. Sign reads the secret key, making the pair on first use, and wipes its copy before
 * returning. Verify reads just the public key and creates nothing, so it answers false until a
 * pair has been written. Signatures are passed around as base64 text.
 */
#include "title/local/StoreSigningKey.h"

#include <sodium.h>

#include "platform/FileStore.h"

namespace title::local {

namespace {

namespace fs = std::filesystem;

// sodium_init gives 1 when the library is already set up, so repeated calls count as success.
bool SodiumReady() { return sodium_init() >= 0; }

// Owner only: the folder first, so the key is never readable by others, even while written.
bool OwnerOnly(const fs::path& path, fs::perms perms) {
    std::error_code ec;
    // Replace sets exactly these bits, dropping any that group or others had; the error code form
    // reports failure instead of throwing.
    fs::permissions(path, perms, fs::perm_options::replace, ec);
    return !ec;
}

std::string Wipe(std::string& secret) {
    // A plain fill of memory about to be discarded may be optimised away; sodium_memzero is not.
    // The empty string returned lets a caller clear its variable in the same statement.
    sodium_memzero(secret.data(), secret.size());
    return {};
}

}  // namespace

bool StoreSigningKey::LoadOrCreateSecret(std::string& secret, std::string& error) const {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !OwnerOnly(folder, fs::perms::owner_all)) {
        error = "the store's key folder cannot be made private";
        return false;
    }
    if (auto stored = platform::ReadWholeFile(SecretFile())) {
        if (stored->size() == crypto_sign_SECRETKEYBYTES) {
            OwnerOnly(SecretFile(), fs::perms::owner_read | fs::perms::owner_write);
            secret = std::move(*stored);
            return true;
        }
        // A key of the wrong length is refused, not replaced: a new pair would make earlier
        // signatures fail to verify.
        Wipe(*stored);
        error = "the store's key file is damaged";
        return false;
    }
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    secret.assign(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(publicKey, reinterpret_cast<unsigned char*>(secret.data()));
    // The chain stops at the first failure, with the public key written last. Removing the secret
    // file on failure lets the next call make a whole new pair instead of loading a secret that
    // has no public half.
    const bool written = platform::WriteFileAtomic(SecretFile(), secret).ok &&
                         OwnerOnly(SecretFile(), fs::perms::owner_read | fs::perms::owner_write) &&
                         platform::WriteFileAtomic(PublicFile(), std::string(reinterpret_cast<char*>(publicKey), sizeof publicKey)).ok;
    if (!written) {
        secret = Wipe(secret);
        fs::remove(SecretFile(), ec);
        error = "the store's key cannot be written";
        return false;
    }
    return true;
}

std::optional<std::string> StoreSigningKey::Sign(const std::string& message, std::string& error) const {
    if (!SodiumReady()) {
        error = "the crypto library cannot start";
        return std::nullopt;
    }
    std::string secret;
    if (!LoadOrCreateSecret(secret, error)) return std::nullopt;
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(secret.data()));
    Wipe(secret);
    // The encoded length counts the closing NUL: 64 signature bytes need 88 characters plus 1, and
    // the resize cuts the string back to 88.
    std::string base64(sodium_base64_ENCODED_LEN(sizeof signature, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(base64.data(), base64.size(), signature, sizeof signature, sodium_base64_VARIANT_ORIGINAL);
    base64.resize(base64.find('\0'));
    return base64;
}

bool StoreSigningKey::Verify(const std::string& message, const std::string& signature) const {
    if (!SodiumReady()) return false;
    const auto publicKey = platform::ReadWholeFile(PublicFile());
    if (!publicKey || publicKey->size() != crypto_sign_PUBLICKEYBYTES) return false;
    unsigned char raw[crypto_sign_BYTES];
    std::size_t length = 0;
    // With no end pointer given, trailing characters make the decoding fail. The length test
    // refuses shorter input, which would leave part of raw unset.
    if (sodium_base642bin(raw, sizeof raw, signature.data(), signature.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != sizeof raw)
        return false;
    return crypto_sign_verify_detached(raw, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       reinterpret_cast<const unsigned char*>(publicKey->data())) == 0;
}

}  // namespace title::local
