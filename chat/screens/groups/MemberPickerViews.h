#pragma once

// The pieces the group member pickers share: the confirm bar across the bottom, which shows
// the ticked people's avatars and enables its button while anybody is ticked; the row of
// one selectable person; and the keyword strip above a list.

#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
class TextField;
} // namespace platform

namespace chat_groups {

// A person as a picker shows it.
struct PickedPerson {
    QString photo;
    QString text;
};

class MemberConfirmBar : public platform::View {
    Q_OBJECT
public:
    MemberConfirmBar();
    // Shows the avatars (as many as fit before the button); enables the button (alpha 1)
    // while the list is not empty, else disables it (alpha 0.5).
    void setMemberList(const QList<PickedPerson>& people);
    platform::Button* confirmButton() const { return m_button; }
    int shownCount() const { return m_shown; }
    std::function<void()> confirmBlock;

protected:
    void layoutSubviews() override;

private:
    platform::Button* m_button = nullptr;
    QList<platform::ImageView*> m_avatars;
    QList<PickedPerson> m_people;
    int m_shown = 0;
};

// The three marks of a picker row.
enum class PickMark { Unticked, Ticked, Fixed };

class MemberSelectCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 70; }
    void setPerson(const PickedPerson& person, PickMark mark);
    platform::Label* nameLabel() const { return m_name; }
    PickMark mark() const { return m_mark; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_name = nullptr;
    platform::ImageView* m_check = nullptr;
    PickMark m_mark = PickMark::Unticked;
};

// "nickname(name)" when the name is not empty, else the nickname.
QString nicknameWithName(const QString& nickname, const QString& name);

// A 57-high strip with a rounded search field; textBlock gets the text on every edit,
// returnBlock runs on the return key.
class MemberSearchStrip : public platform::View {
    Q_OBJECT
public:
    MemberSearchStrip();
    platform::TextField* field() const { return m_field; }
    std::function<void(const QString& text)> textBlock;
    std::function<void()> returnBlock;

private:
    platform::TextField* m_field = nullptr;
};

} // namespace chat_groups
