#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QStringList>

// A small table of texts (say a ranking position and its reward) as a bordered grid of a
// fixed width whose height follows from its texts. The lines are drawn once into a
// background picture; the texts lie over it as the cells of a clear collection view
// without spacing, each in its box. Rows may differ in length: the grid has the columns
// of the longest row, and the boxes at the end of a shorter row stay empty. Everything
// is worked out once, at creation; the form is made to be captured as a picture.
//
// Data with no entries at all gives a form of the width and a height of 0, with no
// picture drawn.
class OVRINFormViewzqv : public platform::View,
                         public platform::CollectionViewDataSource,
                         public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    // Sizes, builds and draws the form; its frame is then (0, 0, width, the rows' heights).
    OVRINFormViewzqv(double viewWidth, const QList<QStringList>& datas, QWidget* parent = nullptr);

    const QList<QStringList>& datas() const { return m_datas; }
    double viewWidth() const { return m_viewWidth; }
    qint32 rows() const { return m_rows; }
    // The length of the longest row.
    qint32 columns() const { return m_columns; }
    double itemWidth() const { return m_itemWidth; }
    // The height of each row, in row order.
    const QList<double>& itemHeights() const { return m_itemHeights; }
    platform::ImageView* backgroundImageView() const { return m_backgroundImageView; }
    platform::CollectionView* collection() const { return m_collection; }

    int numberOfSections(platform::CollectionView& view) override;
    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

private:
    void ovrin_handleDatas();
    void ovrin_setupViews();
    void ovrin_draw();

    QList<QStringList> m_datas;
    double m_viewWidth = 0;
    qint32 m_rows = 0;
    qint32 m_columns = 0;
    double m_itemWidth = 0;
    QList<double> m_itemHeights;
    platform::ImageView* m_backgroundImageView = nullptr;
    platform::CollectionView* m_collection = nullptr;
};
