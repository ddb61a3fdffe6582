#pragma once

#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "trade/core/account/OVRINLeverageModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <functional>

class OVRINLabelzqv;
namespace platform {
class Button;
class CollectionView;
class Label;
} // namespace platform

// An option of the flow's leverage step: "1:proportion", outlined in the accent colour
// while chosen.
class OVRINOpenAccountFlowLeverageCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINOpenAccountFlowLeverageCellzqv(QWidget* parent = nullptr);
    static QString cellID() { return QStringLiteral("OVRINOpenAccountFlowLeverageCellzqv"); }
    // Three options to a row of the step's grid.
    static QSize itemSize();

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool selectFlag() const { return m_selectFlag; }
    void setSelectFlag(bool selected);
    platform::Label* textLabel() const { return m_textLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    QString m_text;
    bool m_selectFlag = false;
    platform::Label* m_textLabel = nullptr;
};

// The leverage step of the account-opening flow: what leverage is, a note naming the trade
// settings page where it can be changed later, a grid of the offered options, three to a
// row and every row in sight (a tap flags the option in the host's own objects) and Next,
// which hands over to the host.
class OVRINOpenAccountFlowLeverageViewzqv : public platform::View,
                                            public platform::CollectionViewDataSource,
                                            public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    OVRINOpenAccountFlowLeverageViewzqv(QList<OVRINLeverageModelPtr> leverages, const QString& leverageText);

    const QList<OVRINLeverageModelPtr>& leverages() const { return m_leverages; }
    std::function<void()> block;
    void ovrin_nextAction();

    OVRINLabelzqv* settingLabel() const { return m_settingLabel; }
    platform::CollectionView* collectionView() const { return m_collectionView; }
    platform::Button* nextButton() const { return m_nextButton; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QList<OVRINLeverageModelPtr> m_leverages;
    QString m_leverageText;
    OVRINLabelzqv* m_settingLabel = nullptr;
    platform::CollectionView* m_collectionView = nullptr;
    platform::Button* m_nextButton = nullptr;
};
