#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Data of one private format on the clipboard: its length as 32 bits, 16 reserved bytes, then the data.
/// UI thread only.
class CClipboard {
public:
    explicit CClipboard(QString formatName);

    bool Write(const QByteArray& data) const;  ///< False when it is too long for the length field.
    /// Empty when the clipboard holds nothing of this format, or a block that is shorter than it claims.
    std::optional<QByteArray> Read() const;
    bool IsAvailable() const;

private:
    QString m_format;
};
