/*
 * Makes, keeps and uses the key pair that signs receipts and checks them. Signing loads the
 * secret, or creates it on first use, and wipes it from memory once the signature is made.
 * Checking never creates a key: it derives the public key from the stored secret, or falls back on
 * the public file when that fails. Both ways bring the public file in line with the secret, and no
 * key is held in the object between calls.
 */
#include "services/local/StoreSigningKey.h"

#include <sodium.h>

#include "platform/FileStore.h"

namespace services::local {

namespace {

namespace fs = std::filesystem;

bool SodiumReady() { return sodium_init() >= 0; }

// The files hold raw keys of 64 and 32 bytes, so this only bounds how much of a wrong file is
// read.
constexpr std::uintmax_t kKeyFileLimit = 4096;

// Owner only: the folder first, so the key is never readable by others, even while written.
bool OwnerOnly(const fs::path& path, fs::perms perms) {
    std::error_code ec;
    // The permissions are replaced, not added to, so rights that group or others had before are
    // gone. The error code form reports a failure without throwing.
    fs::permissions(path, perms, fs::perm_options::replace, ec);
    return !ec;
}

// sodium_memzero is used because the compiler may drop a plain memset on memory that is not read
// again. The empty result lets a caller write secret = Wipe(secret), which clears the bytes and
// the length together.
std::string Wipe(std::string& secret) {
    sodium_memzero(secret.data(), secret.size());
    return {};
}

}  // namespace

// The pair is one secret file: the public key is derived from it and written beside it
// whenever it is missing or does not match, so a kill between the two writes, or a lost
// signing.pub, leaves the pair whole rather than every later receipt refused.
bool StoreSigningKey::LoadOrCreateSecret(std::string& secret, std::string& error) const {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !OwnerOnly(folder, fs::perms::owner_all)) {
        error = "the store's key folder cannot be made private";
        return false;
    }
    auto stored = platform::ReadRegularFile(SecretFile(), kKeyFileLimit);
    if (stored.ok()) {
        // A file of the wrong length is refused and left in place; only a missing file leads to a
        // new key.
        if (stored.text.size() != crypto_sign_SECRETKEYBYTES) {
            Wipe(stored.text);
            error = "the store's key file is damaged";
            return false;
        }
        OwnerOnly(SecretFile(), fs::perms::owner_read | fs::perms::owner_write);
        secret = std::move(stored.text);
    } else if (stored.status != platform::FileRead::Status::Missing) {
        // Never made anew over a key that is there: receipts signed with it would stop verifying.
        error = "the store's key file cannot be read (" + stored.error + ")";
        return false;
    } else {
        unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
        secret.assign(crypto_sign_SECRETKEYBYTES, '\0');
        // The key is written straight into the caller's string, so there is no second copy on the
        // stack to wipe.
        crypto_sign_keypair(publicKey, reinterpret_cast<unsigned char*>(secret.data()));
        if (!platform::WriteFileAtomic(SecretFile(), secret).ok) {
            secret = Wipe(secret);
            error = "the store's key cannot be written";
            return false;
        }
    }
    if (!MatchPublicKey(secret)) {
        secret = Wipe(secret);
        error = "the store's public key cannot be written";
        return false;
    }
    return true;
}

// An Ed25519 secret key in this format carries its public key, so nothing else is needed to derive
// it. The secret must be 64 bytes long, which both callers make sure of first, as the library
// reads that many without asking.
std::optional<std::string> StoreSigningKey::MatchPublicKey(const std::string& secret) const {
    std::string derived(crypto_sign_PUBLICKEYBYTES, '\0');
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(derived.data()),
                                 reinterpret_cast<const unsigned char*>(secret.data()));
    // A file that did not read compares as unequal, so missing and different content both lead to
    // the write below.
    if (platform::ReadWholeFile(PublicFile(), kKeyFileLimit) == derived) return derived;
    if (!platform::WriteFileAtomic(PublicFile(), derived).ok) return std::nullopt;
    return derived;
}

std::optional<std::string> StoreSigningKey::PublicKey() const {
    auto stored = platform::ReadRegularFile(SecretFile(), kKeyFileLimit);
    if (stored.ok() && stored.text.size() == crypto_sign_SECRETKEYBYTES) {
        auto key = MatchPublicKey(stored.text);
        Wipe(stored.text);
        if (key) return key;
    } else {
        Wipe(stored.text);
    }
    // Reached when the secret does not read, has the wrong length, or its public key could not be
    // written. The length of what is read here is checked in Verify.
    return platform::ReadWholeFile(PublicFile(), kKeyFileLimit);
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
    // The encoded length counts the terminator: 64 signature bytes give 88 characters in a buffer
    // of 89, and the resize cuts the string at that terminator.
    std::string base64(sodium_base64_ENCODED_LEN(sizeof signature, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(base64.data(), base64.size(), signature, sizeof signature, sodium_base64_VARIANT_ORIGINAL);
    base64.resize(base64.find('\0'));
    return base64;
}

// Whatever goes wrong, from a missing key to bad base64, gives false and no reason.
bool StoreSigningKey::Verify(const std::string& message, const std::string& signature) const {
    if (!SodiumReady()) return false;
    const auto publicKey = PublicKey();
    if (!publicKey || publicKey->size() != crypto_sign_PUBLICKEYBYTES) return false;
    unsigned char raw[crypto_sign_BYTES];
    std::size_t length = 0;
    // No characters are ignored and no end pointer is given, so a stray space or line break makes
    // decoding fail. Text that decodes to more than 64 bytes fails too; a shorter one decodes,
    // which is why the length is compared as well.
    if (sodium_base642bin(raw, sizeof raw, signature.data(), signature.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != sizeof raw)
        return false;
    return crypto_sign_verify_detached(raw, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       reinterpret_cast<const unsigned char*>(publicKey->data())) == 0;
}

}  // namespace services::local
