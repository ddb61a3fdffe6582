/*
 * Sets up the shared message list for the notices source, passing an empty type text, and gives it
 * the localized announcement title.
 */
#include "messages/screens/lists/OVRINMessageNoticeListViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"

OVRINMessageNoticeListViewControllerzqv::OVRINMessageNoticeListViewControllerzqv()
    : OVRINMessageListViewControllerzqv(noticeKind(QStringLiteral(""), Kind::Source::Notices)) {
    setTitle(NSLocalizedString(QStringLiteral("Message_Type_Announcement")));
}
