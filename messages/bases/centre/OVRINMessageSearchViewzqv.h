#pragma once

#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <functional>

// The keyword strip above the all-chats list: a rounded field with a search icon and the
// placeholder "ID/Name/Group". With editing off the field takes no focus and a touch runs
// the begin-edit callback instead.
class OVRINMessageSearchViewzqv : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 57;

    explicit OVRINMessageSearchViewzqv(QWidget* parent = nullptr);

    platform::TextField* field() const { return m_field; }
    std::function<void(const QString& text)> block;
    std::function<void()> returnBlock;
    void setCanEdit(bool canEdit) { m_canEdit = canEdit; }
    void setBeginEditBlock(std::function<void()> beginEdit) { m_beginEdit = std::move(beginEdit); }

    bool shouldBeginEditing(platform::TextField& field) override;
    bool shouldReturn(platform::TextField& field) override;

private:
    platform::TextField* m_field = nullptr;
    bool m_canEdit = true;
    std::function<void()> m_beginEdit;
};
