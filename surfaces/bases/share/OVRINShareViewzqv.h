#pragma once

#include "surfaces/bases/share/OVRINShareItemModelzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

namespace platform {
class Button;
class CollectionView;
class Label;
} // namespace platform

// The bottom strip of the share pages: a heading, a row of the social platforms that can
// be used on this device and a cancel button. It only reports: the tapped platform's type
// (shareBlock) or the cancel tap (unshareBlock); its owner does the sharing. Complete and
// sized when made: the screen's shorter side wide, 154 points plus the bottom safe area high.
class OVRINShareViewzqv : public platform::View,
                          public platform::CollectionViewDataSource,
                          public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit OVRINShareViewzqv(QWidget* parent = nullptr);

    std::function<void()> unshareBlock;
    std::function<void(unsigned type)> shareBlock;

    // The tiles, in order: each platform of types 0 to 5 whose app is there.
    QList<OVRINShareItemModelzqv> datas() const { return m_datas; }
    // Takes the Instagram tile out (the link page shares no picture of its own there).
    void removeInstagram();

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::CollectionView* collection() const { return m_collection; }
    platform::Button* cancelButton() const { return m_cancelButton; }

    // Collection callbacks.
    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

protected:
    void layoutSubviews() override;

private:
    void ovrin_handleDatas();
    void ovrin_setupViews();

    QList<OVRINShareItemModelzqv> m_datas;
    platform::Label* m_titleLabel = nullptr;
    platform::CollectionView* m_collection = nullptr;
    platform::Button* m_cancelButton = nullptr;
};
