#pragma once

// A group's introduction: the row of the group settings page and the page where the owner
// edits it (everybody else only reads it).

#include "chat/screens/groups/OVRINChatSettingCellszqv.h"
#include "platform/ui/view/TextView.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <functional>

namespace platform {
class Button;
}

class OVRINChatGroupSettingIntroductionCellzqv : public ChatSettingCardCell {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;
    static constexpr double rowHeight() { return 74; }
    // An empty or missing introduction shows "Empty_Tip_NoData".
    void setIntroduce(const QString& introduce);
    QString introduce;
    platform::Label* titleLabel = nullptr;
    platform::Label* contentLabel = nullptr;
    platform::ImageView* arrowImageView = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
};

class OVRINChatGroupIntroduceViewControllerzqv : public OVRINBaseViewControllerzqv, public platform::TextViewDelegate {
    Q_OBJECT
public:
    OVRINChatGroupIntroduceViewControllerzqv() = default;

    qint64 groupId = 0;
    bool owner = false;
    QString intoduce;
    std::function<void(const QString& text)> introduceBlock;
    platform::TextView* textView = nullptr;
    platform::Button* completeButton = nullptr;

    void ovrin_save();
    void didChange(platform::TextView& view) override;

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
};
