#pragma once

#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

// The gap under every section of the beneficiary forms: 10 points of the light
// background, nothing else.
class OVRINDrawAuthInputFooterViewzqv : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv;

    static constexpr double viewHeight() { return 10; }

protected:
    void ovrin_setupViews() override;
};
