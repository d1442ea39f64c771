#pragma once

#include <QSlider>
#include <QStyle>

#include <vector>

/// A horizontal slider whose thumb jumps to a click, and to its default position on Shift+click.
/// UI thread only.
class CClickSliderCtrl : public QSlider {
    Q_OBJECT

public:
    explicit CClickSliderCtrl(QWidget* parent = nullptr);

    void SetDefaultPos(int position) { m_defaultPos = position; }
    void SetTicCount(int count);               ///< Over the present range; fewer than two shows none.
    void SetTics(std::vector<int> positions);  ///< Uneven ticks, beside those at the ends.
    /// Goes to the nearest position in the range, without Scrolled. Takes any number, NaN too.
    void SetPos(double position);

signals:
    void Scrolled(int position);  ///< The user moved it. Unlike valueChanged, never sent for the program.

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect PartRect(QStyle::SubControl part) const;
    int PosFromX(int x) const;
    void Scroll(int position);

    std::vector<int> m_tics;
    int m_defaultPos = 0;
    int m_grabOffset = 0;  ///< From the middle of the thumb to where it was taken.
};
