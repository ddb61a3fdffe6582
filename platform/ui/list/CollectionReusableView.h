#pragma once

#include "platform/ui/view/View.h"

namespace platform {

// A view a collection view reuses: its cells and its supplementary views (section
// headers and footers). Waiting views get prepareForReuse() before they are handed out
// again.
class CollectionReusableView : public View {
    Q_OBJECT
public:
    explicit CollectionReusableView(QWidget* parent = nullptr) : View(parent) {}

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }
    virtual void prepareForReuse() {}

private:
    QString m_reuseIdentifier;
};

} // namespace platform
