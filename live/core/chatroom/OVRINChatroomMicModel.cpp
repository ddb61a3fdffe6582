/*
 * Maps the event word of a microphone frame to its kind through a table built on the first call
 * and shared by later ones; case matters, so "accept" gives None.
 */
#include "live/core/chatroom/OVRINChatroomMicModel.h"

#include <QHash>

MicEventKind OVRINChatroomMicModel::u_status() const {
    static const QHash<QString, MicEventKind> kinds = {
        {QStringLiteral("ACCEPT"), MicEventKind::Accept},   {QStringLiteral("REQUEST"), MicEventKind::Request},
        {QStringLiteral("CANCEL"), MicEventKind::Cancel},   {QStringLiteral("END"), MicEventKind::End},
        {QStringLiteral("REJECT"), MicEventKind::Reject},   {QStringLiteral("CLOSE_MIC"), MicEventKind::CloseMic},
        {QStringLiteral("OPEN_MIC"), MicEventKind::OpenMic},
    };
    return kinds.value(status, MicEventKind::None);
}
