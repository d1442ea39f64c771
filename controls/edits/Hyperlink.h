#pragma once

#include <QAbstractButton>

/// A line of text that opens an address when it is clicked. UI thread only.
class CHyperlink : public QAbstractButton {
    Q_OBJECT

public:
    explicit CHyperlink(const QString& text, QWidget* parent = nullptr);

    /// Without an address the link opens nothing itself, and its owner acts on clicked().
    void SetUrl(const QString& address) { m_address = address; }
    /// Hands a web address or a file to the desktop. False when nothing could open it.
    static bool GotoUrl(const QString& address);

    QColor GetTextColor() const;  ///< Tells of the pointer above the link, and of an earlier visit.

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QString m_address;
    bool m_visited = false;
};
