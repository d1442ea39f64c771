#pragma once

#include <QByteArray>
#include <QIconEngine>
#include <QString>

/// Renders a drawing at exactly the size that is asked for, with `currentColor` as the theme's text colour,
/// and faded when disabled. UI thread only.
class CSvgIconEngine : public QIconEngine {
public:
    explicit CSvgIconEngine(QString path);

    QIconEngine* clone() const override;
    bool isNull() override { return m_drawing.isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

private:
    QString m_path;
    QByteArray m_drawing;
};
