#pragma once

#include "market/core/model/OVRINCategoryModelzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QList>
#include <functional>
#include <optional>

namespace platform {
class CollectionView;
}

// One category chip of the AI tracking header.
class OVRINTrackingHeaderCategoryCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    static QSizeF itemSize(const OVRINCategoryModelzqv& model);
    void setModel(const OVRINCategoryModelzqv& model);
    void setSelectedFlag(bool selected);
    bool selectedFlag() const { return m_selectedFlag; }
    platform::Label* label() const { return m_label; }

protected:
    void ovrin_onInitViews() override;

private:
    bool m_selectedFlag = false;
    platform::Label* m_label = nullptr;
};

// The header above an AI tracking list: for the top risers and fallers a strip of
// category chips (a tap selects one and reports its code), then the three column titles of
// the type; the market-fluctuation list adds an info icon that explains the list in a sheet.
// The header sizes itself: 58 high with chips, 24 without.
class OVRINTrackingHeaderViewzqv : public platform::View,
                                   public platform::CollectionViewDataSource,
                                   public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using CategoryBlock = std::function<void(const QString& categoryCode)>;

    explicit OVRINTrackingHeaderViewzqv(const QString& type);

    QString current() const { return m_current; }
    bool showCategory() const { return m_showCategory; }
    // Selects the first category; reports nothing.
    void setCategoryDataSource(const QList<OVRINCategoryModelzqv>& categories);
    const QList<OVRINCategoryModelzqv>& categoryDataSource() const { return m_categories; }
    const std::optional<OVRINCategoryModelzqv>& currentCategory() const { return m_currentCategory; }
    CategoryBlock categoryBlock;

    platform::CollectionView* collection() const { return m_collection; }
    platform::Label* leftLabel() const { return m_leftLabel; }
    platform::Label* centerLabel() const { return m_centerLabel; }
    platform::Label* rightLabel() const { return m_rightLabel; }
    platform::View* infoView() const { return m_infoView; }
    platform::ImageView* infoImageView() const { return m_infoImageView; }
    // Shows the explanation of market fluctuation.
    static void showFluctuationInfo();

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QString m_current;
    bool m_showCategory = false;
    QList<OVRINCategoryModelzqv> m_categories;
    std::optional<OVRINCategoryModelzqv> m_currentCategory;
    platform::CollectionView* m_collection = nullptr;
    platform::View* m_container = nullptr;
    platform::Label* m_leftLabel = nullptr;
    platform::Label* m_centerLabel = nullptr;
    platform::Label* m_rightLabel = nullptr;
    platform::View* m_infoView = nullptr;
    platform::View* m_infoLine = nullptr;
    platform::ImageView* m_infoImageView = nullptr;
};
