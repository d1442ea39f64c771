#pragma once

#include "docview/bars/Histogram.h"

#include <QFrame>

class CVelmorinView;

/// Draws the histogram of a view's escape times. UI thread only.
class CLevelsCtrl : public QFrame {
    Q_OBJECT

public:
    explicit CLevelsCtrl(QWidget* parent = nullptr);

    /// Counts the view's escape times anew. Without any, the histogram is empty.
    void Update(const CVelmorinView& view);
    void Clear();
    const Histogram& GetHistogram() const { return m_histogram; }

    LevelsScaling GetScalingType() const { return m_scaling; }
    void SetScalingType(LevelsScaling scaling);
    bool IsAxisShown() const { return m_showAxis; }
    void SetShowAxis(bool show);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawAxis(QPainter& painter, QSize size) const;
    void DrawColumns(QPainter& painter, QSize size) const;

    Histogram m_histogram;
    LevelsScaling m_scaling = LevelsScaling::Linear;
    bool m_showAxis = false;
};
