#pragma once

#include "ui/input/OVRINNomalInputViewzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

// A table row holding one labelled input, 20 points in from each side, with the
// current-password placeholder.
class OVRINNomalInputTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // Made on first access.
    OVRINNomalInputViewzqv* normalInputView();

protected:
    void ovrin_onInitViews() override;

private:
    OVRINNomalInputViewzqv* m_normalInputView = nullptr;
};
