#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace services::local {

// The local store's Ed25519 key pair. It is made on first use in its own folder of the data
// directory, readable by the owner only, and never leaves these functions: only signatures
// and the public key do. The backend checks receipts against the public key, as a real
// backend is given the store's public key.
class StoreSigningKey {
public:
    explicit StoreSigningKey(std::filesystem::path folder) : folder(std::move(folder)) {}

    // The base64 signature of `message`; nullopt with a reason when no key can be made or read.
    std::optional<std::string> Sign(const std::string& message, std::string& error) const;
    // True when `signature` (base64) is the store's signature of `message`.
    bool Verify(const std::string& message, const std::string& signature) const;

private:
    bool LoadOrCreateSecret(std::string& secret, std::string& error) const;
    // The public key of `secret`, written to signing.pub when that is missing or another;
    // nullopt when it cannot be written.
    std::optional<std::string> MatchPublicKey(const std::string& secret) const;
    // What receipts are checked against: the secret's own public key while the secret reads.
    std::optional<std::string> PublicKey() const;
    std::filesystem::path SecretFile() const { return folder / "signing.key"; }
    std::filesystem::path PublicFile() const { return folder / "signing.pub"; }

    std::filesystem::path folder;
};

}  // namespace services::local
