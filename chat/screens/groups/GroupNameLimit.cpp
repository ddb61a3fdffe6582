/*
 * Sits in the field's delegate slot and judges each edit by the text it would produce.
 */
#include "chat/screens/groups/GroupNameLimit.h"

#include "config/OVRINBundleExzqv.h"
#include "ui/state/UIView+Hud.h"

GroupNameLimit::GroupNameLimit(platform::TextField* field, QWidget* host) : QObject(field), m_host(host) {}

GroupNameLimit* GroupNameLimit::install(platform::TextField* field, QWidget* host) {
    if (!field)
        return nullptr;
    auto* limit = new GroupNameLimit(field, host);
    field->setDelegate(limit);
    return limit;
}

QString GroupNameLimit::refusalText() { return NSLocalizedString(QStringLiteral("Chat_Group_Name_Length")); }

bool GroupNameLimit::shouldChangeText(platform::TextField& field, const platform::TextChange& change) {
    // QString::size() counts UTF-16 units, so an emoji outside the basic plane uses two of the 40.
    // A result of 40 passes, 41 is refused.
    if (change.applied(field.text()).size() <= kMaxLength)
        return true;
    if (m_host)
        showHUDMessage(m_host, refusalText());
    return false;
}
