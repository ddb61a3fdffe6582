#include "platform/sdk/SocialPlatforms.h"

SocialPlatforms& SocialPlatforms::shared() {
    static SocialPlatforms platforms;
    return platforms;
}

void SocialPlatforms::registerFacebook(const Facebook& facebook) {
    m_facebook = facebook;
    m_registered = true;
}

void SocialPlatforms::registerGoogle(const Google& google) {
    m_google = google;
    m_registered = true;
}
