#pragma once

#include "controls/command/KeyRouter.h"
#include "docview/bars/ParamsCtrl.h"

#include <QPointer>

#include <optional>

class CVelmorinView;

/// The parameter grid of a view, to which it applies each editing pass. It is enabled while that view is.
/// UI thread only.
class CParamsView : public CParamsCtrl {
    Q_OBJECT

public:
    explicit CParamsView(QWidget* parent = nullptr);

    void SetView(CVelmorinView* view);
    /// An editing pass is not disturbed: the values follow when it ends.
    void UpdateFromView();

protected:
    void OnBeginEdit() override;
    void OnEndEdit(bool modified) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnViewEnabled(bool enabled);
    void ApplyEdits();

    QPointer<CVelmorinView> m_view;
    std::optional<CScopedAccelerators> m_noKeys;  ///< For the length of an editing pass.
};
