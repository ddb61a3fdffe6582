#pragma once

namespace platform {

// The user's answer to the system's microphone and camera prompts.
enum class MediaAuthorization { NotDetermined, Restricted, Denied, Authorized };

// The phone's privacy settings for the microphone and the camera. The desktop has no
// prompts: a device never decided is treated as the system treats it at its first prompt,
// and the choice made in the system settings (setAuthorization) is kept across launches.
class MediaPermissions {
public:
    enum class Device { Microphone, Camera };

    static MediaAuthorization authorization(Device device);
    static void setAuthorization(Device device, MediaAuthorization authorization);
    // The answer to a request, as the system gives it at once for a decision made before;
    // a device never decided is allowed (the desktop shows no prompt).
    static bool requestAccess(Device device);
};

} // namespace platform
