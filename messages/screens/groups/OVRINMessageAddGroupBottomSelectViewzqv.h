#pragma once

#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
} // namespace platform

// The confirm bar under a picker list: the avatars of the picked items from the left, as
// many as fit before the confirm button, which is enabled only while something is picked.
class OVRINMessageAddGroupBottomSelectViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINMessageAddGroupBottomSelectViewzqv(QWidget* parent = nullptr);

    void setList(const QList<OVRINChatListModelzqv>& list);
    void setMemberList(const QList<OVRINChatGroupMemberInfoModelzqv>& list);
    const QList<OVRINChatListModelzqv>& list() const { return m_list; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    // The avatars drawn, from the left.
    QList<platform::ImageView*> avatarViews() const;

    std::function<void()> confirmBlock;

private:
    void ovrin_handle(const QStringList& photos);

    QList<OVRINChatListModelzqv> m_list;
    QList<OVRINChatGroupMemberInfoModelzqv> m_memberList;
    platform::Button* m_confirmButton = nullptr;
};
