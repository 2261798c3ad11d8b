#pragma once

namespace platform {

// Whether the device has a network connection. Every remote service (advertising, store,
// game backend) asks it before it answers, so going offline makes them fail as on a phone.
// Scripts switch it with `call Network.GoOffline` and `call Network.GoOnline`.
class Network {
public:
    explicit Network(bool online) : online(online) {}
    bool IsOnline() const { return online; }
    void GoOffline() { online = false; }
    void GoOnline() { online = true; }

private:
    bool online;
};

}  // namespace platform
